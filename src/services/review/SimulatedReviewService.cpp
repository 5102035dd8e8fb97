// Timed answers and the rating dialog of the desktop review service, and the
// error names.
#include "services/review/SimulatedReviewService.h"

#include <algorithm>
#include <cmath>

#include "common/Settings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/ServiceTexts.h"
#include "services/review/RatingDialog.h"

namespace services::review {
namespace {
// Stands in for the store's review service with delayed answers and an in-game dialog. The factory
// makes a manager per request, and all its managers share one DialogHolder, so there is a single
// dialog however many requests are made. Timed answers run through the host component's Invoke; a
// launch that shows the dialog answers when the player does. Settings choose the delays, the
// errors and whether the dialog appears.
constexpr const char* kNames[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow",
                                  "PlayStoreNotFound"};

// The dialog's texts in the service tables.

// One dialog for every manager of a factory, on the engine's screen layers
// while the factory lives.
struct DialogHolder {
    RatingDialog dialog;
    engine::Engine* attached = nullptr;

    ~DialogHolder() {
        // The engine was given the dialog's address, so the layer must come off before the dialog
        // is destroyed. The stored pointer is used here only if it is still the current engine.
        if (attached && engine::Engine::Current() == attached)
            attached->RemoveScreenLayer(&dialog);
    }
    // Puts the dialog on the current engine at first use and again after the engine changes;
    // further calls with the same engine add no second layer. With no engine the dialog comes back
    // as it is.
    RatingDialog& Attached() {
        if (auto* now = engine::Engine::Current(); now && now != attached) {
            if (attached)
                attached->RemoveScreenLayer(&dialog);
            attached = now;
            attached->AddScreenLayer(&dialog);
        }
        return dialog;
    }
};

float Clamp(double seconds, float fallback) {
    // Infinity and NaN give the fallback; finite values are held to 0 to 60, so -3 becomes 0 and
    // 90 becomes 60.
    if (!std::isfinite(seconds))
        return fallback;
    return static_cast<float>(std::clamp(seconds, 0.0, 60.0));
}

class SimulatedReviewManager : public ReviewManager {
public:
    SimulatedReviewManager(engine::Component* host, SimulatedReviewSettings settings,
                           std::shared_ptr<DialogHolder> dialog)
        : host(host), settings(settings), dialog(std::move(dialog)) {}

    void RequestReviewFlow(
        std::function<void(std::shared_ptr<PlayReviewInfo>, ReviewErrorCode)> done) override {
        // Copied to a local so that the delayed callback does not capture this: the manager may be
        // gone before the answer is due.
        const auto error = settings.requestError;
        host->Invoke(
            [done = std::move(done), error] {
                // A ticket accompanies NoError alone; with an error the pointer is null.
                done(error == ReviewErrorCode::NoError ? std::make_shared<PlayReviewInfo>() : nullptr, error);
            },
            settings.requestSeconds);
    }
    void LaunchReviewFlow(std::shared_ptr<PlayReviewInfo>,
                          std::function<void(ReviewErrorCode)> done) override {
        const auto error = settings.launchError;
        // A configured error wins over the dialog. launchSeconds applies on this path alone, since
        // the dialog's answer comes when the player gives it.
        if (error != ReviewErrorCode::NoError || !settings.showDialog) {
            host->Invoke([done = std::move(done), error] { done(error); }, settings.launchSeconds);
            return;
        }
        engine::Log::Info("Review service: rating dialog shown");
        using localization::LocalizationManager;
        dialog->Attached().Open(
            {LocalizationManager::ServiceText(localization::service::kRateTitle),
             LocalizationManager::ServiceText(localization::service::kRateSubmit),
             LocalizationManager::ServiceText(localization::service::kRateNotNow)},
            [done = std::move(done)](int stars) {
                engine::Log::Info(stars > 0 ? "Review service: " + std::to_string(stars) + " stars given"
                                            : std::string("Review service: rating declined"));
                // The store reports a finished flow, whatever the player chose.
                done(ReviewErrorCode::NoError);
            });
    }

private:
    // Not owned, and used by each request, so the host has to outlive the managers and the
    // factory.
    engine::Component* host;
    SimulatedReviewSettings settings;
    std::shared_ptr<DialogHolder> dialog;
};

// A named type rather than a lambda, so that ShownRatingDialog can find it again inside the
// std::function. Copies of the factory share the same dialog.
struct SimulatedFactory {
    engine::Component* host;
    SimulatedReviewSettings settings;
    std::shared_ptr<DialogHolder> dialog;

    std::unique_ptr<ReviewManager> operator()() const {
        return std::make_unique<SimulatedReviewManager>(host, settings, dialog);
    }
};

engine::AudioSource* ClickSource(engine::Component* host) {
    auto* object = host ? host->GetGameObject() : nullptr;
    if (!object)
        return nullptr;
    auto* source = object->GetComponent<engine::AudioSource>();
    // A source already on the object is used with the clip it has; the click clip is set just on a
    // new one.
    if (!source) {
        source = object->AddComponent<engine::AudioSource>();
        source->clip = "sounds/click";
    }
    return source;
}
}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    const auto i = static_cast<std::size_t>(code);
    // The index is the enum's value, so kNames must keep the order of ReviewErrorCode. A value
    // outside the table reads as "NoError".
    return i < std::size(kNames) ? kNames[i] : "NoError";
}

ReviewErrorCode ReviewErrorCodeFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i])
            return static_cast<ReviewErrorCode>(i);
    // An empty name passes silently as no error; an unknown one is cut to 40 characters for the
    // log.
    if (!name.empty())
        engine::Log::Warning("review: unknown error name \"" + name.substr(0, 40) + "\"; no error used");
    return ReviewErrorCode::NoError;
}

SimulatedReviewSettings SimulatedReviewSettings::FromSettings() {
    SimulatedReviewSettings s;
    // The struct's own default serves twice: as the value handed to the lookup and as Clamp's
    // fallback for a number that is not finite.
    s.requestSeconds =
        Clamp(common::Settings::GetNumber("review.requestSeconds", s.requestSeconds), s.requestSeconds);
    s.launchSeconds =
        Clamp(common::Settings::GetNumber("review.launchSeconds", s.launchSeconds), s.launchSeconds);
    s.requestError = ReviewErrorCodeFromName(common::Settings::GetString("review.requestError"));
    s.launchError = ReviewErrorCodeFromName(common::Settings::GetString("review.launchError"));
    s.showDialog = common::Settings::GetBool("review.showDialog", s.showDialog);
    return s;
}

ReviewManagerFactory SimulatedReviewFactory(engine::Component* host, SimulatedReviewSettings settings) {
    auto dialog = std::make_shared<DialogHolder>();
    // The callback keeps a bare pointer to the source, so the host's object must outlast the
    // dialog's taps. Without a source onClick stays empty, which the dialog checks for.
    if (auto* click = ClickSource(host))
        dialog->dialog.onClick = [click] { click->Play(); };
    return SimulatedFactory{host, settings, std::move(dialog)};
}

RatingDialog* ShownRatingDialog(const ReviewManagerFactory& factory) {
    // target gives null for a factory of another type. Otherwise the dialog is returned even while
    // closed, so callers check Shown; the pointer lasts as long as a factory copy or manager holds
    // the dialog.
    auto* simulated = factory.target<SimulatedFactory>();
    return simulated ? &simulated->dialog->dialog : nullptr;
}

}  // namespace services::review
