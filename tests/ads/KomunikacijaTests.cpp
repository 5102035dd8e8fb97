// The orchestration's rules on the scripted networks: the game-over switch
// and the 60-second pacing, native first and native after, placements of
// type None or disabled, the app-open rule after a pause, the sound after an
// ad, the first-entry marker, and the store pages.
#include <chrono>

#include "AdsOrchestrationFixture.h"
#include "common/Settings.h"
#include "engine/Engine.h"
#include "engine/input/LifecycleEvent.h"
#include "engine/storage/PreferenceStore.h"

using namespace ads_test;
using ads::AdType;
using ads::Komunikacija;

// Walks one placement through refusal by the switch, a real show and refusal by the clock. ads[1]
// belongs to the game-over placement, ads[0] to the start one.
TEST_F(AdsOrchestrationTest, GameOverAdsCanBeSwitchedOffAndAreAtMostOneAMinute) {
    StartAds();
    auto ads = FillInterstitials();
    showAdsOnGameOver = false;
    orchestration->PrikaziReklamu("gameOver");
    EXPECT_TRUE(log.Contains("zabranjene reklame na game over"));
    EXPECT_EQ(ads[1]->shows, 0);

    showAdsOnGameOver = true;
    orchestration->PrikaziReklamu("gameOver");
    d.Step();
    EXPECT_EQ(ads[1]->shows, 1);
    Open(*ads[1]);
    EXPECT_TRUE(log.Contains("prikazuje obican interstitial"));
    Close(*ads[1]);
    // Answers the reload that follows the close. With a fresh ad ready, the refusal below can come
    // from the pacing only and not from a missing ad.
    FillInterstitials();

    d.Advance(30);
    orchestration->PrikaziReklamu("gameOver");
    EXPECT_TRUE(log.Contains("nije proslo 60"));
    // The log of SDK calls still ends with the reload; a show would have put "show" after it.
    EXPECT_EQ(admob.log.calls.back(), "load");
}

TEST_F(AdsOrchestrationTest, TheFirstAdMayComeAtOnceAndEntryUsesTheStartPlacement) {
    StartAds();
    auto ads = FillInterstitials();
    orchestration->PrikaziReklamu("entry");
    // Checked without a frame in between: the entry ad goes to the network inside the call.
    EXPECT_EQ(ads[0]->shows, 1);
    EXPECT_EQ(ads[1]->shows, 0);
    EXPECT_EQ(orchestration->interstitialLocation, "entry");
}

TEST_F(AdsOrchestrationTest, NativeFirstWithNoNativeAdTriesTheNetworkAndStopsOnItsFailure) {
    start.nativeIsFirst = true;
    showInterstitialFirst = true;
    StartAds();  // nothing loaded: the show fails at once
    orchestration->PrikaziReklamu("gameOver");
    EXPECT_TRUE(log.Contains("Ad was not loaded, so we couldn't show it"));
    // Native had its turn first, so the network's failure ends the attempt. Falling back to native
    // again would print this line.
    EXPECT_FALSE(log.Contains("NIJE SPREMAN NATIVE INTERSTITIAL"));
    EXPECT_FALSE(log.Contains("SPREMAN NATIVE INTERSTITIAL -> PRIKAZI"));

    // Native after a failed network ad, when allowed, with none ready: two lines.
    start.nativeIsFirst = false;
    // No time passes between the two calls, yet this one gets through to the native fallback, so a
    // show that failed does not start the 60-second wait.
    orchestration->PrikaziReklamu("gameOver");
    EXPECT_TRUE(log.Contains("NIJE SPREMAN NATIVE INTERSTITIAL"));
}

TEST_F(AdsOrchestrationTest, AReadyNativeAdIsShownFirstAndStartsThePacingClock) {
    start.nativeIsFirst = true;
    engine::GameObject* screen = d.Engine().LongLived().CreateObject("NativeScreen");
    // The screen starts hidden, because switching it on is how a native ad is shown and what the
    // test looks for.
    screen->SetActive(false);
    orchestration->nativeInterstitialObject = screen;
    orchestration->unifiedNativeAdLoaded = true;
    d.Step();
    EXPECT_TRUE(orchestration->ProveriSpremnostNativeInterstitial());
    orchestration->PrikaziReklamu("entry");
    EXPECT_TRUE(screen->ActiveSelf());
    // A native ad is used up by its show: readiness drops at once and needs a newly loaded ad to
    // return.
    EXPECT_FALSE(orchestration->ProveriSpremnostNativeInterstitial());
    EXPECT_EQ(Komunikacija::lokacijaNativeInterstitial, "entry");
    EXPECT_GT(Komunikacija::vremeZadnjeReklame, -60.0f);
}

