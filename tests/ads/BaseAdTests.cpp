// The units' state rules on a scripted network whose callbacks arrive on
// other threads: expiry, reloading after a close, the interstitial pacing,
// banners, revenue and the show answers.
#include "AdUnitFixture.h"
#include "ads/AppOpenAdObject.h"
#include "ads/BannerAdObject.h"
#include "ads/InterstitialAdObject.h"
#include "ads/InterstitialAdObjectYandex.h"
#include "ads/RewardedVideoAdObject.h"
#include "ads/RewardedVideoAdObjectYandex.h"

using namespace ads_test;
using ads::AdType;

// Brackets the one-hour limit from both sides: at 3599 s a second LoadAd is a no-op, at 3601 s it
// destroys the ad and requests another. The state list shows Destroyed where one might look for
// Expired.
TEST_F(AdUnitTest, AFreshLoadedAdIsKeptAndAnHourOldOneIsReplacedWithoutAnExpiredEvent) {
    auto unit = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    unit->LoadAd();
    auto first = LoadInterstitial();
    EXPECT_EQ(TakeStates(), (std::vector{AdState::InProcessOfLoading, AdState::Loaded}));

    d.Engine().Step(3599);
    unit->LoadAd();
    EXPECT_EQ(admob.interstitialLoads.size(), 1u);
    EXPECT_TRUE(unit->IsAdLoaded());
    EXPECT_TRUE(TakeStates().empty());

    // 3599 + 2 = 3601 s since the ad was loaded, just past the hour.
    d.Engine().Step(2);
    unit->LoadAd();
    EXPECT_EQ(TakeStates(), (std::vector{AdState::Destroyed, AdState::InProcessOfLoading}));
    EXPECT_EQ(first->destroys, 1);
    ASSERT_EQ(admob.interstitialLoads.size(), 2u);

    // The check alone turns a stale ad into Expired, silently.
    LoadInterstitial();
    // Empties the recorded states, so that the last check of this test covers CheckAdExpiration
    // alone.
    TakeStates();
    d.Engine().Step(3601);
    // Expiry is not noticed by time passing alone in this test: the call compares the ad's age and
    // changes the state, and listeners hear nothing of it.
    unit->CheckAdExpiration();
    EXPECT_EQ(unit->CurrentState(), AdState::Expired);
    EXPECT_FALSE(unit->IsAdLoaded());
    EXPECT_TRUE(TakeStates().empty());
}

TEST_F(AdUnitTest, LoadingAClosedUnitDestroysTheOldAdBeforeRequestingANewOne) {
    auto unit = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    unit->LoadAd();
    auto ad = LoadInterstitial();
    unit->ShowAd(Answer());
    OnNetworkThread([&] { ad->onAdFullScreenContentOpened.Raise(); });
    OnNetworkThread([&] { ad->onAdFullScreenContentClosed.Raise(); });
    EXPECT_EQ(unit->CurrentState(), AdState::Closed);
    // Drops the earlier load and show from the log, so the comparison below sees the reload alone
    // and in order: the old ad has to be released before its replacement is requested.
    admob.log.calls.clear();
    TakeStates();

    unit->LoadAd();
    EXPECT_EQ(admob.log.calls, (std::vector<std::string>{"destroy", "load"}));
    EXPECT_EQ(TakeStates(), (std::vector{AdState::Destroyed, AdState::InProcessOfLoading}));
}

TEST_F(AdUnitTest, ShowAnswersComeOnTheMainThreadAtTheNextFrame) {
    auto unit = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    unit->LoadAd();
    auto ad = LoadInterstitial();
    unit->ShowAd(Answer());
    OnNetworkThread([&] { ad->onAdFullScreenContentOpened.Raise(); });
    // The state has already changed on the network thread, while the answer waits in the executor
    // until a frame runs it. Callers may therefore see PresentedToUser before their callback.
    EXPECT_EQ(unit->CurrentState(), AdState::PresentedToUser);
    EXPECT_TRUE(answers.empty());
    d.Step();
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_TRUE(answersOnMain);

    // A failed show closes the unit and answers false.
    unit->LoadAd();
    auto second = LoadInterstitial();
    d.Engine().Step(1);
    unit->ShowAd(Answer());
    OnNetworkThread([&] { second->onAdFullScreenContentFailed.Raise(AdError{1, "test", "no show"}); });
    EXPECT_EQ(unit->CurrentState(), AdState::Closed);
    // The failed show takes the same route as the successful one: Closed at once, the answer a
    // frame later.
    d.Step();
    EXPECT_EQ(answers, (std::vector{true, false}));
}

