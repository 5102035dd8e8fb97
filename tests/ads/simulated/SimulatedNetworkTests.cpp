// Every unit on the desktop's simulated networks: loads answered off the main
// thread, the test ad covering the game until the player closes it, banners
// as strips, failures with readable reasons, and the request log.
#include <filesystem>

#include "SimulatedNetworkFixture.h"
#include "ads/AdUnitFactory.h"
#include "engine/time/Time.h"

using namespace ads_test;
using ads::AdType;

namespace {
// Drives whole ad units through the simulated networks and the overlay on a headless engine.
// MakeUnit wires a unit to the fixture's networks, LoadAd and ShowAd start work, and Settle
// alternates between waiting for the network and stepping the engine until the answers are in.
// Results are read from the unit's state, the states recorded by the fixture, the overlay's
// geometry, the request log and the captured logs. Two derived fixtures change only the settings,
// to force loads or shows to fail.
std::shared_ptr<ads::BaseAd> MakeUnit(AdType type, const std::string& id, ads::AdNetworks& n) {
    return ads::MakeAdUnit(ads::GameAdInfo(id, type, 0), n);
}

/// A component that counts its frames and hooks, to see whether the scene stands still.
struct SceneWatcher : engine::Component {
    int updates = 0;
    std::vector<std::string> hooks;
    void Update() override { ++updates; }
    // Pause and focus calls go into one list, so their order relative to each other can be checked
    // too.
    void OnApplicationPause(bool p) override { hooks.push_back(p ? "paused" : "resumed"); }
    void OnApplicationFocus(bool f) override { hooks.push_back(f ? "focused" : "unfocused"); }
};
}  // namespace

TEST_F(SimulatedNetworkTest, EveryFullScreenUnitLoadsShowsClosesAndIsDestroyed) {
    // One watcher serves all five ad types, so its counts and hooks add up over the whole loop.
    auto* watcher = d.Engine().LongLived().CreateObject("Watcher")->AddComponent<SceneWatcher>();
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo, AdType::AppOpenAd,
                        AdType::YandexInterstitial, AdType::YandexRewardedVideo}) {
        SCOPED_TRACE(ads::AdTypeName(type));
        auto unit = MakeUnit(type, "ca-app-pub-0000000000000000/1000000001", nets.Networks());
        unit->LoadAd();
        Settle();
        // TakeStates also empties the record, so the next call returns only what the show and the
        // close produced.
        EXPECT_EQ(TakeStates(), (std::vector{AdState::InProcessOfLoading, AdState::Loaded}));

        std::vector<bool> answers;
        // A list rather than a flag, so a callback that ran twice would show up as a second entry.
        unit->ShowAd([&](bool ok) { answers.push_back(ok); });
        Settle();
        ASSERT_TRUE(nets.Overlay().FullScreenShown());
        EXPECT_TRUE(d.Engine().GameCovered());
        EXPECT_EQ(answers, std::vector{true});
        EXPECT_EQ(unit->CurrentState(), AdState::PresentedToUser);

        // Covered: the scene stands still and its clock does not move.
        int updates = watcher->updates;
        // Both readings are taken once the ad already covers the game; the frames run from here on
        // must change neither.
        float sceneTime = engine::Time::TimeSinceStart();
        bool rewarded = type == AdType::RewardedVideo || type == AdType::YandexRewardedVideo;
        if (rewarded) {
            EXPECT_FALSE(nets.Overlay().CloseButtonPoint()) << "no close button during the count-down";
            // The fixture sets a count-down of 2 seconds, so 2.1 takes it just past its end.
            d.Advance(2.1f);
            nets.Network().WaitIdle();
        }
        d.Step(3);
        EXPECT_EQ(watcher->updates, updates);
        // Exact equality is meant: under a cover the scene clock may not move even by one frame.
        EXPECT_EQ(engine::Time::TimeSinceStart(), sceneTime);

        auto close = nets.Overlay().CloseButtonPoint();
        ASSERT_TRUE(close);
        d.TapAt(*close);
        Settle();
        EXPECT_FALSE(nets.Overlay().FullScreenShown());
        EXPECT_FALSE(d.Engine().GameCovered());
        // The frames run by Settle after the tap reach the scene again.
        EXPECT_GT(watcher->updates, updates);
        auto seen = TakeStates();
        ASSERT_FALSE(seen.empty());
        // Only the first and last states are fixed, which leaves room for others in between.
        EXPECT_EQ(seen.front(), AdState::PresentedToUser);
        EXPECT_EQ(seen.back(), AdState::Closed);

        unit->DestroyAd();
        EXPECT_EQ(unit->CurrentState(), AdState::Destroyed);
        // Throws away the state reported by the destroy; otherwise it would lead the list compared
        // after the next type's load.
        TakeStates();
    }
    // The fixture leaves the start of loading and the destroy out of this flag, since those may
    // come from the main thread.
    EXPECT_TRUE(eventsOffMain);
    // The platform's lifecycle, once per ad: paused and unfocused, then resumed and focused.
    ASSERT_GE(watcher->hooks.size(), 4u);
    EXPECT_EQ(std::vector(watcher->hooks.begin(), watcher->hooks.begin() + 4),
              (std::vector<std::string>{"paused", "unfocused", "resumed", "focused"}));
    // Five ads with four hooks each make 20; a repeated or missing pause or focus call would
    // change the total.
    EXPECT_EQ(watcher->hooks.size(), 20u);
}

