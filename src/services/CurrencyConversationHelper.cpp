// Every rate must be a positive finite number; a document with any other value
// is refused whole, since a half-read table would convert some prices wrongly.
#include "services/CurrencyConversationHelper.h"

#include <cmath>

#include "common/BoundedJson.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace services {
namespace {
constexpr std::size_t kMaxRatesDocument = 256 * 1024;
constexpr std::size_t kMaxCurrencies = 1000;
}  // namespace

// Reads into a local map and returns it only after every rate has passed, so a caller never sees
// part of a table; `why` is what InitializeConversationDictionary puts in its log line.
std::optional<std::map<std::string, float>> CurrencyConversationHelper::ParseRates(const std::string& json,
                                                                                   std::string& why) {
    auto doc = common::ParseBoundedJson(json, why, {kMaxRatesDocument, 6});
    if (!doc)
        return std::nullopt;
    // A root that is not an object has no members to search, so it gets end(); the test below
    // checks for end() before it dereferences `rates`.
    auto rates = doc->is_object() ? doc->find("rates") : doc->end();
    if (!doc->is_object() || rates == doc->end() || !rates->is_object()) {
        why = "no \"rates\" object";
        return std::nullopt;
    }
    if (rates->size() > kMaxCurrencies) {
        why = "too many currencies";
        return std::nullopt;
    }
    std::map<std::string, float> out;
    for (auto it = rates->begin(); it != rates->end(); ++it) {
        // Text, null or a nested value becomes NaN, so the one range test below refuses it
        // together with zero, negative and infinite rates.
        double v = it->is_number() ? it->get<double>() : std::nan("");
        // The lower bound also keeps the rate above zero once it is narrowed to float, which the
        // division in ReturnPriceInUSDollars depends on.
        if (!std::isfinite(v) || v < 1e-9 || v > 1e12) {
            why = "the rate of \"" + it.key().substr(0, 16) + "\" is not a positive number";
            return std::nullopt;
        }
        out[it.key()] = static_cast<float>(v);
    }
    return out;
}

std::string CurrencyConversationHelper::GetJsonFromResources() {
    return engine::Resources::LoadText(kFallbackResource).value_or("");
}

std::string CurrencyConversationHelper::GetJsonFromMemory() {
    return engine::PlayerPrefs::GetString(kJsonPrefsKey, "");
}

void CurrencyConversationHelper::StoreJsonInMemory(const std::string& json) {
    engine::PlayerPrefs::SetString(kJsonPrefsKey, json);
    engine::PlayerPrefs::Save();
}

// The dictionary is emptied first, so after a failure it holds no rates from an earlier document.
bool CurrencyConversationHelper::InitializeConversationDictionary() {
    currencyConversationsDictionary.clear();
    // The snapshot is stored only when the key is absent; a document already there is read as it
    // stands.
    if (!engine::PlayerPrefs::HasKey(kJsonPrefsKey))
        StoreJsonInMemory(GetJsonFromResources());
    std::string why;
    auto rates = ParseRates(GetJsonFromMemory(), why);
    if (!rates) {
        engine::Log::Error("CurrencyConversationHelper: the stored exchange rates are unusable (" + why +
                           ")");
        return false;
    }
    currencyConversationsDictionary = std::move(*rates);
    return true;
}

// Rebuilds the dictionary on each call, so a document stored since the last one takes effect at
// once; a result of 0 also stands for "could not convert".
float CurrencyConversationHelper::ReturnPriceInUSDollars(float price, const std::string& isoCurrencyCode) {
    if (!InitializeConversationDictionary())
        return 0;
    auto from = currencyConversationsDictionary.find(isoCurrencyCode);
    auto usd = currencyConversationsDictionary.find("USD");
    if (from == currencyConversationsDictionary.end() || usd == currencyConversationsDictionary.end()) {
        engine::Log::Warning("CurrencyConversationHelper: no rate for " + isoCurrencyCode.substr(0, 16) +
                             (usd == currencyConversationsDictionary.end() ? " or USD" : ""));
        return 0;
    }
    // Dividing gives the amount in the reference unit, multiplying turns that into dollars: a
    // price of 10 at rate 4 is 2.5 units, and with USD at 2 it becomes 5.
    float result = price / from->second * usd->second;
    // A very large price can overflow float (1e20 / 1e-9 * 1e12), and a NaN price stays NaN; both
    // become 0.
    return std::isfinite(result) ? result : 0;
}

}  // namespace services
