// The consent module on the simulated network. Whether a form is needed
// follows the region setting (or the request's debug geography), except for a
// request tagged under the age of consent: that user is never asked (status
// "not required", no form), as the real module answers such a request. The
// player's answer on the consent form is kept in "consent.json" in the data
// folder, so the status is "Obtained" from then on. Every completion arrives
// on the main thread, at a frame after the call.
#pragma once

#include <optional>
#include <string>

#include "ads/sdk/ConsentModule.h"
#include "ads/simulated/SimulatedNetwork.h"

namespace ads::sdk {

class SimulatedConsent : public ConsentModule {
public:
    /// `dataDir` empty: the answer is kept in memory only.
    SimulatedConsent(SimulatedNetwork& network, const std::string& dataDir);

    void Update(const ConsentRequestParameters& parameters,
                std::function<void(std::optional<FormError> error)> onUpdated) override;
    bool IsConsentFormAvailable() const override { return formAvailable; }
    ConsentStatus GetConsentStatus() const override { return status; }
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>
                      onLoaded) override;

    /// The stored answer: true consented, false declined, empty none yet.
    std::optional<bool> StoredChoice() const { return choice; }

private:
    friend class SimulatedConsentForm;
    void ReadChoice();
    void Choose(bool consented);

    SimulatedNetwork& network;
    std::string choicePath;
    std::optional<bool> choice;
    bool formAvailable = false;
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace ads::sdk
