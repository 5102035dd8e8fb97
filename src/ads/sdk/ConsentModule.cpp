// Text forms of the consent module's values.
#include "ads/sdk/ConsentModule.h"

namespace ads::sdk {

// Gives a consent status its fixed name and joins a form error's code and message into one line.
const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Only a value outside the enum gets here, and it reads as an unknown status.
    return "Unknown";
}

std::string FormError::ToString() const {
    return "Code: " + std::to_string(errorCode) + ", Message: " + message;
}

}  // namespace ads::sdk
