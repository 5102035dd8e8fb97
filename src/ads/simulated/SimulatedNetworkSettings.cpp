// Reading the simulated network's section with its bounds.
#include "ads/simulated/SimulatedNetworkSettings.h"

#include <algorithm>
#include <sstream>

#include "common/Settings.h"
#include "engine/platform/Log.h"

namespace ads::sdk {
namespace {
// Builds a settings struct from one JSON object, keeping a default wherever a value is absent or
// unusable. FromJson starts from a default-constructed struct and hands most fields' current
// values to Number and Text as the fallback, so those defaults stay in the header. The readers
// return the value, a clamped one or the fallback, and report trouble through Complain.
constexpr const char* kSection = "simulatedAdNetwork";

void Complain(const std::string& key, const std::string& why) {
    engine::Log::Warning("Setting " + std::string(kSection) + (key.empty() ? "" : "." + key) + " " + why);
}

// "0.5", "30", "1e+12": short, as a person writes the value.
std::string Short(double v) {
    std::ostringstream out;
    // A stream prints six significant digits by default, so the seed's upper bound shows as
    // 9.0072e+15; only log text is rounded this way.
    out << v;
    return out.str();
}

// `prefix` names the enclosing object ("paid.") for the log line.
double Number(const nlohmann::json& s, const std::string& key, double fallback, double lo, double hi,
              const std::string& prefix = "") {
    // Absence is normal and not logged. The test also has to come first because operator[] on a
    // const object needs the key to exist.
    if (!s.contains(key))
        return fallback;
    const auto& v = s[key];
    if (!v.is_number()) {
        Complain(prefix + key, "is not a number; using " + Short(fallback));
        return fallback;
    }
    double d = v.get<double>();
    // The negated range test also catches NaN, which fails both comparisons and ends up with the
    // fallback. Against 0..30, 45 becomes 30 and -1 becomes 0.
    if (!(d >= lo && d <= hi)) {
        double clamped = d < lo ? lo : (d > hi ? hi : fallback);
        Complain(prefix + key, "is outside " + Short(lo) + ".." + Short(hi) + "; using " + Short(clamped));
        return clamped;
    }
    return d;
}

std::string Text(const nlohmann::json& s, const std::string& key, const std::string& fallback,
                 const std::string& prefix = "") {
    if (!s.contains(key))
        return fallback;
    // The type is tested first since get<std::string>() throws on other kinds. The limit counts
    // bytes, and exactly 200 still passes.
    if (!s[key].is_string() || s[key].get<std::string>().size() > 200) {
        Complain(prefix + key, "is not a short text; using \"" + fallback + "\"");
        return fallback;
    }
    return s[key].get<std::string>();
}

// Compares against PrecisionTypeName, so the accepted spelling is exactly what that function
// gives; other text is logged and leaves `fallback` in force.
PrecisionType Precision(const std::string& name, PrecisionType fallback) {
    for (auto p : {PrecisionType::Unknown, PrecisionType::Estimated, PrecisionType::PublisherProvided,
                   PrecisionType::Precise})
        if (name == PrecisionTypeName(p))
            return p;
    Complain("paid.precision",
             "is not a precision type name; using " + std::string(PrecisionTypeName(fallback)));
    return fallback;
}
}  // namespace

// A null section is silent, one of the wrong kind is logged. "native", "paid" and "consent" are
// each checked separately, so a bad one leaves the others' values intact. Unknown keys are passed
// over without a log line.
SimulatedNetworkSettings SimulatedNetworkSettings::FromJson(const nlohmann::json* section) {
    SimulatedNetworkSettings out;
    if (!section)
        return out;
    if (!section->is_object()) {
        Complain("", "is not an object; using the defaults");
        return out;
    }
    const auto& s = *section;
    out.latencySeconds = Number(s, "latencySeconds", out.latencySeconds, 0, 30);
    out.fillRate = Number(s, "fillRate", out.fillRate, 0, 1);
    out.showFailureRate = Number(s, "showFailureRate", out.showFailureRate, 0, 1);
    out.rewardedSeconds = Number(s, "rewardedSeconds", out.rewardedSeconds, 0, 60);
    out.mediationAdapterClassName = Text(s, "mediationAdapterClassName", out.mediationAdapterClassName);
    out.showOnStart = Text(s, "showOnStart", "");
    // The seed goes through a double, which holds whole numbers exactly up to this bound. A
    // fraction is cut off, and a negative seed is clamped to 0, which asks for a system-drawn one.
    out.seed = static_cast<std::uint64_t>(Number(s, "seed", 0, 0, 9007199254740991.0));
    if (s.contains("native")) {
        if (s["native"].is_object()) {
            const auto& n = s["native"];
            auto& o = out.native;
            if (n.contains("enabled")) {
                if (n["enabled"].is_boolean())
                    o.enabled = n["enabled"].get<bool>();
                else
                    Complain("native.enabled", "is not true or false; the native ad source stays on");
            }
            o.deliverSeconds = Number(n, "deliverSeconds", o.deliverSeconds, 0, 600, "native.");
            o.title = Text(n, "title", o.title, "native.");
            o.description = Text(n, "description", o.description, "native.");
            o.callToAction = Text(n, "callToAction", o.callToAction, "native.");
            o.adChoicesUrl = Text(n, "adChoicesUrl", o.adChoicesUrl, "native.");
            // Clamped while still a double, so the cast to int cannot overflow; 1200.9 becomes
            // 1200.
            o.bigImageWidth =
                static_cast<int>(Number(n, "bigImageWidth", o.bigImageWidth, 16, 4096, "native."));
            o.bigImageHeight =
                static_cast<int>(Number(n, "bigImageHeight", o.bigImageHeight, 16, 4096, "native."));
        } else {
            Complain("native", "is not an object; using the default native ad");
        }
    }
    if (s.contains("paid")) {
        if (s["paid"].is_object()) {
            const auto& p = s["paid"];
            // Up to a million currency units per impression.
            out.paidValue.valueMicros = static_cast<std::int64_t>(
                Number(p, "valueMicros", static_cast<double>(out.paidValue.valueMicros), 0, 1e12, "paid."));
            out.paidValue.currencyCode = Text(p, "currencyCode", out.paidValue.currencyCode, "paid.");
            // Without this test a missing precision would reach Precision as empty text instead of
            // quietly keeping the default.
            if (p.contains("precision"))
                out.paidValue.precision =
                    Precision(Text(p, "precision", "", "paid."), out.paidValue.precision);
        } else {
            Complain("paid", "is not an object; using the default paid value");
        }
    }
    if (s.contains("consent")) {
        if (s["consent"].is_object()) {
            const auto& c = s["consent"];
            std::string region = Text(c, "region", out.consentRegion, "consent.");
            // Text already yields the default for a missing or mistyped region, so the complaint
            // below is about other text, such as "eea".
            if (region == "EEA" || region == "NotEEA")
                out.consentRegion = region;
            else
                Complain("consent.region", "is neither \"EEA\" nor \"NotEEA\"; using " + out.consentRegion);
            std::string status = Text(c, "status", "", "consent.");
            // Empty counts as known: it lets the status follow the region.
            bool known = status.empty();
            for (auto st : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                            ConsentStatus::Obtained})
                known = known || status == ConsentStatusName(st);
            if (known)
                out.consentStatus = status;
            else
                Complain("consent.status", "is not a consent status; the status follows the region");
        } else {
            Complain("consent", "is not an object; using the default consent region");
        }
    }
    return out;
}

// The pointer goes on unchecked because FromJson accepts null; the result holds its own copies of
// the values.
SimulatedNetworkSettings SimulatedNetworkSettings::FromSettings() {
    return FromJson(common::Settings::Find(kSection));
}

}  // namespace ads::sdk
