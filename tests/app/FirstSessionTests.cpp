// A family's very first session, in one process on a fresh data folder: the
// age wheel turned and confirmed as a player does, then the consent form where
// one is shown, the loader, the menu, a duel and New game. One local server
// stands in for every address the game may call (remote values, exchange
// rates, analytics uploads); everything the simulated ad networks were asked
// and every file the game wrote are read back. Before the answer nothing leaves
// the game; a child's session asks only child-directed (AdMob) or
// age-restricted (Yandex) ads, sees no consent form and sends no analytics;
// 13 to 15 asks for content rated PG, 16 and 17 for T; a wheel never answered
// asks nothing of anyone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "GameSessionFixture.h"

#include "services/consent/ConsentNames.h"
#include "services/consent/NeutralAgeScreenController.h"
#include "support/DuelMoves.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
namespace names = consent::names;
constexpr int kYear = 2027;

struct FirstSession {
    friend void PrintTo(const FirstSession& c, std::ostream* os) { *os << c.name; }
    const char* name;
    /// The age the wheel is turned to; none: the wheel is never answered.
    std::optional<int> age;
    bool yandex = false;
    /// An earlier session's unsent analytics left in the folder.
    bool plantedQueue = false;
};

class FirstSessionTest : public app_test::GameSession, public ::testing::WithParamInterface<FirstSession> {
protected:
    testsupport::LoopbackServer server;
    bool formSeen = false;
    int adsShown = 0;

    void SetUp() override {
        GameSession::SetUp();
        consent::NeutralAgeScreenController::SetYearSource([] { return kYear; });
        const bool yandex = GetParam().yandex;
        server.SetHandler([yandex](const testsupport::SeenRequest& r) {
            if (r.path == "/config.json")
                return testsupport::LoopbackServer::Answer{
                    200, yandex ? R"({"isDefaultLocation":"false"})" : R"({"isDefaultLocation":"true"})"};
            if (r.path == "/rates")
                return testsupport::LoopbackServer::Answer{200, R"({"rates":{"USD":1,"EUR":0.9}})"};
            return testsupport::LoopbackServer::Answer{204, ""};
        });
        if (GetParam().plantedQueue) {
            fs::create_directories(d().DataDir());
            std::ofstream(Path("analytics_queue.json"))
                << R"({"client_id":"1.2","user_properties":{},"events":[{"name":"adult_event","params":{}}]})";
        }
        StartFirstGame({{"firebase",
                         {{"remoteConfig", {{"source", server.Url("/config.json")}}},
                          {"analytics",
                           {{"measurementUrl", server.Url("/mp/collect")},
                            {"measurementId", "G-LOCAL"},
                            {"apiSecret", "local-secret"}}}}},
                        {"currency", {{"ratesEndpoint", server.Url("/rates")}}},
                        {"simulatedAdNetwork", {{"consent", {{"region", "EEA"}}}}}});
    }
    void TearDown() override {
        GameSession::TearDown();
        consent::NeutralAgeScreenController::SetYearSource(nullptr);
    }

    std::string Path(const std::string& name) { return (fs::path(d().DataDir()) / name).string(); }
    std::vector<nlohmann::json> Lines(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(Path(name));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    /// One frame as a player meets it: the consent form answered, a full-screen ad closed.
    void PlayerFrame() {
        Settle(1);
        if (Overlay().ConsentFormShown()) {
            formSeen = true;
            d().TapAt(*Overlay().ConsentButtonPoint(true));
        }
        if (Overlay().FullScreenShown() && Overlay().CloseButtonPoint()) {
            ++adsShown;
            d().TapAt(*Overlay().CloseButtonPoint());
        }
        if (d().IsShown(ads::loader::kContinueButton))
            d().Tap(ads::loader::kContinueButton);
    }
    /// The year in the wheel's middle slot, as the player reads it.
    std::string MiddleYear() {
        auto* wheel =
            d().Find(names::kAgeScreen)->GetComponentInChildren<consent::NeutralAgeScreenController>();
        auto* middle = wheel->TransformsArray[wheel->TransformsArray.size() / 2];
        return middle->GetComponentInChildren<engine::TextLabel>()->text;
    }
    /// Turns the wheel one year with a tap on an arrow, and waits for the step to settle.
    void TurnOneYear(const char* arrow) {
        const std::string before = MiddleYear();
        ASSERT_TRUE(d().Press(arrow));
        d().Step();
        ASSERT_TRUE(d().Release(arrow));
        ASSERT_TRUE(d().StepUntil([&] { return MiddleYear() != before; }, 4)) << arrow;
        d().Advance(0.1f);
    }
    void ExpectNothingLeftTheGame() {
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_TRUE(Lines("ads-requests.jsonl").empty());
        EXPECT_FALSE(fs::exists(Path("analytics.jsonl")));
    }
};

TEST_P(FirstSessionTest, WhatLeavesTheGameFollowsTheAgeFromTheFirstSecond) {
    const FirstSession c = GetParam();
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    ASSERT_TRUE(d().IsShown(names::kAgeScreen));
    // The family looks at the question a while.
    for (int i = 0; i < 300; ++i)
        PlayerFrame();
    ExpectNothingLeftTheGame();
    if (!c.age) {
        d().Advance(30);
        Settle();
        ExpectNothingLeftTheGame();
        EXPECT_FALSE(formSeen);
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kConsent);
        if (auto* app = firebase::App::Get())
            app->GetAnalytics().Flush();
        EXPECT_FALSE(fs::exists(Path("analytics_queue.json.lock")));
        return;
    }

