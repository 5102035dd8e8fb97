// What leaves the game in a whole session, by the stored age: every ad request
// the simulated network logged, every analytics line written and every
// measurement upload sent to a local server. Under 13 nothing reaches
// analytics and every ad request is tagged child-directed; 13 to 15 asks for
// content rated PG, 16 and 17 for T, adults and an unknown age for no limit.
// An age stored anew in the middle of a session is followed at once.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "GameSessionFixture.h"

#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "common/Settings.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/consent/GDPRController.h"
#include "services/firebase/App.h"
#include "support/LoopbackServer.h"

namespace {

struct AgeCase {
    friend void PrintTo(const AgeCase& c, std::ostream* os) {
        *os << "age " << (c.age ? std::to_string(*c.age) : "absent");
    }
    std::optional<int> age;
    bool child;
    const char* rating;  // null: no limit
};

class ChildSafetySession : public app_test::GameSession, public ::testing::WithParamInterface<AgeCase> {
protected:
    testsupport::LoopbackServer server;

    void SetUp() override {
        GameSession::SetUp();
        server.SetHandler([](const testsupport::SeenRequest&) {
            return testsupport::LoopbackServer::Answer{204, ""};
        });
        StartGame({{"firebase",
                    {{"analytics",
                      {{"measurementUrl", server.Url("/mp/collect")},
                       {"measurementId", "G-LOCAL"},
                       {"apiSecret", "local-secret"}}}}}},
                  GetParam().age);
    }
    std::vector<nlohmann::json> Read(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_P(ChildSafetySession, WhatLeavesTheGameFollowsTheStoredAge) {
    const AgeCase c = GetParam();
    // With no age stored the session starts at the loader, so none is ever asked for.
    ASSERT_TRUE(Open(c.age ? app::FirstScene() : shared::Scenes::kLoader));
    auto& overlay = app::AdNetworks()->Overlay();
    // Through the consent form, the loader's entry ad and its close.
    bool adSeen = false;
    // The loop runs on a little past the menu's opening, for the entry ad that comes over it.
    int pastTheLoader = 0;
    for (int i = 0; i < 600 && pastTheLoader < 30; ++i) {
        pastTheLoader += d().CurrentScene() == shared::Scenes::kMainScene && !overlay.FullScreenShown();
        Settle(1);
        if (overlay.ConsentFormShown())
            d().TapAt(*overlay.ConsentButtonPoint(true));
        if (d().IsShown(ads::loader::kContinueButton) &&
            Loaded(ads::Komunikacija::instance->interstitialInfoEntry))
            d().Tap(ads::loader::kContinueButton);
        if (overlay.FullScreenShown() && overlay.CloseButtonPoint()) {
            adSeen = true;
            d().TapAt(*overlay.CloseButtonPoint());
        }
    }
    ASSERT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    d().Advance(5);
    Settle(1);
    if (auto* app = firebase::App::Get())
        app->GetAnalytics().Flush();
    Settle(1);

    auto requests = Read(app::AdNetworks()->Network().RequestLogPath());
    ASSERT_GE(requests.size(), 3u);  // entry, its reload, end and app-open
    for (const auto& r : requests) {
        SCOPED_TRACE(r.dump());
        if (c.child)
            EXPECT_EQ(r["tagForChildDirectedTreatment"], true);
        else
            EXPECT_TRUE(r["tagForChildDirectedTreatment"].is_null());
        if (c.rating)
            EXPECT_EQ(r["maxAdContentRating"], c.rating);
        else
            EXPECT_TRUE(r["maxAdContentRating"].is_null());
    }
    auto analytics = Read(d().DataDir() + "/analytics.jsonl");
    int uploads = 0;
    for (auto& r : server.Requests())
        uploads += r.path == "/mp/collect";
    if (c.child) {
        EXPECT_TRUE(analytics.empty());
        EXPECT_EQ(uploads, 0);
    } else {
        EXPECT_FALSE(analytics.empty());
        EXPECT_GE(uploads, 1);
    }
    EXPECT_TRUE(adSeen);
}

// The age stored anew while the game runs (asked again after a damaged preference
// file): analytics follows it from the next frame, with no age question in between.
class AgeStoredMidSession : public app_test::GameSession {
protected:
    /// Logs a marked event, lets it be written, and says how many marked lines the file holds.
    int LogAndCount(const std::string& marker) {
        firebase::App::Get()->GetAnalytics().LogEvent(marker);
        Settle(1);
        firebase::App::Get()->GetAnalytics().Flush();
        int n = 0;
        std::ifstream in(d().DataDir() + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            n += line.find(marker) != std::string::npos;
        return n;
    }
};

TEST_F(AgeStoredMidSession, AnalyticsFollowsTheStoredAgeFromTheNextFrame) {
    StartGame(nlohmann::json::object(), 19);
    ASSERT_TRUE(Open(shared::Scenes::kMainScene));
    Settle(2);
    EXPECT_EQ(LogAndCount("probe_adult"), 1) << "an adult's events are written";

    d().Prefs().SetInt(consent::GDPRController::userAgePrefsKey, 11);
    Settle(1);
    EXPECT_EQ(LogAndCount("probe_child"), 0) << "a child's are not";
    Settle(30);
    EXPECT_EQ(LogAndCount("probe_child_later"), 0) << "nor later, while nothing else changes";

    d().Prefs().SetInt(consent::GDPRController::userAgePrefsKey, 30);
    Settle(1);
    EXPECT_EQ(LogAndCount("probe_adult_again"), 1) << "an age corrected to an adult's is followed too";
}

INSTANTIATE_TEST_SUITE_P(Ages, ChildSafetySession,
                         ::testing::Values(AgeCase{std::nullopt, false, nullptr}, AgeCase{12, true, nullptr},
                                           AgeCase{14, false, "PG"}, AgeCase{17, false, "T"},
                                           AgeCase{19, false, nullptr}));

}  // namespace