TEST_F(AdsOrchestrationTest, ANonePlacementIsNeverBuiltAndADisabledOneIsBuiltButNotLoaded) {
    // The placements are changed before StartAds, which builds the units from them. End becomes
    // None and gets no info at all; resume stays a real placement that is merely disabled, so it
    // has an info but sends no load.
    end.adType = AdType::None;
    resume.isEnabled = false;
    StartAds();
    EXPECT_FALSE(orchestration->interstitialInfo.has_value());
    orchestration->PrikaziReklamu("gameOver");
    EXPECT_TRUE(log.Contains("AdsManager, ShowAd gameAdInfo je null"));

    ASSERT_TRUE(orchestration->appOpenInfo.has_value());
    EXPECT_EQ(admob.appOpenLoads.size(), 0u);
    // Starts as true so that only a call with false can change it. The refusal is answered within
    // ShowAd, with no frame needed.
    bool answer = true;
    manager->ShowAd(&*orchestration->appOpenInfo, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

TEST_F(AdsOrchestrationTest, AnAppOpenAdIsAskedForOnlyAfterALongPauseAndWhenSwitchedOn) {
    StartAds();
    // Plays one pause of the given length and tells whether an app-open ad was asked for. Clearing
    // the log first keeps an earlier round from counting, and the final step lets the engine
    // handle the resume.
    auto askedAfterPause = [&](float seconds) {
        log.Clear();
        d.Backend().Push(engine::LifecycleEvent::Paused);
        d.Advance(seconds);
        d.Backend().Push(engine::LifecycleEvent::Resumed);
        d.Step();
        return log.Contains("AdsManager, ShowAd") || log.Contains("Ad was not loaded");
    };
    EXPECT_FALSE(askedAfterPause(70));
    showOpenAd = true;
    // With the switch on, 50 s is too short and 70 s long enough, so the limit lies between them.
    // The 70 s round before failed because of the switch alone.
    EXPECT_FALSE(askedAfterPause(50));
    EXPECT_TRUE(askedAfterPause(70));
}

TEST_F(AdsOrchestrationTest, TheSoundStaysOffAfterAnAdWhenItWasNotAtFullVolume) {
    // From 1.0 the sound goes to 0 and back to 1.0. From 0.5 it goes to 0 and stays there, so a
    // partial volume is not restored; from 0 nothing changes.
    for (float before : {1.0f, 0.5f, 0.0f}) {
        engine::AudioListener::SetVolume(before);
        orchestration->ReklamaPrikazana(std::string());
        EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
        orchestration->ReklamaSklonjena(std::string());
        EXPECT_EQ(engine::AudioListener::Volume(), before == 1.0f ? 1.0f : 0.0f) << before;
    }
}

TEST_F(AdsOrchestrationTest, TheFirstEntryIsStoredPackedAndTheNextDayMarkedOnce) {
    using namespace std::chrono;
    auto& prefs = engine::PreferenceStore::Current();
    const std::string packed = prefs.GetString(Komunikacija::kFirstEntryTimeKey);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(packed[0], '-');  // the local-time flag is the sign bit
    auto first = Komunikacija::UnpackLocalDate(packed);
    ASSERT_TRUE(first.has_value());
    EXPECT_LT(std::chrono::abs(duration_cast<seconds>(*first - system_clock::now())).count(), 5);

    struct Case {
        int days;
        bool marked;
    };
    for (auto c : {Case{0, false}, Case{1, true}, Case{99, true}, Case{100, false}}) {
        // Each case must start without the marker, or the one left by an earlier case would make
        // day 100 look marked.
        prefs.DeleteKey(Komunikacija::kNextDayEnterLogKey);
        auto* object = d.Engine().LongLived().CreateObject("Later");
        // Without this the new component would find the first one registered and destroy itself,
        // as the next test shows.
        Komunikacija::instance = nullptr;
        auto* later = object->AddComponent<Komunikacija>();
        // The extra minute puts the clock safely past the whole day: 1 day gives 24 h 1 min and
        // counts as one day, 0 days gives one minute and counts as none. The marker is set from 1
        // to 99 days. The clock must be replaced before the first step, which reads it.
        later->services.now = [&] { return *first + hours(24 * c.days) + minutes(1); };
        d.Step();
        EXPECT_EQ(prefs.HasKey(Komunikacija::kNextDayEnterLogKey), c.marked) << c.days;
        // Later entries must leave the first time as it was, since the days are counted from it.
        EXPECT_EQ(prefs.GetString(Komunikacija::kFirstEntryTimeKey), packed);
        engine::GameObject::Destroy(object);
        d.Step();
    }
    EXPECT_FALSE(Komunikacija::UnpackLocalDate("not a date").has_value());
}

TEST_F(AdsOrchestrationTest, ASecondOrchestrationDestroysItself) {
    // The twin gets the same name on purpose, so the lookup by name below would be ambiguous if
    // both objects survived.
    auto* twin = d.Engine().LongLived().CreateObject("Komunikacija");
    twin->AddComponent<Komunikacija>();
    d.Step();
    EXPECT_EQ(Komunikacija::instance, orchestration);
    EXPECT_EQ(engine::GameObject::Find("Komunikacija"), orchestration->GetGameObject());
}

TEST_F(AdsOrchestrationTest, TheStoreAndRatingCallsGoWhereTheSettingsSay) {
    common::Settings::Set({{"store",
                            {{"storePageUrl", "https://store.example/details?id=game"},
                             {"moreGamesUrl", "https://store.example/developer?id=studio"}}}});
    auto* object = engine::GameObject::Find("Komunikacija");
    object->SendMessage("MoreGames");
    object->SendMessage("OpenGamePage");
    // A message carries the number 0 where the direct call passes a bool; it arrives as false,
    // which makes it the first entry in rateRequests.
    object->SendMessage("RateTheGame", 0);
    orchestration->RateTheGame(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/developer?id=studio",
                                                "https://store.example/details?id=game"}));
    EXPECT_EQ(rateRequests, (std::vector<bool>{false, true}));
    EXPECT_EQ(log.Count("RATE THE GAME"), 2);
    EXPECT_TRUE(log.Contains("OPEN GAME PAGE"));
    // The settings are shared by the whole process, so they are emptied again to keep these
    // addresses out of later tests.
    common::Settings::Set(nlohmann::json::object());
}

