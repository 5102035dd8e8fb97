// A scripted stand-in for both ad SDKs: it records every load, creation,
// show and destroy the units ask for, and lets a test answer them (and raise
// any ad event) from another thread at the moment it chooses. The main-thread
// executor is the engine's dispatcher, as on the desktop.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/sdk/AdMobSdk.h"
#include "ads/sdk/YandexSdk.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace ads_test {

using namespace ads::sdk;

/// Runs `f` on a new thread and waits for it, as a network callback would arrive.
inline void OnNetworkThread(const std::function<void()>& f) {
    // The join makes everything `f` did visible to the caller, so tests can read plain fields
    // right afterwards. An exception leaving `f` would end the program, as on any std::thread.
    std::thread t(f);
    t.join();
}

/// The order of the calls the units made, across all scripted objects ("load", "destroy", ...).
struct CallLog {
    // Guards Add alone. Tests read and clear calls directly, which is fine only while no other
    // thread is adding.
    std::mutex mutex;
    std::vector<std::string> calls;
    void Add(std::string c) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(c));
    }
};

// The part shared by the scripted ads. It holds the log by reference, so the log must outlive
// them. The counters are atomic because events and shows may meet on different threads; info is
// not, so a test sets it before raising an event.
struct AdRecord {
    explicit AdRecord(CallLog& log) : log(log) {}
    CallLog& log;
    std::atomic<int> shows{0}, destroys{0};
    std::optional<ResponseInfo> info;
};

/// An app-open or interstitial ad that records its shows and destroys.
template <class Ad>
class ScriptedFullScreen : public Ad, public AdRecord {
public:
    using AdRecord::AdRecord;
    // Only records: no opened event follows by itself, the test raises it when it wants the show
    // to succeed.
    void Show() override { ++shows, log.Add("show"); }
    void Destroy() override { ++destroys, log.Add("destroy"); }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info; }
};
using ScriptedAppOpen = ScriptedFullScreen<AppOpenAd>;
using ScriptedInterstitial = ScriptedFullScreen<InterstitialAd>;

class ScriptedRewarded : public RewardedAd, public AdRecord {
public:
    using AdRecord::AdRecord;
    // Show does not look at this flag, so a unit that skips CanShowAd is caught by its count of
    // shows.
    std::atomic<bool> canShow{true};
    std::function<void(const Reward&)> onReward;
    bool CanShowAd() const override { return canShow; }
    void Show(std::function<void(const Reward&)> reward) override {
        ++shows, log.Add("show");
        // Kept instead of called, so that the test decides when, and on which thread, the reward
        // is earned. A later show replaces it.
        onReward = std::move(reward);
    }
    void Destroy() override { ++destroys, log.Add("destroy"); }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info; }
};

class ScriptedBanner : public BannerView, public AdRecord {
public:
    ScriptedBanner(CallLog& log, std::string id, AdSize size)
        : AdRecord(log), adUnitId(std::move(id)), size(size) {}
    std::string adUnitId;
    AdSize size;
    std::atomic<int> loads{0};
    // Starts visible, so a test can tell that the unit itself hid the banner while loading.
    std::atomic<bool> visible{true};
    void LoadAd(const AdRequest&) override { ++loads, log.Add("load"); }
    // Showing and hiding a banner leave no entry in the log; there it appears with "load" and
    // "destroy" only.
    void Show() override { ++shows, visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override { ++destroys, log.Add("destroy"); }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info; }
};

template <class Ad>
struct PendingLoad {
    // Holds one unanswered request. It stays open until a test calls done with an ad, with an
    // error, or with neither to play a broken network.
    std::string adUnitId;
    LoadCompletion<Ad> done;
};

class ScriptedAdMob : public AdMobSdk {
public:
    // Declared before the banners, which refer to it: members are destroyed in reverse order, so
    // the log goes last.
    CallLog log;
    RequestConfiguration configuration;
    std::vector<PendingLoad<AppOpenAd>> appOpenLoads;
    std::vector<PendingLoad<InterstitialAd>> interstitialLoads;
    std::vector<PendingLoad<RewardedAd>> rewardedLoads;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;

