// Whole sessions as the game sets itself up, on the simulated ad networks with
// no latency: the entry interstitial after the loader, a game-over interstitial
// when a new duel starts (the game muted while it is up, a fresh ad requested
// after it closes), and no second one within a minute.
#include <gtest/gtest.h>

#include <fstream>

#include "GameSessionFixture.h"

#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/DesktopHostActivity.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/Audio.h"
#include "game/duel/ManagerFruit.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/consent/GDPRController.h"
#include "services/firebase/App.h"

namespace {

// Plays whole sessions through the app's own scenes: SetUp starts the game, a test opens a scene
// and taps named buttons, and the overlay, the audio volume and the request log show what the ads
// did. WinADuel plays a duel to its game-over dialog, and CloseAd taps the close button and lets
// the answers arrive. Pacing depends on the time since the last ad, so the order of the steps and
// the seconds advanced between them matter.
class AdSession : public app_test::GameSession {
protected:
    engine::LogCapture log;

    void SetUp() override {
        GameSession::SetUp();
        StartGame({{"store", {{"moreGamesUrl", "https://store.example/dev"}}}}, 30);
    }
    std::string Dump() {
        std::string out;
        for (const auto& l : log.Lines())
            out += l.text + "\n";
        return out;
    }
    void CloseAd() {
        auto point = Overlay().CloseButtonPoint();
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(point.has_value());
        d().TapAt(*point);
        Settle();
    }
    // Counts the log lines that contain the ID anywhere, so an ID that is the beginning of another
    // would count both. A log that cannot be opened gives 0.
    int Requests(const std::string& adUnitID) {
        std::ifstream in(app::AdNetworks()->Network().RequestLogPath());
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(adUnitID) != std::string::npos;
        return n;
    }
    void WinADuel() {
        ASSERT_TRUE(d().StepUntil([&] { return d().IsShown("DugmiciSveMath"); }, 6));
        // Looked up again on each call, because the scene may have been loaded anew since the last
        // duel.
        auto* m = d().Find("ManagerFruit")->GetComponent<duel::ManagerFruit>();
        for (int i = 0; i < 10; ++i) {
            // The position of the right answer is read afresh in each round, since every new task
            // may put it on another button.
            ASSERT_TRUE(d().Tap("DugmeRez" + std::to_string(m->pozGenerisanogResenja2)));
            d().Advance(0.6f);
        }
        ASSERT_TRUE(d().StepUntil([&] { return d().IsShown("GameOverDialog"); }, 5));
    }
};

TEST_F(AdSession, EntryAdThenOneGameOverAdAndNoneWithinAMinute) {
    ASSERT_TRUE(Open(app::FirstScene()));
    auto* orchestration = ads::Komunikacija::instance;
    ASSERT_NE(orchestration, nullptr);
    ASSERT_TRUE(d().StepUntil(
        [&] {
            // The condition also does work: at each step it lets network answers in and deals with
            // the consent form, until the entry ad is loaded or 6 seconds are over.
            Settle(1);
            // The consent form of the player's region, answered as a player would.
            if (Overlay().ConsentFormShown())
                d().TapAt(*Overlay().ConsentButtonPoint(true));
            return Loaded(orchestration->interstitialInfoEntry);
        },
        6))
        << Dump();
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(ads::loader::kContinueButton); }, 8));
    // Sets a known volume first, so the 0 during the ad and the 1 after it show a mute and a
    // restore.
    engine::AudioListener::SetVolume(1);
    ASSERT_TRUE(d().Tap(ads::loader::kContinueButton));
    Settle();
    ASSERT_TRUE(Overlay().FullScreenShown());
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    CloseAd();
    EXPECT_FALSE(Overlay().FullScreenShown());
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(Requests(orchestration->interstitialInfoEntry->adUnitID), 2);  // reloaded after the close
    ASSERT_TRUE(d().StepUntil([&] { return d().CurrentScene() == shared::Scenes::kMainScene; }, 2));

    // A minute later, a duel to its end and New game.
    d().Advance(61);
    // The 61 seconds just clear the one-minute gap that the end of this test sees enforced.
    Settle();
    ASSERT_TRUE(Loaded(orchestration->interstitialInfo));
    engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
    d().Step();
    WinADuel();
    ASSERT_TRUE(d().Tap("DugmeRestartKraj"));
    Settle();
    // The new duel's scene is already current while the ad still covers it.
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kGamePlayScene);
    ASSERT_TRUE(Overlay().FullScreenShown());
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    // Taken while the ad is up, so the one extra request below can only follow from the close.
    const int endRequests = Requests(orchestration->interstitialInfo->adUnitID);
    CloseAd();
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(Requests(orchestration->interstitialInfo->adUnitID), endRequests + 1);

    // The second game over comes well within the minute: no ad.
    WinADuel();
    // The duel's ten answers take 6 seconds and its two waits at most 11, far less than a minute.
    // Clearing the log here ties the message found below to this press.
    log.Clear();
    ASSERT_TRUE(d().Tap("DugmeRestartKraj"));
    Settle();
    EXPECT_FALSE(Overlay().FullScreenShown());
    EXPECT_TRUE(log.Contains("nije proslo 60"));
}

TEST_F(AdSession, TheActivitysOwnAdCallsShowATestInterstitialOutsideThePacing) {
    ASSERT_TRUE(Open(shared::Scenes::kMainScene));
    for (const char* method : {"reklame2", "DrugeReklame"}) {
        // An arbitrary mark: finding it unchanged after the ad shows that these calls leave the
        // time of the last ad alone.
        ads::Komunikacija::vremeZadnjeReklame = 12.5f;
        app::DesktopHostCall(method, {""});
        Settle();
        ASSERT_TRUE(Overlay().FullScreenShown()) << method;
        EXPECT_TRUE(log.Contains(std::string("Android method ") + method + ": test interstitial shown"));
        CloseAd();
        EXPECT_FALSE(Overlay().FullScreenShown());
        EXPECT_EQ(ads::Komunikacija::vremeZadnjeReklame, 12.5f) << method;
    }
    // The value is static and outlives this test, so it is set to a minute before zero instead of
    // keeping the mark.
    ads::Komunikacija::vremeZadnjeReklame = -60;
}

TEST_F(AdSession, MoreGamesFromTheEntryScreenOpensTheDevelopersPage) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(Open(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap("DugmeViseIgara"));
    // The address is the one SetUp passed in the store settings.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/dev"});
    // The handler refers to the local list, so it is removed before that list goes.
    engine::Application::SetOpenUrlHandler(nullptr);
}

}  // namespace
