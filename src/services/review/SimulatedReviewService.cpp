// Timed answers of the desktop review service, and the error names.
#include "services/review/SimulatedReviewService.h"

#include <algorithm>
#include <cmath>

#include "common/Settings.h"
#include "engine/Log.h"

namespace services::review {
namespace {
constexpr const char* kNames[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow",
                                  "PlayStoreNotFound"};

float Clamp(double seconds, float fallback) {
    if (!std::isfinite(seconds))
        return fallback;
    return static_cast<float>(std::clamp(seconds, 0.0, 60.0));
}

class SimulatedReviewManager : public ReviewManager {
public:
    SimulatedReviewManager(engine::Component* host, SimulatedReviewSettings settings)
        : host(host), settings(settings) {}

    void RequestReviewFlow(
        std::function<void(std::shared_ptr<PlayReviewInfo>, ReviewErrorCode)> done) override {
        const auto error = settings.requestError;
        host->Invoke(
            [done = std::move(done), error] {
                done(error == ReviewErrorCode::NoError ? std::make_shared<PlayReviewInfo>() : nullptr, error);
            },
            settings.requestSeconds);
    }
    void LaunchReviewFlow(std::shared_ptr<PlayReviewInfo>,
                          std::function<void(ReviewErrorCode)> done) override {
        const auto error = settings.launchError;
        if (error == ReviewErrorCode::NoError)
            engine::Log::Info("Review service: rating dialog shown");
        host->Invoke([done = std::move(done), error] { done(error); }, settings.launchSeconds);
    }

private:
    engine::Component* host;
    SimulatedReviewSettings settings;
};
}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    const auto i = static_cast<std::size_t>(code);
    return i < std::size(kNames) ? kNames[i] : "NoError";
}

ReviewErrorCode ReviewErrorCodeFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i])
            return static_cast<ReviewErrorCode>(i);
    if (!name.empty())
        engine::Log::Warning("review: unknown error name \"" + name.substr(0, 40) + "\"; no error used");
    return ReviewErrorCode::NoError;
}

SimulatedReviewSettings SimulatedReviewSettings::FromSettings() {
    SimulatedReviewSettings s;
    s.requestSeconds =
        Clamp(common::Settings::GetNumber("review.requestSeconds", s.requestSeconds), s.requestSeconds);
    s.launchSeconds =
        Clamp(common::Settings::GetNumber("review.launchSeconds", s.launchSeconds), s.launchSeconds);
    s.requestError = ReviewErrorCodeFromName(common::Settings::GetString("review.requestError"));
    s.launchError = ReviewErrorCodeFromName(common::Settings::GetString("review.launchError"));
    return s;
}

ReviewManagerFactory SimulatedReviewFactory(engine::Component* host, SimulatedReviewSettings settings) {
    return [host, settings] { return std::make_unique<SimulatedReviewManager>(host, settings); };
}

}  // namespace services::review