// Both interstitial units: the first show passes at once because the last show
// counts as 1000 s ago; a second one within the interval is refused unanswered.
TEST_F(AdUnitTest, InterstitialsPassTheirFirstShowAndRefuseASecondWithinTheInterval) {
    for (bool yandexUnit : {false, true}) {
        SCOPED_TRACE(yandexUnit ? "Yandex" : "AdMob");
        answers.clear();
        std::shared_ptr<ads::BaseAd> unit;
        // These hide the two networks' different event names, so the timeline after the branch is
        // written once and holds both units to the same rule.
        std::function<void()> open, close;
        std::function<int()> shows;
        if (yandexUnit) {
            unit = Make<ads::InterstitialAdObjectYandex>(AdType::YandexInterstitial, 60);
            unit->LoadAd();
            // The Yandex ad object is created during LoadAd and reports through its own events, so
            // it can be fetched before the load has been answered.
            auto ad = yandex.interstitials.back();
            OnNetworkThread([&] { ad->onInterstitialLoaded.Raise(); });
            open = [ad] { ad->onInterstitialShown.Raise(); };
            close = [ad] { ad->onInterstitialDismissed.Raise(); };
            shows = [ad] { return ad->shows.load(); };
        } else {
            unit = Make<ads::InterstitialAdObject>(AdType::Interstitial, 60);
            unit->LoadAd();
            auto ad = LoadInterstitial();
            open = [ad] { ad->onAdFullScreenContentOpened.Raise(); };
            close = [ad] { ad->onAdFullScreenContentClosed.Raise(); };
            shows = [ad] { return ad->shows.load(); };
        }
        unit->ShowAd(Answer());
        EXPECT_EQ(shows(), 1);
        OnNetworkThread(open);
        d.Engine().Step(30);
        OnNetworkThread(close);
        // The ad opened at 0 s and closed at 30 s, so this is 89 s after the opening but 59 s
        // after the close. The refusal below proves that the interval counts from the close.
        d.Engine().Step(59);
        d.Logs().Clear();
        unit->ShowAd(Answer());
        EXPECT_EQ(shows(), 1);
        EXPECT_TRUE(d.Logs().Contains("Ad wont show, timeBetweenAds is less than: 60"));
        d.Step(5);
        // Still the single answer of the first show. Five frames pass to make sure that a late
        // answer for the refused one would be seen.
        EXPECT_EQ(answers, std::vector{true});
        // 59 + 2 is at least 61 s since the close, past the interval of 60. No reload came in
        // between, so the same ad object counts its second show.
        d.Engine().Step(2);
        unit->ShowAd(Answer());
        EXPECT_EQ(shows(), 2);
    }
}

TEST_F(AdUnitTest, ABannerAnswersTrueAtTheNextFrameAndStaysLoadedWhileShownOrHidden) {
    auto unit = Make<ads::BannerAdObject>(AdType::AdaptiveBanner);
    unit->LoadAd();
    ASSERT_EQ(admob.banners.size(), 1u);
    auto view = admob.banners.back();
    EXPECT_TRUE(view->size.adaptive);
    EXPECT_EQ(view->size.width, AdSize::FullWidth);
    EXPECT_FALSE(view->visible) << "a loading banner is hidden at once";
    OnNetworkThread([&] { view->onBannerAdLoaded.Raise(); });
    EXPECT_TRUE(unit->IsAdLoaded());

    // A banner has no opened event to wait for, so the answer is queued by the show itself and
    // still arrives a frame later, never inside the call.
    unit->ShowAd(Answer());
    EXPECT_TRUE(view->visible);
    EXPECT_TRUE(answers.empty());
    d.Step();
    EXPECT_EQ(answers, std::vector{true});
    // Showing does not move a banner to PresentedToUser. Code that needs to know whether it is on
    // screen can't learn that from the state.
    EXPECT_EQ(unit->CurrentState(), AdState::Loaded);
    // The cast is to a reference, so a unit that lacks the interface throws std::bad_cast and
    // fails the test instead of being skipped.
    dynamic_cast<ads::AdaptiveBannerInterface&>(*unit).HideAdImplementation();
    EXPECT_FALSE(view->visible);
    EXPECT_EQ(unit->CurrentState(), AdState::Loaded);

    auto standard = Make<ads::BannerAdObject>(AdType::RegularBanner, 0, "unit-2");
    standard->LoadAd();
    EXPECT_EQ(admob.banners.back()->size, AdSize::Banner());
}

