// The simulated AdMob SDK and its ad objects.
#include "ads/simulated/SimulatedAdMob.h"

#include <algorithm>
#include <cmath>

#include "ads/simulated/SimulatedShow.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace ads::sdk {
namespace {

// Plays the AdMob SDK: requests are logged, wait for the network's latency, then succeed or fail
// by LoadFailure. Full-screen ads exist only after a successful load and reach the game through
// the completion; a banner is made at once and loads itself, raising events. Shows go through
// SimulatedShow, whose reports become the ad's events, while banners change the overlay through
// the main thread's queue. Pending callbacks and ads use the SDK or the network by plain pointer
// or reference, so these must outlive them.
ResponseInfo MadeResponse(SimulatedNetwork& network) {
    return {network.NewResponseId(), network.Settings().mediationAdapterClassName};
}

// The three full-screen kinds share everything but how they are shown.
template <class Base>
class SimulatedFullScreen : public Base, public std::enable_shared_from_this<SimulatedFullScreen<Base>> {
public:
    // The response info is made once per ad and does not change, so it can be read without a lock,
    // unlike a banner's.
    SimulatedFullScreen(SimulatedNetwork& network, TestAdSpec spec)
        : show(network, std::move(spec)), info(MadeResponse(network)) {}

    void Destroy() override { show.Destroy(); }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info; }

protected:
    // Maps the show's reports to the ad's events. The reports capture a bare this, and a shared
    // pointer to the ad is handed over with them. Kinds without a reward pass an empty function
    // and leave that report unset.
    void Present(std::function<void()> reward) {
        SimulatedShow::Reports r;
        r.opened = [this] { Raise([this] { this->onAdFullScreenContentOpened.Raise(); }); };
        // The paid value is read from the settings when the report comes, not when the ad was
        // loaded.
        r.paid = [this] { Raise([this] { this->onAdPaid.Raise(show.Network().Settings().paidValue); }); };
        r.closed = [this] { Raise([this] { this->onAdFullScreenContentClosed.Raise(); }); };
        // Failures go out without the destroyed check, so a show that fails on a destroyed ad is
        // still reported.
        r.failed = [this](const std::string& why) {
            this->onAdFullScreenContentFailed.Raise(AdError{1, "com.google.android.gms.ads", why});
        };
        if (reward)
            r.reward = [this, reward] { Raise(reward); };
        show.Show(this->shared_from_this(), std::move(r));
    }
    /// Nothing is raised once the ad is destroyed.
    void Raise(const std::function<void()>& f) {
        if (!show.Destroyed())
            f();
    }

    SimulatedShow show;
    ResponseInfo info;
};

class SimulatedInterstitial : public SimulatedFullScreen<InterstitialAd> {
public:
    using SimulatedFullScreen::SimulatedFullScreen;
    void Show() override { Present({}); }
};

class SimulatedAppOpen : public SimulatedFullScreen<AppOpenAd> {
public:
    using SimulatedFullScreen::SimulatedFullScreen;
    void Show() override { Present({}); }
};

class SimulatedRewarded : public SimulatedFullScreen<RewardedAd> {
public:
    using SimulatedFullScreen::SimulatedFullScreen;
    // Refuses an ad that is destroyed or whose show reports it as shown.
    bool CanShowAd() const override { return !show.Destroyed() && !show.Shown(); }
    void Show(std::function<void(const Reward&)> onUserEarnedReward) override {
        // The callback is wrapped so that an empty one is accepted; the show still runs its reward
        // report, and nothing is called.
        Present([onUserEarnedReward] {
            if (onUserEarnedReward)
                onUserEarnedReward(Reward{"coins", 1});
        });
    }
};