    // Born in kYear - age - 1: up from the placeholder toward later years for a child, down for an adult.
    const int birthYear = kYear - *c.age - 1;
    // The placeholder stands between the years of 18 and 19.
    const int laterThan18 = birthYear - (kYear - 18);
    const int taps = laterThan18 >= 0 ? laterThan18 + 1 : -laterThan18;
    for (int i = 0; i < taps; ++i)
        TurnOneYear(laterThan18 >= 0 ? names::kUpArrow : names::kDownArrow);
    ASSERT_EQ(MiddleYear(), std::to_string(birthYear));
    ExpectNothingLeftTheGame();
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    ASSERT_EQ(d().Prefs().GetInt(consent::GDPRController::userAgePrefsKey, 0), *c.age);

    for (int i = 0; i < 900 && d().CurrentScene() != shared::Scenes::kMainScene; ++i)
        PlayerFrame();
    ASSERT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
    for (int i = 0; i < 120; ++i)
        PlayerFrame();
    // A duel to its end and New game, a minute after the start.
    d().Advance(61);
    engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
    d().Step();
    ASSERT_TRUE(support::WinDuel(d()));
    ASSERT_TRUE(d().Tap("DugmeRestartKraj"));
    for (int i = 0; i < 60; ++i)
        PlayerFrame();
    d().Advance(6);
    Settle();
    firebase::App::Get()->GetAnalytics().Flush();
    Settle();

    const bool child = *c.age < 13;
    const char* rating = child ? nullptr : *c.age < 16 ? "PG" : *c.age < 18 ? "T" : nullptr;
    auto requests = Lines("ads-requests.jsonl");
    ASSERT_GE(requests.size(), 2u);
    for (const auto& r : requests) {
        SCOPED_TRACE(r.dump());
        ASSERT_EQ(r["network"], c.yandex ? "Yandex" : "AdMob");
        if (c.yandex) {
            EXPECT_EQ(r["ageRestrictedUser"], child ? nlohmann::json(true) : nlohmann::json());
            EXPECT_EQ(r["userConsent"], !child);
            continue;
        }
        EXPECT_EQ(r["tagForChildDirectedTreatment"], child ? nlohmann::json(true) : nlohmann::json());
        EXPECT_EQ(r["maxAdContentRating"], rating ? nlohmann::json(rating) : nlohmann::json());
    }
    EXPECT_GE(adsShown, 1);
    EXPECT_EQ(formSeen, !child);

    int uploads = 0, rates = 0, config = 0;
    for (const auto& r : server.Requests()) {
        uploads += r.path == "/mp/collect";
        rates += r.path == "/rates";
        config += r.path == "/config.json";
    }
    EXPECT_EQ(config, 1);
    if (child) {
        EXPECT_FALSE(fs::exists(Path("analytics.jsonl")));
        EXPECT_FALSE(fs::exists(Path("analytics_queue.json")));
        EXPECT_EQ(uploads, 0);
        EXPECT_EQ(rates, 0);
    } else {
        EXPECT_EQ(rates, 1);
        // Only AdMob's impressions report revenue, and so analytics.
        if (!c.yandex) {
            EXPECT_FALSE(Lines("analytics.jsonl").empty());
            EXPECT_GE(uploads, 1);
        }
    }
    if (c.plantedQueue && !child) {
        bool sent = false;
        for (const auto& r : server.Requests())
            sent |= r.path == "/mp/collect" && r.body.find("adult_event") != std::string::npos;
        EXPECT_TRUE(sent);
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, FirstSessionTest,
                         ::testing::Values(FirstSession{"age 7", 7}, FirstSession{"age 12", 12},
                                           FirstSession{"age 14", 14}, FirstSession{"age 17", 17},
                                           FirstSession{"age 19", 19},
                                           FirstSession{"never answered", std::nullopt},
                                           FirstSession{"age 8 with an adult's queue left", 8, false, true},
                                           FirstSession{"age 30 with an adult's queue left", 30, false, true},
                                           FirstSession{"age 8 on Yandex", 8, true},
                                           FirstSession{"age 19 on Yandex", 19, true}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

}  // namespace