TEST_F(AdUnitTest, PaidImpressionsCarryTheAdapterKnownAtPaymentAndRewardsReachTheManager) {
    auto unit = Make<ads::RewardedVideoAdObject>(AdType::RewardedVideo);
    unit->LoadAd();
    auto ad = std::make_shared<ScriptedRewarded>(admob.log);
    ad->info = ResponseInfo{"r", "com.example.LoadTimeAdapter"};
    // Copied out of the list, because a further load would grow the vector and could leave a
    // reference to its last element dangling.
    auto done = admob.rewardedLoads.back().done;
    OnNetworkThread([&] { done(ad, std::nullopt); });
    unit->ShowAd(Answer());
    // Show stores this function. Calling it empty would throw on the network thread and end the
    // whole test program, so the test stops here instead.
    ASSERT_TRUE(ad->onReward);
    // Changed after the load on purpose: a unit that remembered the adapter from loading would
    // report LoadTimeAdapter for the payment.
    ad->info = ResponseInfo{"r", "com.example.PaidAdapter"};
    OnNetworkThread([&] {
        ad->onAdFullScreenContentOpened.Raise();
        ad->onAdPaid.Raise(AdValue{1234567, "USD", PrecisionType::Precise});
        ad->onReward(Reward{"coins", 5});
    });
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].valueMicros, 1234567);
    EXPECT_EQ(paid[0].adapter, "com.example.PaidAdapter");
    EXPECT_EQ(unit->mediationAdapterClassName.Get(), "com.example.PaidAdapter");
    // Checked before the next step, because the reward reaches the manager straight from the
    // network thread; the show answer below needs a frame.
    EXPECT_EQ(rewards, 1);
    d.Step();
    EXPECT_EQ(answers, std::vector{true});

    // A rewarded ad the network will not show again: nothing happens, no answer.
    ad->canShow = false;
    answers.clear();
    unit->ShowAd(Answer());
    d.Step(3);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdUnitTest, YandexUnitsGoThroughAFullShowWithoutReportingRevenue) {
    auto inter = Make<ads::InterstitialAdObjectYandex>(AdType::YandexInterstitial);
    auto rewarded = Make<ads::RewardedVideoAdObjectYandex>(AdType::YandexRewardedVideo, 0, "unit-2");
    inter->LoadAd();
    rewarded->LoadAd();
    auto i = yandex.interstitials.back();
    auto r = yandex.rewarded.back();
    EXPECT_EQ(i->loads, 1);
    EXPECT_EQ(r->loads, 1);
    OnNetworkThread([&] {
        i->onInterstitialLoaded.Raise();
        r->onRewardedAdLoaded.Raise();
    });
    inter->ShowAd(Answer());
    rewarded->ShowAd(Answer());
    OnNetworkThread([&] {
        i->onInterstitialShown.Raise();
        r->onRewardedAdShown.Raise();
        r->onRewarded.Raise(Reward{"coins", 1});
        i->onInterstitialDismissed.Raise();
        r->onRewardedAdDismissed.Raise();
        // The rewarded unit does not listen to failed shows.
        r->onRewardedAdFailedToShow.Raise(YandexAdFailure{"late"});
    });
    // One frame delivers both answers. Had the late failure been heard, a third answer, false,
    // would stand in the list.
    d.Step();
    EXPECT_EQ(answers, (std::vector{true, true}));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(inter->CurrentState(), AdState::Closed);
    EXPECT_EQ(rewarded->CurrentState(), AdState::Closed);
    // Closing does not release the ad: the unit still holds it, and this explicit call destroys it
    // exactly once.
    inter->DestroyAd();
    EXPECT_EQ(i->destroys, 1);
}

