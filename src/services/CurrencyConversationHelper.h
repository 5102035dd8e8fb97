// Exchange rates for turning a price into US dollars. The rates document (an
// object whose "rates" maps currency codes to units per reference unit) is
// kept in the preferences; when none is stored, the built-in snapshot
// "CurrencyRates/currency_rates" is stored first. Any fault in the document
// gives 0 and one log line, never a division by zero.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace services {

class CurrencyConversationHelper {
public:
    static constexpr const char* kJsonPrefsKey = "json_currency_prefs_key";
    static constexpr const char* kFallbackResource = "CurrencyRates/currency_rates";

    static inline std::map<std::string, float> currencyConversationsDictionary;

    static float ReturnPriceInUSDollars(float price, const std::string& isoCurrencyCode);
    /// Rebuilds the dictionary from the stored document; false (and one log line) when it is unusable.
    static bool InitializeConversationDictionary();
    static void StoreJsonInMemory(const std::string& json);
    static std::string GetJsonFromMemory();
    static std::string GetJsonFromResources();
    /// Reads a rates document; nothing, and the reason, when it is not one.
    static std::optional<std::map<std::string, float>> ParseRates(const std::string& json, std::string& why);
};

}  // namespace services