    // Answers inside the call with an empty adapter map, so start-up needs no extra frame or
    // thread.
    void Initialize(std::function<void(const AdapterStatusMap&)> done) override { done({}); }
    void SetRequestConfiguration(const RequestConfiguration& c) override { configuration = c; }
    RequestConfiguration GetRequestConfiguration() const override { return configuration; }
    void ExecuteInUpdate(std::function<void()> action) override {
        // The action is queued even when the caller is already on the main thread, which is why
        // show answers wait for the next step.
        engine::MainThreadDispatcher::Enqueue(std::move(action));
    }
    void LoadAppOpenAd(const std::string& id, const AdRequest&, LoadCompletion<AppOpenAd> done) override {
        log.Add("load");
        // Unlike the log, these lists have no lock, so units must request their loads from one
        // thread at a time.
        appOpenLoads.push_back({id, std::move(done)});
    }
    void LoadInterstitialAd(const std::string& id, const AdRequest&,
                            LoadCompletion<InterstitialAd> done) override {
        log.Add("load");
        interstitialLoads.push_back({id, std::move(done)});
    }
    void LoadRewardedAd(const std::string& id, const AdRequest&, LoadCompletion<RewardedAd> done) override {
        log.Add("load");
        rewardedLoads.push_back({id, std::move(done)});
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& id, AdSize size, AdPosition) override {
        // The list shares ownership, so a test can still look at a banner and raise its events
        // after the unit has let go of it.
        banners.push_back(std::make_shared<ScriptedBanner>(log, id, size));
        return banners.back();
    }
    // Hands back the width it was given and sets the adaptive flag, so a test can see in the
    // banner's size what the unit asked for.
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) override { return {width, 62, true}; }
    ConsentModule& Consent() override { return consent; }

private:
    // Consent that never gets in the way: updates finish at once without an error and no consent
    // is required.
    class NoConsent : public ConsentModule {
    public:
        void Update(const ConsentRequestParameters&,
                    std::function<void(std::optional<FormError>)> done) override {
            done(std::nullopt);
        }
        bool IsConsentFormAvailable() const override { return false; }
        ConsentStatus GetConsentStatus() const override { return ConsentStatus::NotRequired; }
        void LoadForm(
            std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) override {
            // Code that asks for a form although none is available gets its failure path: no form,
            // and an error that says so.
            done(nullptr, FormError{1, "no form"});
        }
    } consent;
};

/// A Yandex interstitial or rewarded ad that records its loads, shows and destroys.
template <class Ad>
class ScriptedYandexAd : public Ad, public AdRecord {
public:
    using AdRecord::AdRecord;
    std::atomic<int> loads{0};
    // Yandex ads load themselves and take no completion, so the result comes through an event such
    // as onInterstitialLoaded that the test raises.
    void LoadAd(const YandexAdRequest&) override { ++loads, log.Add("load"); }
    void Show() override { ++shows, log.Add("show"); }
    void Destroy() override { ++destroys, log.Add("destroy"); }
};
using ScriptedYandexInterstitial = ScriptedYandexAd<YandexInterstitial>;
using ScriptedYandexRewarded = ScriptedYandexAd<YandexRewardedAd>;

class ScriptedYandex : public YandexSdk {
public:
    explicit ScriptedYandex(CallLog& log) : log(log) {}
    // A reference to a log owned elsewhere. Given the one of the scripted AdMob, calls to both
    // networks land in a single order.
    CallLog& log;
    // Empty until the setter is called, which lets a test tell "never told" from "told false".
    std::optional<bool> consent;
    std::optional<bool> ageRestricted;
    std::vector<std::shared_ptr<ScriptedYandexInterstitial>> interstitials;
    std::vector<std::shared_ptr<ScriptedYandexRewarded>> rewarded;

    void SetUserConsent(bool c) override { consent = c; }
    void SetAgeRestrictedUser(bool r) override { ageRestricted = r; }
    std::shared_ptr<YandexInterstitial> CreateInterstitial(const std::string&) override {
        // Each call makes a new object and keeps it, so the last entry is the ad of the latest
        // load.
        interstitials.push_back(std::make_shared<ScriptedYandexInterstitial>(log));
        return interstitials.back();
    }
    std::shared_ptr<YandexRewardedAd> CreateRewardedAd(const std::string&) override {
        rewarded.push_back(std::make_shared<ScriptedYandexRewarded>(log));
        return rewarded.back();
    }
};

}  // namespace ads_test