TEST_F(AdUnitTest, AnAppOpenLoadWithNeitherAdNorErrorLeavesTheUnitLoadingForGood) {
    auto unit = Make<ads::AppOpenAdObject>(AdType::AppOpenAd);
    unit->LoadAd();
    auto done = admob.appOpenLoads.back().done;
    OnNetworkThread([&] { done(nullptr, std::nullopt); });
    EXPECT_TRUE(
        d.Logs().Contains("Unexpected error: App open ad load event fired with  null ad and null error."));
    EXPECT_EQ(unit->CurrentState(), AdState::InProcessOfLoading);
    // A unit that is still loading ignores LoadAd, so the request count stays at 1 and no retry
    // can bring it out of this state.
    unit->LoadAd();
    EXPECT_EQ(admob.appOpenLoads.size(), 1u);
}

TEST_F(AdUnitTest, AnAppOpenAdSubscribesWhenShownAndReportsItsAdapterWhenPaid) {
    auto unit = Make<ads::AppOpenAdObject>(AdType::AppOpenAd);
    unit->LoadAd();
    auto done = admob.appOpenLoads.back().done;
    // A load that ends with an error puts the unit back to NotLoaded, which lets the second LoadAd
    // below send a new request.
    OnNetworkThread([&] { done(nullptr, AdError{3, "test", "No fill."}); });
    EXPECT_TRUE(d.Logs().Contains("App open ad failed to load an ad with error : Code: 3"));
    EXPECT_EQ(unit->CurrentState(), AdState::NotLoaded);

    unit->LoadAd();
    auto ad = std::make_shared<ScriptedAppOpen>(admob.log);
    ad->info = ResponseInfo{"id-7", "com.example.AppOpenAdapter"};
    done = admob.appOpenLoads.back().done;
    OnNetworkThread([&] { done(ad, std::nullopt); });
    EXPECT_TRUE(d.Logs().Contains("App open ad loaded with response : "));
    // No handler is attached after loading; they are added by ShowAd. An event raised between the
    // two would reach nobody.
    EXPECT_EQ(ad->onAdFullScreenContentOpened.HandlerCount(), 0u);
    unit->ShowAd(Answer());
    EXPECT_EQ(ad->shows, 1);
    OnNetworkThread([&] {
        ad->onAdFullScreenContentOpened.Raise();
        ad->onAdPaid.Raise(AdValue{10, "EUR", PrecisionType::Estimated});
        ad->onAdFullScreenContentClosed.Raise();
    });
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].adapter, "com.example.AppOpenAdapter");
    EXPECT_EQ(unit->CurrentState(), AdState::Closed);
}

TEST_F(AdUnitTest, ShowsOnDestroyedUnitsAndSecondDestroysAreLoggedAndHarmless) {
    auto inter = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    auto banner = Make<ads::BannerAdObject>(AdType::RegularBanner, 0, "unit-2");
    auto rewarded = Make<ads::RewardedVideoAdObjectYandex>(AdType::YandexRewardedVideo, 0, "unit-3");
    // Raw pointers bring the three unit types into one list; the shared pointers above keep the
    // units alive for the whole loop.
    for (ads::BaseAd* unit : std::vector<ads::BaseAd*>{inter.get(), banner.get(), rewarded.get()}) {
        unit->LoadAd();
        unit->DestroyAd();
        // The first destroy may log as well, so the log is cleared to tie the message to the
        // second one.
        d.Logs().Clear();
        unit->DestroyAd();
        EXPECT_TRUE(d.Logs().Contains("No network ad to destroy in "));
        unit->ShowAd(Answer());
        EXPECT_TRUE(d.Logs().Contains("No network ad to show in "));
        EXPECT_EQ(unit->CurrentState(), AdState::Destroyed);
    }
    d.Step(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdUnitTest, ACallbackForAUnitThatIsGoneDoesNothing) {
    auto unit = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    unit->LoadAd();
    auto done = admob.interstitialLoads.back().done;
    // Releases the test's only handle on the unit. If the completion kept the unit alive, the
    // answer below would add Loaded to the recorded states; the single entry also shows that going
    // away raises no Destroyed event.
    unit.reset();
    OnNetworkThread([&] { done(std::make_shared<ScriptedInterstitial>(admob.log), std::nullopt); });
    EXPECT_EQ(TakeStates(), std::vector{AdState::InProcessOfLoading});
}