TEST_F(AdsOrchestrationTest, TheTallScreenFlagFollowsTheWindowShape) {
    // The fixture's default window; the flag is height / width above 1.8.
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // For example 1080 x 2340 gives 2.17 and sets the flag, 1080 x 1920 gives 1.78 and does not.
    // The casts matter: in whole numbers both ratios would lose their fraction.
    EXPECT_EQ(Komunikacija::isIphoneX, ratio > 1.8f);
    EXPECT_TRUE(Komunikacija::pozvaoNaPocetku);
}

// The calls scene buttons and messages may make that do nothing: called
// directly or sent by name, they show no ad and leave no warning.
TEST_F(AdsOrchestrationTest, TheInertEntryPointsShowNothingCalledOrSentByName) {
    StartAds();
    // Both ads are loaded and ready, so zero shows below means that the calls did nothing, not
    // that there was nothing to show.
    auto ads = FillInterstitials();
    orchestration->ChoosePicture();
    orchestration->ShowInterstitial();
    orchestration->NativeAwake();
    orchestration->RemoveListeners();
    for (const char* name :
         {"face", "postAch", "ChoosePicture", "ShowInterstitial", "NativeAwake", "RemoveListeners"})
        orchestration->GetGameObject()->SendMessage(name);
    d.Step();
    EXPECT_EQ(ads[0]->shows, 0);
    EXPECT_EQ(ads[1]->shows, 0);
    // A name without a matching handler would be logged this way, so these entry points must stay
    // registered even though they do nothing.
    EXPECT_FALSE(log.Contains("has no receiver"));
}
