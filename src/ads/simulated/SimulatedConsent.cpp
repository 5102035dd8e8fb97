// The simulated consent module, its form and the stored answer. The answer
// file is outside input: it is read with size and nesting limits, and a file
// that is not a stored answer is logged once and ignored.
#include "ads/simulated/SimulatedConsent.h"

#include <filesystem>

#include "ads/simulated/TestAdOverlay.h"
#include "common/BoundedJson.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/storage/DataFiles.h"

namespace ads::sdk {

class SimulatedConsentForm : public ConsentForm {
public:
    SimulatedConsentForm(SimulatedConsent& module, SimulatedNetwork& network)
        : module(module), network(network) {}
    void Show(std::function<void(std::optional<FormError>)> onDismissed) override {
        auto overlay = network.Overlay().lock();
        if (!overlay) {
            engine::MainThreadDispatcher::Enqueue([onDismissed] {
                onDismissed(FormError{2, "The consent form cannot be shown now"});
            });
            return;
        }
        SimulatedConsent* m = &module;
        overlay->OpenConsentForm([m, onDismissed](bool consented) {
            m->Choose(consented);
            engine::MainThreadDispatcher::Enqueue([onDismissed] { onDismissed(std::nullopt); });
        });
    }

private:
    SimulatedConsent& module;
    SimulatedNetwork& network;
};

SimulatedConsent::SimulatedConsent(SimulatedNetwork& n, const std::string& dataDir) : network(n) {
    if (!dataDir.empty())
        choicePath = (std::filesystem::path(dataDir) / "consent.json").string();
    ReadChoice();
}

void SimulatedConsent::ReadChoice() {
    if (choicePath.empty() || !std::filesystem::exists(choicePath))
        return;
    constexpr std::size_t kLimit = 4096;
    std::string why;
    auto text = engine::DataFiles::ReadSmall(choicePath, kLimit);
    auto doc = text ? common::ParseBoundedJson(*text, why, {kLimit, 4}) : std::nullopt;
    if (doc && doc->is_object() && doc->contains("consented") && (*doc)["consented"].is_boolean()) {
        choice = (*doc)["consented"].get<bool>();
        return;
    }
    if (!text)
        why = "too large or unreadable";
    engine::Log::Warning("The stored consent answer " + choicePath + " is not readable (" +
                         (why.empty() ? std::string("no \"consented\" flag") : why) + "); asking again");
}

void SimulatedConsent::Choose(bool consented) {
    choice = consented;
    status = ConsentStatus::Obtained;
    engine::Log::Info(std::string("Consent form answered: ") + (consented ? "consent" : "do not consent"));
    if (choicePath.empty())
        return;
    // Written beside and renamed over, so a crash never leaves half a file.
    const std::string text = nlohmann::json{{"status", "Obtained"}, {"consented", consented}}.dump() + "\n";
    if (!engine::DataFiles::WriteAtomically(choicePath, text))
        engine::Log::Error("The consent answer could not be kept in " + choicePath);
}

void SimulatedConsent::Update(const ConsentRequestParameters& parameters,
                              std::function<void(std::optional<FormError>)> onUpdated) {
    const auto& s = network.Settings();
    std::string region = s.consentRegion;
    if (parameters.consentDebugSettings &&
        parameters.consentDebugSettings->debugGeography != DebugGeography::Disabled)
        region = parameters.consentDebugSettings->debugGeography == DebugGeography::EEA ? "EEA" : "NotEEA";
    std::string forced = s.consentStatus;
    const bool underAge = parameters.tagForUnderAgeOfConsent;
    // The network's answer comes back on its thread; the module hands it over on the main thread.
    network.AfterLatency([this, region, forced, underAge, onUpdated] {
        engine::MainThreadDispatcher::Enqueue([this, region, forced, underAge, onUpdated] {
            formAvailable = region == "EEA" && !underAge;
            if (underAge) {
                // A user under the age of consent is never asked and never gets personalised ads,
                // whatever the region or a forced status say.
                status = ConsentStatus::NotRequired;
            } else if (!forced.empty()) {
                for (auto st : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                                ConsentStatus::Obtained})
                    if (forced == ConsentStatusName(st))
                        status = st;
            } else if (region != "EEA") {
                status = ConsentStatus::NotRequired;
            } else {
                status = choice ? ConsentStatus::Obtained : ConsentStatus::Required;
            }
            if (onUpdated)
                onUpdated(std::nullopt);
        });
    });
}

void SimulatedConsent::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    network.AfterLatency([this, done] {
        engine::MainThreadDispatcher::Enqueue([this, done] {
            if (!formAvailable)
                done(nullptr, FormError{1, "No consent form is available for this user"});
            else
                done(std::make_shared<SimulatedConsentForm>(*this, network), std::nullopt);
        });
    });
}

}  // namespace ads::sdk
