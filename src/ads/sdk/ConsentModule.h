// The consent module of the AdMob SDK: it learns whether the user must be
// asked for privacy consent, loads the consent form and shows it. Unlike the
// ad callbacks, every completion here arrives on the main thread (during a
// frame update), because the consent flow loads scenes from them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ads::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
/// "Unknown", "NotRequired", "Required" or "Obtained".
const char* ConsentStatusName(ConsentStatus status);

/// Where the module pretends the device is, for testing the form.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
    std::string ToString() const;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    /// Shows the form; the completion comes once the user has answered (or it failed).
    virtual void Show(std::function<void(std::optional<FormError> error)> onDismissed) = 0;
};

class ConsentModule {
public:
    virtual ~ConsentModule() = default;
    /// Asks for the current consent information; the completion carries an error or nothing.
    virtual void Update(const ConsentRequestParameters& parameters,
                        std::function<void(std::optional<FormError> error)> onUpdated) = 0;
    /// Whether a consent form exists for this user (known after an update).
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    /// Loads a form; the completion carries the form or an error.
    virtual void LoadForm(
        std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)> onLoaded) = 0;
};

}  // namespace ads::sdk
