// The exchange-rates document, downloaded or kept in the preferences: every
// rate taken in is a positive finite number.
// Links: faceoff_services
// Seeds: assets/CurrencyRates
#include <cmath>

#include "services/CurrencyConversationHelper.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string why;
    auto rates = services::CurrencyConversationHelper::ParseRates(fuzz::Text(data, size), why);
    if (!rates)
        return 0;
    for (const auto& [code, rate] : *rates)
        fuzz::Check(std::isfinite(rate) && rate > 0, "rates are positive and finite");
    return 0;
}