TEST_F(SimulatedNetworkTest, ARewardedAdPaysAndRewardsBeforeItCanBeClosed) {
    int rewards = 0;
    std::vector<std::string> adapters;
    manager.userReceivedReward += [&](const ads::GameAdInfo&) { ++rewards; };
    manager.adPaidEvent += [&](const ads::GameAdInfo&, const ads::sdk::AdValue& v, const std::string& a) {
        // Micros are millionths of the currency unit, so 1500 is 0.0015 dollars.
        EXPECT_EQ(v.valueMicros, 1500);
        EXPECT_EQ(v.currencyCode, "USD");
        adapters.push_back(a);
    };
    auto unit = MakeUnit(AdType::RewardedVideo, "ca-app-pub-0000000000000000/1000000003", nets.Networks());
    unit->LoadAd();
    Settle();
    unit->ShowAd({});
    Settle();
    EXPECT_EQ(adapters, std::vector<std::string>{"com.google.ads.mediation.admob.AdMobAdapter"});
    EXPECT_EQ(nets.Overlay().CountdownShown(), 2);
    // The payment has already been reported here, while the reward still waits for the count-down
    // to run out.
    EXPECT_EQ(rewards, 0);
    d.Advance(2.1f);
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(nets.Overlay().CloseButtonPoint());
    // The back key closes an ad that may be closed.
    d.PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(unit->CurrentState(), AdState::Closed);
}

TEST_F(SimulatedNetworkTest, ABannerIsAHiddenStripUntilShownAndTakesTheTapsOnIt) {
    auto unit = MakeUnit(AdType::RegularBanner, "ca-app-pub-0000000000000000/1000000005", nets.Networks());
    unit->LoadAd();
    Settle();
    EXPECT_TRUE(unit->IsAdLoaded());
    // The overlay numbers its banners from 1 in the order they are added, and loading alone has
    // already added this one.
    EXPECT_FALSE(nets.Overlay().BannerRect(1)) << "hidden until shown";
    bool answered = false;
    unit->ShowAd([&](bool ok) { answered = ok; });
    Settle();
    EXPECT_TRUE(answered);
    auto strip = nets.Overlay().BannerRect(1);
    ASSERT_TRUE(strip);
    // 320 x 50 points at 1.35 pixels a point, centred at the bottom.
    EXPECT_FLOAT_EQ(strip->w, 432);
    EXPECT_FLOAT_EQ(strip->h, 67.5f);
    // Screen y grows upwards, so 0 is the bottom edge.
    EXPECT_FLOAT_EQ(strip->y, 0);
    EXPECT_FALSE(d.Engine().GameCovered());
    d.TapAt(strip->Centre());
    EXPECT_FALSE(d.Engine().GetInput().PointerDown());

    // Casting to a reference throws if the unit lacks this interface, so a wrong unit type fails
    // the test instead of giving a null pointer.
    dynamic_cast<ads::AdaptiveBannerInterface&>(*unit).HideAdImplementation();
    Settle();
    EXPECT_FALSE(nets.Overlay().BannerRect(1));
    // Hiding removes only the strip; the loaded ad is kept until DestroyAd.
    EXPECT_TRUE(unit->IsAdLoaded());
    unit->DestroyAd();
    Settle();
    EXPECT_FALSE(nets.Overlay().BannerRect(1));

    auto adaptive =
        MakeUnit(AdType::AdaptiveBanner, "ca-app-pub-0000000000000000/1000000006", nets.Networks());
    adaptive->LoadAd();
    Settle();
    adaptive->ShowAd({});
    Settle();
    // The second banner gets number 2 although the first is destroyed: numbers are not used again.
    auto wide = nets.Overlay().BannerRect(2);
    ASSERT_TRUE(wide);
    // The adaptive banner fills the whole 540 pixel width, where the regular one took 432.
    EXPECT_FLOAT_EQ(wide->w, 540);
}

