// The simulated Yandex SDK and its two ad kinds.
#include "ads/simulated/SimulatedYandex.h"

#include "ads/simulated/SimulatedShow.h"
#include "engine/platform/Log.h"

namespace ads::sdk {
namespace {

// What both simulated Yandex ad kinds share: the load that logs its request
// and answers after the network's latency, the show on the test-ad overlay,
// and reports that stop once the ad is destroyed. `Ad` is the SDK's ad class,
// whose own load events the caller names.
template <class Ad>
class SimulatedYandexAd : public Ad, public std::enable_shared_from_this<SimulatedYandexAd<Ad>> {
public:
    using LoadedEvent = SdkEvent<> Ad::*;
    using FailedEvent = SdkEvent<const YandexAdFailure&> Ad::*;

    // `type` is kept as a bare pointer, so callers must pass text that outlives the ad, as the
    // string literals below do. The two event arguments are member pointers because the SDK's ad
    // classes name their load events differently; LoadAd applies them to the ad itself.
    SimulatedYandexAd(SimulatedYandex& sdk, SimulatedNetwork& network, std::string id, const char* type,
                      double rewardSeconds, LoadedEvent loaded, FailedEvent failedToLoad)
        : sdk(sdk),
          network(network),
          adUnitId(id),
          type(type),
          loaded(loaded),
          failedToLoad(failedToLoad),
          show(network, TestAdSpec{"Yandex", type, id, rewardSeconds}) {}

    // Logs the request at once and answers later from the latency callback. The callback holds a
    // shared pointer, so the ad stays alive until its answer even if the game drops it. That needs
    // the ad to be owned by a shared_ptr already, since shared_from_this throws otherwise.
    void LoadAd(const YandexAdRequest&) override {
        sdk.LogRequest(type, adUnitId);
        auto self = this->shared_from_this();
        network.AfterLatency([self] {
            // Tested when the answer arrives, not when the load was asked for, so an ad destroyed
            // during the wait raises neither event.
            if (self->show.Destroyed())
                return;
            // Whether the ad fills is decided here, after the latency, and afresh for each load,
            // so loading the same unit twice can end differently.
            std::string why = self->sdk.LoadFailure(self->adUnitId);
            if (why.empty())
                ((*self).*(self->loaded)).Raise();
            else
                ((*self).*(self->failedToLoad)).Raise(YandexAdFailure{why});
        });
    }
    void Destroy() override { show.Destroy(); }

protected:
    // The reports built by the subclasses capture a bare `this`, so they may run only while the ad
    // exists; the shared pointer passed along lets the show hold on to it.
    void ShowWith(SimulatedShow::Reports reports) { show.Show(this->shared_from_this(), std::move(reports)); }
    /// Runs `f` unless the ad has been destroyed meanwhile.
    void Raise(const std::function<void()>& f) {
        if (!show.Destroyed())
            f();
    }

private:
    SimulatedYandex& sdk;
    SimulatedNetwork& network;
    std::string adUnitId;
    const char* type;
    LoadedEvent loaded;
    FailedEvent failedToLoad;
    SimulatedShow show;
};

class SimulatedYandexInterstitial : public SimulatedYandexAd<YandexInterstitial> {
public:
    // Interstitials pass 0 reward seconds, and Show below leaves the `reward` report unset.
    SimulatedYandexInterstitial(SimulatedYandex& sdk, SimulatedNetwork& network, std::string id)
        : SimulatedYandexAd(sdk, network, std::move(id), "Interstitial", 0,
                            &YandexInterstitial::onInterstitialLoaded,
                            &YandexInterstitial::onInterstitialFailedToLoad) {}

    void Show() override {
        SimulatedShow::Reports r;
        r.opened = [this] { Raise([this] { onInterstitialShown.Raise(); }); };
        r.closed = [this] { Raise([this] { onInterstitialDismissed.Raise(); }); };
        r.failed = [this](const std::string& why) { onInterstitialFailedToShow.Raise(YandexAdFailure{why}); };
        ShowWith(std::move(r));
    }
};

class SimulatedYandexRewarded : public SimulatedYandexAd<YandexRewardedAd> {
public:
    // The count-down length is read from the settings at creation, so a later change of
    // `rewardedSeconds` does not reach ads that already exist.
    SimulatedYandexRewarded(SimulatedYandex& sdk, SimulatedNetwork& network, std::string id)
        : SimulatedYandexAd(sdk, network, std::move(id), "Rewarded", network.Settings().rewardedSeconds,
                            &YandexRewardedAd::onRewardedAdLoaded,
                            &YandexRewardedAd::onRewardedAdFailedToLoad) {}

    void Show() override {
        SimulatedShow::Reports r;
        r.opened = [this] { Raise([this] { onRewardedAdShown.Raise(); }); };
        // The reward is the same for every rewarded unit: 1 of "coins", whatever the ad unit ID.
        r.reward = [this] { Raise([this] { onRewarded.Raise(Reward{"coins", 1}); }); };
        r.closed = [this] { Raise([this] { onRewardedAdDismissed.Raise(); }); };
        r.failed = [this](const std::string& why) { onRewardedAdFailedToShow.Raise(YandexAdFailure{why}); };
        ShowWith(std::move(r));
    }
};

}  // namespace

void SimulatedYandex::SetUserConsent(bool c) {
    consent = c ? 2 : 1;
}

void SimulatedYandex::SetAgeRestrictedUser(bool restricted) {
    ageRestricted = restricted ? 2 : 1;
}

std::shared_ptr<YandexInterstitial> SimulatedYandex::CreateInterstitial(const std::string& adUnitId) {
    // The ad keeps references to this object and to the network, so both must outlive it and any
    // load still waiting for its answer. make_shared also sets up the ownership LoadAd and
    // ShowWith rely on.
    return std::make_shared<SimulatedYandexInterstitial>(*this, network, adUnitId);
}

std::shared_ptr<YandexRewardedAd> SimulatedYandex::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<SimulatedYandexRewarded>(*this, network, adUnitId);
}

void SimulatedYandex::LogRequest(const std::string& type, const std::string& adUnitId) {
    // The two user flags start as null, so a request made before the game has set them logs "not
    // told" rather than a false "no".
    nlohmann::json line = {{"network", "Yandex"},
                           {"type", type},
                           {"adUnitId", adUnitId},
                           {"userConsent", nullptr},
                           {"ageRestrictedUser", nullptr}};
    // 0 skips the assignment and leaves null, 1 writes false and 2 writes true. The atomic is read
    // once into `c`, so the test and the logged value agree even if a setter runs in between.
    if (int c = consent.load())
        line["userConsent"] = c == 2;
    if (int r = ageRestricted.load())
        line["ageRestrictedUser"] = r == 2;
    network.LogRequest(line);
}

std::string SimulatedYandex::LoadFailure(const std::string& adUnitId) {
    std::string why;
    // The empty ID is tested first, so it fails whatever the fill rate is and makes no random
    // draw.
    if (adUnitId.empty())
        why = "Ad unit ID is empty";
    else if (!network.Chance(network.Settings().fillRate))
        why = "Ad request completed successfully, but there are no ads available";
    if (!why.empty())
        engine::Log::Info("Simulated ad network: Yandex load for '" + adUnitId + "' failed: " + why);
    return why;
}

}  // namespace ads::sdk
