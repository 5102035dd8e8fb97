// An exchange-rate document as downloaded or stored, used to convert prices.
// Links: faceoff_services
// Seeds: assets/CurrencyRates
#include <cmath>

#include "engine/storage/PreferenceStore.h"
#include "services/CurrencyConversationHelper.h"
#include "support/FuzzSupport.h"

// Feeds arbitrary text to the exchange-rate parser, then stores the same text and converts a price
// with it. Parsed rates must be finite and above zero, and conversion must give a finite,
// non-negative amount.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    using services::CurrencyConversationHelper;
    std::string text = fuzz::Text(data, size);
    std::string why;
    if (auto rates = CurrencyConversationHelper::ParseRates(text, why))
        for (const auto& [code, rate] : *rates)
            fuzz::Check(std::isfinite(rate) && rate > 0, "every accepted rate is a positive number");
    // Stored even when parsing refused it, so conversion also has to cope with a bad document.
    CurrencyConversationHelper::StoreJsonInMemory(text);
    // The empty code checks that conversion copes with a missing currency.
    for (const char* code : {"EUR", "USD", "", "RSD"}) {
        float usd = CurrencyConversationHelper::ReturnPriceInUSDollars(9.99f, code);
        fuzz::Check(std::isfinite(usd) && usd >= 0, "a converted price is a finite amount");
    }
    return 0;
}