class SimulatedBanner : public BannerView, public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(SimulatedAdMob& sdk, SimulatedNetwork& network, std::string adUnitId, AdSize size)
        : sdk(sdk), network(network), adUnitId(std::move(adUnitId)) {
        // This touches the overlay directly rather than through the queue, so banners must be made
        // on the main thread. If the overlay is already gone, strip stays 0. The member adUnitId
        // is used because the parameter has been moved from.
        if (auto o = network.Overlay().lock())
            strip = o->AddBanner("AdMob", this->adUnitId, size);
    }

    void LoadAd(const AdRequest&) override {
        sdk.LogRequest("Banner", adUnitId);
        // Keeps the banner alive until the answer arrives; a Destroy before then ends the load
        // without any event.
        auto self = shared_from_this();
        network.AfterLatency([self] {
            if (self->destroyed)
                return;
            std::string why = self->sdk.LoadFailure(self->adUnitId);
            if (!why.empty()) {
                self->onBannerAdLoadFailed.Raise(AdError{3, "com.google.android.gms.ads", why});
                return;
            }
            {
                // The lock covers only the assignment, as the game may read the info from another
                // thread. It is released before the event below, so a handler can call
                // GetResponseInfo without deadlock.
                std::lock_guard lock(self->infoMutex);
                self->info = MadeResponse(self->network);
            }
            // Set before the loaded event, so a handler that calls Show straight away gets its
            // impression. Marking the strip loaded is likewise queued ahead of that handler's own
            // changes.
            self->impressionDue = true;
            self->OnOverlay([](TestAdOverlay& o, int strip) { o.SetBannerLoaded(strip, true); });
            self->onBannerAdLoaded.Raise();
        });
    }
    void Show() override {
        OnOverlay([](TestAdOverlay& o, int strip) { o.SetBannerVisible(strip, true); });
        // The first show after a load is the paid impression.
        if (impressionDue.exchange(false)) {
            auto self = shared_from_this();
            // Goes through the network so the paid event is not raised from inside the caller's
            // Show; a Destroy in between cancels it.
            network.After(0, [self] {
                if (!self->destroyed)
                    self->onAdPaid.Raise(self->network.Settings().paidValue);
            });
        }
    }
    void Hide() override {
        OnOverlay([](TestAdOverlay& o, int strip) { o.SetBannerVisible(strip, false); });
    }
    void Destroy() override {
        // Set before the removal is queued, so load and impression callbacks that check it from
        // now on drop out.
        destroyed = true;
        OnOverlay([](TestAdOverlay& o, int strip) { o.RemoveBanner(strip); });
    }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        std::lock_guard lock(infoMutex);
        return info;
    }

private:
    // The overlay is the main thread's: changes from the network thread are queued.
    void OnOverlay(void (*change)(TestAdOverlay&, int)) {
        // The queued change carries a weak pointer and a copy of the strip number instead of the
        // banner, so it can run after the banner is gone and does nothing once the overlay is.
        std::weak_ptr<TestAdOverlay> overlay = network.Overlay();
        int id = strip;
        engine::MainThreadDispatcher::Enqueue([overlay, id, change] {
            if (auto o = overlay.lock())
                change(*o, id);
        });
    }

    SimulatedAdMob& sdk;
    SimulatedNetwork& network;
    std::string adUnitId;
    int strip = 0;
    std::atomic<bool> destroyed{false}, impressionDue{false};
    mutable std::mutex infoMutex;
    std::optional<ResponseInfo> info;
};

}  // namespace

SimulatedAdMob::SimulatedAdMob(SimulatedNetwork& n, ConsentModule& c) : network(n), consent(c) {}

void SimulatedAdMob::Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) {
    std::string adapter = network.Settings().mediationAdapterClassName;
    // The adapter name is copied before the wait, so later changes to the settings do not alter
    // the answer.
    network.AfterLatency([onInitialized, adapter] {
        if (onInitialized)
            onInitialized({{adapter, AdapterState::Ready}});
    });
}

void SimulatedAdMob::SetRequestConfiguration(const RequestConfiguration& c) {
    std::lock_guard lock(configurationMutex);
    configuration = c;
}

RequestConfiguration SimulatedAdMob::GetRequestConfiguration() const {
    std::lock_guard lock(configurationMutex);
    return configuration;
}

void SimulatedAdMob::ExecuteInUpdate(std::function<void()> action) {
    engine::MainThreadDispatcher::Enqueue(std::move(action));
}

