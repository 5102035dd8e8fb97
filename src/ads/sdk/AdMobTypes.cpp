// Text forms of the AdMob SDK's values, for log lines and the request log.
#include "ads/sdk/AdMobTypes.h"

namespace ads::sdk {

// Each enum value maps to a fixed name and each struct is joined into one line from its fields,
// with no state kept between calls.
const char* MaxAdContentRatingName(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::G:
            return "G";
        case MaxAdContentRating::PG:
            return "PG";
        case MaxAdContentRating::T:
            return "T";
        case MaxAdContentRating::MA:
            return "MA";
    }
    // Reached only by a value outside the enum, such as one cast from an integer. Without a
    // default label, compilers can warn when a new rating has no case.
    return "G";
}

const char* PrecisionTypeName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Unknown:
            return "Unknown";
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
    }
    return "Unknown";
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

// Both keys are written even when their values are empty, which then appear as empty quotes.
std::string ResponseInfo::ToString() const {
    return "{ \"Response ID\": \"" + responseId + "\", \"Mediation Adapter Class Name\": \"" +
           mediationAdapterClassName + "\" }";
}

}  // namespace ads::sdk
