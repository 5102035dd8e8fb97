// The three AdMob full-screen units side by side (interstitial, rewarded,
// app open): the same load, show, paid, close, failed-show and destroy path
// gives the same states, events and answers, and each keeps its own log
// lines and the ad unit ID it asks the network for.
#include <memory>
#include <vector>

#include "AdUnitFixture.h"
#include "ads/AppOpenAdObject.h"
#include "ads/InterstitialAdObject.h"
#include "ads/RewardedVideoAdObject.h"

using namespace ads_test;
using ads::AdType;

namespace {

/// One unit kind: how to make it, how its loads reach the scripted network,
/// and how a load is answered with a fresh scripted ad.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<ads::BaseAd>()> make;
    std::function<std::size_t()> loads;
    std::function<std::string()> lastLoadedId;
    /// Answers the last load from a network thread: with an ad of `adapter`, or with an error when empty.
    std::function<std::pair<std::shared_ptr<FullScreenAd>, AdRecord*>(const std::string& adapter)> answer;
    const char* loadLine;  // logged when the load is asked for (or answered, for app open)
};

template <class Unit, class Scripted, class Ad>
Kind KindOf(const char* name, AdType type, ads::AdNetworks& networks, ScriptedAdMob& admob,
            std::vector<PendingLoad<Ad>>& loads, const char* loadLine) {
    return {
        name,
        [type, &networks]() -> std::shared_ptr<ads::BaseAd> {
            return std::make_shared<Unit>(ads::GameAdInfo("unit-9", type, 0), networks);
        },
        [&loads] { return loads.size(); },
        [&loads] { return loads.back().adUnitId; },
        [&admob, &loads](const std::string& adapter) -> std::pair<std::shared_ptr<FullScreenAd>, AdRecord*> {
            auto done = loads.back().done;
            if (adapter.empty()) {
                OnNetworkThread([&] { done(nullptr, AdError{3, "test", "No fill."}); });
                return {nullptr, nullptr};
            }
            auto ad = std::make_shared<Scripted>(admob.log);
            ad->info = ResponseInfo{"response-1", adapter};
            OnNetworkThread([&] { done(ad, std::nullopt); });
            return {ad, ad.get()};
        },
        loadLine};
}

class AdMobFullScreenUnits : public AdUnitTest {
protected:
    std::vector<Kind> Kinds() {
        return {KindOf<ads::InterstitialAdObject, ScriptedInterstitial>(
                    "InterstitialAdObject", AdType::Interstitial, networks, admob, admob.interstitialLoads,
                    "InterstitialAdObject TEST Ucitava interstitial 2"),
                KindOf<ads::RewardedVideoAdObject, ScriptedRewarded>(
                    "RewardedVideoAdObject", AdType::RewardedVideo, networks, admob, admob.rewardedLoads,
                    "LoadAdImplementation RewardedVideoAdObject ad"),
                KindOf<ads::AppOpenAdObject, ScriptedAppOpen>("AppOpenAdObject", AdType::AppOpenAd, networks,
                                                              admob, admob.appOpenLoads,
                                                              "App open ad loaded with response : ")};
    }
    void Reset() {
        TakeStates();
        std::lock_guard lock(mutex);
        paid.clear();
        answers.clear();
        d.Logs().Clear();
    }
};

TEST_F(AdMobFullScreenUnits, EveryKindGoesThroughTheSameLoadShowPaidCloseAndDestroy) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        Reset();
        auto unit = k.make();
        const std::size_t before = k.loads();
        unit->LoadAd();
        ASSERT_EQ(k.loads(), before + 1);
        EXPECT_EQ(k.lastLoadedId(), "unit-9");
        auto [ad, record] = k.answer("com.example.LoadAdapter");
        EXPECT_TRUE(d.Logs().Contains(k.loadLine));
        EXPECT_EQ(TakeStates(), (std::vector{AdState::InProcessOfLoading, AdState::Loaded}));
        unit->LoadAd();
        EXPECT_EQ(k.loads(), before + 1) << "a fresh loaded ad is kept";

        unit->ShowAd(Answer());
        EXPECT_EQ(record->shows, 1);
        OnNetworkThread([&, ad = ad] {
            ad->onAdFullScreenContentOpened.Raise();
            ad->onAdPaid.Raise(AdValue{250, "USD", PrecisionType::Precise});
            ad->onAdFullScreenContentClosed.Raise();
        });
        EXPECT_EQ(TakeStates(), (std::vector{AdState::PresentedToUser, AdState::Closed}));
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].adUnitID, "unit-9");
        EXPECT_EQ(paid[0].valueMicros, 250);
        EXPECT_EQ(paid[0].adapter, "com.example.LoadAdapter");
        EXPECT_TRUE(answers.empty()) << "the answer waits for the main thread's next frame";
        d.Step();
        EXPECT_EQ(answers, std::vector{true});

        // Loading a closed unit destroys the old ad first; a failed load leaves it not loaded.
        unit->LoadAd();
        EXPECT_EQ(record->destroys, 1);
        k.answer("");
        EXPECT_EQ(TakeStates(),
                  (std::vector{AdState::Destroyed, AdState::InProcessOfLoading, AdState::NotLoaded}));

        unit->LoadAd();
        auto [second, secondRecord] = k.answer("com.example.Second");
        unit->ShowAd(Answer());
        OnNetworkThread([&, second = second] {
            second->onAdFullScreenContentFailed.Raise(AdError{1, "test", "late"});
        });
        d.Step();
        EXPECT_EQ(answers, (std::vector{true, false}));
        EXPECT_EQ(unit->CurrentState(), AdState::Closed);

        d.Logs().Clear();
        unit->DestroyAd();
        EXPECT_EQ(secondRecord->destroys, 1);
        unit->DestroyAd();
        EXPECT_EQ(secondRecord->destroys, 1);
        EXPECT_TRUE(d.Logs().Contains(std::string("No network ad to destroy in ") + k.name));
        unit->ShowAd(Answer());
        EXPECT_TRUE(d.Logs().Contains(std::string("No network ad to show in ") + k.name));
        EXPECT_EQ(unit->CurrentState(), AdState::Destroyed);
    }
}

}  // namespace