void SimulatedAdMob::LogRequest(const std::string& type, const std::string& adUnitId) {
    // Works on a copy taken under the lock, so both fields come from the same configuration.
    // Fields not set stay null in the log, which differs from false.
    RequestConfiguration c = GetRequestConfiguration();
    nlohmann::json line = {{"network", "AdMob"},
                           {"type", type},
                           {"adUnitId", adUnitId},
                           {"tagForChildDirectedTreatment", nullptr},
                           {"maxAdContentRating", nullptr}};
    if (c.tagForChildDirectedTreatment)
        line["tagForChildDirectedTreatment"] = *c.tagForChildDirectedTreatment;
    if (c.maxAdContentRating)
        line["maxAdContentRating"] = MaxAdContentRatingName(*c.maxAdContentRating);
    network.LogRequest(line);
}

// An empty result means the load succeeds. An empty unit ID is refused before the fill-rate draw,
// so no fill rate lets it through.
std::string SimulatedAdMob::LoadFailure(const std::string& adUnitId) {
    std::string why;
    if (adUnitId.empty())
        why = "Invalid request: the ad unit ID is empty";
    else if (!network.Chance(network.Settings().fillRate))
        why = "No fill.";
    if (!why.empty())
        engine::Log::Info("Simulated ad network: load for '" + adUnitId + "' failed: " + why);
    return why;
}

// Ad is the interface the caller sees and Made the class built for it. The completion gets either
// a null ad with an error or an ad with no error, never both, and must not be empty, as it is
// called without a check.
template <class Ad, class Made>
void SimulatedAdMob::Load(const char* type, const std::string& adUnitId, LoadCompletion<Ad> onLoaded) {
    LogRequest(type, adUnitId);
    TestAdSpec spec{"AdMob", type, adUnitId, 0};
    // Only this kind gets a count-down; with 0 seconds the others can be closed at once. The text
    // must match the one LoadRewardedAd passes.
    if (std::string(type) == "Rewarded")
        spec.rewardSeconds = network.Settings().rewardedSeconds;
    network.AfterLatency([this, adUnitId, spec, onLoaded] {
        std::string why = LoadFailure(adUnitId);
        if (!why.empty())
            onLoaded(nullptr, AdError{3, "com.google.android.gms.ads", why});
        else
            onLoaded(std::make_shared<Made>(network, spec), std::nullopt);
    });
}

void SimulatedAdMob::LoadAppOpenAd(const std::string& id, const AdRequest&, LoadCompletion<AppOpenAd> done) {
    Load<AppOpenAd, SimulatedAppOpen>("App open", id, std::move(done));
}

void SimulatedAdMob::LoadInterstitialAd(const std::string& id, const AdRequest&,
                                        LoadCompletion<InterstitialAd> done) {
    Load<InterstitialAd, SimulatedInterstitial>("Interstitial", id, std::move(done));
}

void SimulatedAdMob::LoadRewardedAd(const std::string& id, const AdRequest&,
                                    LoadCompletion<RewardedAd> done) {
    Load<RewardedAd, SimulatedRewarded>("Rewarded", id, std::move(done));
}

// The requested position is not used; only the unit ID and the size reach the overlay.
std::shared_ptr<BannerView> SimulatedAdMob::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                             AdPosition) {
    return std::make_shared<SimulatedBanner>(*this, network, adUnitId, size);
}

AdSize SimulatedAdMob::CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) {
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    float density = TestAdOverlay::Density(w, h);
    // A full-width request is turned from pixels into points just to choose the height; the size
    // returned keeps the width as it was asked for. A width of 400 gives a height of 60, 300 would
    // give 45 and is raised to 50, and 800 would give 120 and is cut to 90.
    int widthPoints = width == AdSize::FullWidth ? static_cast<int>(std::lround(w / density)) : width;
    // The network picks a height by the width: about 15 %, between 50 and 90 points.
    int height = std::clamp(static_cast<int>(std::lround(widthPoints * 0.15)), 50, 90);
    return {width, height, true};
}

}  // namespace ads::sdk
