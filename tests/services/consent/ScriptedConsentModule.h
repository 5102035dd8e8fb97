// A consent module the test answers by hand: it records each request and
// keeps its completion until the test calls Answer..., so a test decides when
// (and whether) the module answers, and with what.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/sdk/ConsentModule.h"

namespace consenttest {

using ads::sdk::ConsentStatus;
using ads::sdk::FormError;

class ScriptedForm : public ads::sdk::ConsentForm {
public:
    void Show(std::function<void(std::optional<FormError>)> onDismissed) override {
        ++shows;
        dismiss = std::move(onDismissed);
    }
    /// The player closes the form (or it fails with `error`).
    void Dismiss(std::optional<FormError> error = std::nullopt) {
        auto done = std::move(dismiss);
        dismiss = nullptr;
        if (done)
            done(error);
    }
    bool Showing() const { return static_cast<bool>(dismiss); }
    int shows = 0;

private:
    std::function<void(std::optional<FormError>)> dismiss;
};

class ScriptedConsentModule : public ads::sdk::ConsentModule {
public:
    void Update(const ads::sdk::ConsentRequestParameters& parameters,
                std::function<void(std::optional<FormError>)> onUpdated) override {
        requests.push_back(parameters);
        update = std::move(onUpdated);
    }
    bool IsConsentFormAvailable() const override { return formAvailable; }
    ConsentStatus GetConsentStatus() const override { return status; }
    void LoadForm(std::function<void(std::shared_ptr<ads::sdk::ConsentForm>, std::optional<FormError>)>
                      onLoaded) override {
        ++loads;
        load = std::move(onLoaded);
    }

    bool UpdatePending() const { return static_cast<bool>(update); }
    bool LoadPending() const { return static_cast<bool>(load); }

    void AnswerUpdate(std::optional<FormError> error = std::nullopt) {
        auto done = std::move(update);
        update = nullptr;
        if (done)
            done(error);
    }
    /// Answers the pending form load with the form, or with `error`.
    void AnswerLoad(std::optional<FormError> error = std::nullopt) {
        auto done = std::move(load);
        load = nullptr;
        if (done)
            done(error ? nullptr : form, error);
    }

    bool formAvailable = false;
    ConsentStatus status = ConsentStatus::NotRequired;
    std::vector<ads::sdk::ConsentRequestParameters> requests;
    int loads = 0;
    std::shared_ptr<ScriptedForm> form = std::make_shared<ScriptedForm>();

private:
    std::function<void(std::optional<FormError>)> update;
    std::function<void(std::shared_ptr<ads::sdk::ConsentForm>, std::optional<FormError>)> load;
};

}  // namespace consenttest