TEST_F(SimulatedNetworkTest, EveryRequestIsLoggedWithTheConfigurationInForce) {
    // The log is there from the start, empty until the first request.
    EXPECT_TRUE(std::filesystem::is_regular_file(nets.Network().RequestLogPath()));
    EXPECT_TRUE(RequestLog().empty());
    ads::sdk::RequestConfiguration child;
    child.tagForChildDirectedTreatment = true;
    child.maxAdContentRating = ads::sdk::MaxAdContentRating::PG;
    nets.AdMob().SetRequestConfiguration(child);
    auto inter = MakeUnit(AdType::Interstitial, "ca-app-pub-0000000000000000/1000000001", nets.Networks());
    inter->LoadAd();
    // Reset straight after LoadAd, with no Settle between. The first log line must still show the
    // child settings, so a request has to take its configuration when it is made and not when the
    // network gets to it.
    nets.AdMob().SetRequestConfiguration({});
    auto banner = MakeUnit(AdType::RegularBanner, "ca-app-pub-0000000000000000/1000000005", nets.Networks());
    banner->LoadAd();
    nets.Yandex().SetUserConsent(true);
    auto yandex = MakeUnit(AdType::YandexInterstitial, "R-M-000000-1", nets.Networks());
    yandex->LoadAd();
    Settle();

    auto lines = RequestLog();
    // An assertion, because the lines are indexed below; they stand in the order of the three
    // LoadAd calls.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["network"], "AdMob");
    EXPECT_EQ(lines[0]["type"], "Interstitial");
    EXPECT_EQ(lines[0]["adUnitId"], "ca-app-pub-0000000000000000/1000000001");
    EXPECT_EQ(lines[0]["tagForChildDirectedTreatment"], true);
    EXPECT_EQ(lines[0]["maxAdContentRating"], "PG");
    EXPECT_EQ(lines[1]["type"], "Banner");
    // On a json value that is not const, operator[] gives null for a missing key as well, so this
    // accepts a field written as null or left out.
    EXPECT_TRUE(lines[1]["tagForChildDirectedTreatment"].is_null());
    EXPECT_TRUE(lines[1]["maxAdContentRating"].is_null());
    EXPECT_EQ(lines[2]["network"], "Yandex");
    EXPECT_EQ(lines[2]["userConsent"], true);
}

TEST_F(SimulatedNetworkTest, AnEmptyAdUnitIdFailsToLoadWithAReadableReason) {
    auto unit = MakeUnit(AdType::AppOpenAd, "", nets.Networks());
    unit->LoadAd();
    Settle();
    // A failed load puts the unit back to NotLoaded, and the reason is found in the log.
    EXPECT_EQ(unit->CurrentState(), AdState::NotLoaded);
    EXPECT_TRUE(d.Logs().Contains("the ad unit ID is empty"));
}

class EmptyNetworkTest : public SimulatedNetworkTest {
protected:
    // With a fill rate of 0 no request gets an ad, whatever the seed.
    EmptyNetworkTest() : SimulatedNetworkTest(InstantNetwork(0)) {}
};

TEST_F(EmptyNetworkTest, WithoutFillEveryLoadEndsNotLoaded) {
    for (AdType type : {AdType::Interstitial, AdType::RegularBanner, AdType::YandexRewardedVideo}) {
        auto unit = MakeUnit(type, "unit", nets.Networks());
        unit->LoadAd();
        Settle();
        EXPECT_EQ(unit->CurrentState(), AdState::NotLoaded) << ads::AdTypeName(type);
    }
    // One failure line for each of the three types tried.
    EXPECT_EQ(d.Logs().Count("failed: "), 3);
}

class FailingShowTest : public SimulatedNetworkTest {
protected:
    // Static, because it is called for the base class argument, before this object's own part is
    // constructed.
    static ads::sdk::SimulatedNetworkSettings Failing() {
        auto s = InstantNetwork();
        // The fill rate stays at 1, so loads succeed and the failure comes only at the show.
        s.showFailureRate = 1;
        return s;
    }
    FailingShowTest() : SimulatedNetworkTest(Failing()) {}
};

TEST_F(FailingShowTest, AFailedShowClosesTheUnitAndAnswersFalseWithoutCoveringTheGame) {
    auto unit = MakeUnit(AdType::Interstitial, "unit", nets.Networks());
    unit->LoadAd();
    Settle();
    std::vector<bool> answers;
    unit->ShowAd([&](bool ok) { answers.push_back(ok); });
    Settle();
    EXPECT_EQ(answers, std::vector{false});
    // A failed show ends in Closed, like an ad the player closed, and not in NotLoaded as a failed
    // load does.
    EXPECT_EQ(unit->CurrentState(), AdState::Closed);
    EXPECT_FALSE(d.Engine().GameCovered());
}

// At exit the network thread stops before the SDKs, the ad units and the
// program's statics go: after Stop no job runs, queued or new, and the SDK
// objects can still be asked for loads without anything answering.
TEST_F(SimulatedNetworkTest, AStoppedNetworkAnswersNothingMore) {
    bool early = false, late = false;
    // The long delay makes sure the job is still queued when Stop is called.
    nets.Network().After(60, [&] { early = true; });
    nets.Network().Stop();
    nets.Network().After(0, [&] { late = true; });
    bool loaded = false;
    nets.AdMob().LoadInterstitialAd("ca-app-pub-3940256099942544/1033173712", {},
                                    [&](auto, auto) { loaded = true; });
    // Has to return although queued jobs were dropped. The callbacks refer to locals of this test,
    // so none may run after it ends.
    nets.Network().WaitIdle();
    EXPECT_FALSE(early);
    EXPECT_FALSE(late);
    EXPECT_FALSE(loaded);
    nets.Network().Stop();  // a second stop (the owner's) is harmless
}
