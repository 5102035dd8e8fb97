// The simulated network's settings are outside input: each bad value is
// clamped or defaulted with one log line, and the rest still counts.
#include <gtest/gtest.h>

#include "ads/simulated/SimulatedNetworkSettings.h"
#include "engine/platform/Log.h"

using ads::sdk::PrecisionType;
using ads::sdk::SimulatedNetworkSettings;

// Parses small JSON documents with SimulatedNetworkSettings::FromJson and checks both the
// resulting values and the number of log lines. The first test gives one bad field per document
// and expects one line for it; the second expects silence for good values and one line for each
// unknown name.
TEST(SimulatedNetworkSettings, BadValuesAreClampedOrDefaultedWithOneLineEach) {
    struct Case {
        const char* json;
        double latency, fill, failure;
        std::int64_t micros;
    };
    // Each row lists all four expected values, so it also shows that one bad field leaves the
    // others alone. Numbers out of range go to the nearest bound (latency 1e9 becomes 30, micros
    // -5 becomes 0), while a wrong type gives the default (1500 micros).
    const Case cases[] = {
        {R"({"fillRate": 1.5})", 0.8, 1.0, 0.0, 1500},
        {R"({"fillRate": -0.2})", 0.8, 0.0, 0.0, 1500},
        {R"({"latencySeconds": -3})", 0.0, 1.0, 0.0, 1500},
        {R"({"latencySeconds": 1e9})", 30.0, 1.0, 0.0, 1500},
        {R"({"showFailureRate": "often"})", 0.8, 1.0, 0.0, 1500},
        {R"({"paid": {"valueMicros": "lots"}})", 0.8, 1.0, 0.0, 1500},
        {R"({"paid": {"valueMicros": -5}})", 0.8, 1.0, 0.0, 0},
        {R"({"paid": 12})", 0.8, 1.0, 0.0, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each row, made before FromJson runs, keeps the count to this
        // document's own lines.
        engine::LogCapture logs;
        auto doc = nlohmann::json::parse(c.json);
        auto s = SimulatedNetworkSettings::FromJson(&doc);
        EXPECT_DOUBLE_EQ(s.latencySeconds, c.latency);
        EXPECT_DOUBLE_EQ(s.fillRate, c.fill);
        EXPECT_DOUBLE_EQ(s.showFailureRate, c.failure);
        EXPECT_EQ(s.paidValue.valueMicros, c.micros);
        EXPECT_EQ(logs.Lines().size(), 1u);
    }
}

TEST(SimulatedNetworkSettings, GoodValuesAreTakenAndUnknownNamesKeepTheirDefaults) {
    engine::LogCapture logs;
    auto doc = nlohmann::json::parse(R"({
        "latencySeconds": 0.25, "fillRate": 0.5, "showFailureRate": 0.1, "rewardedSeconds": 3,
        "mediationAdapterClassName": "com.example.Adapter",
        "paid": {"valueMicros": 1234567, "currencyCode": "EUR", "precision": "Precise"},
        "consent": {"region": "NotEEA", "status": "Obtained"}})");
    auto s = SimulatedNetworkSettings::FromJson(&doc);
    EXPECT_DOUBLE_EQ(s.latencySeconds, 0.25);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.paidValue.valueMicros, 1234567);
    EXPECT_EQ(s.paidValue.currencyCode, "EUR");
    EXPECT_EQ(s.paidValue.precision, PrecisionType::Precise);
    EXPECT_EQ(s.mediationAdapterClassName, "com.example.Adapter");
    EXPECT_EQ(s.consentRegion, "NotEEA");
    EXPECT_EQ(s.consentStatus, "Obtained");
    // Has to be checked before the second document is read, since the same capture goes on
    // collecting.
    EXPECT_TRUE(logs.Lines().empty());

    auto bad = nlohmann::json::parse(R"({"paid": {"precision": "Exact"}, "consent": {"region": "Mars"}})");
    auto t = SimulatedNetworkSettings::FromJson(&bad);
    EXPECT_EQ(t.paidValue.precision, PrecisionType::Estimated);
    EXPECT_EQ(t.consentRegion, "EEA");
    // One line for the precision and one for the region; the good document added none.
    EXPECT_EQ(logs.Lines().size(), 2u);
}
