// The simulated Yandex SDK and its two ad kinds.
#include "ads/sdk/SimulatedYandex.h"

#include "ads/sdk/SimulatedShow.h"
#include "engine/Log.h"

namespace ads::sdk {
namespace {

// Plays the Yandex side of the ad networks: the SDK object makes interstitial and rewarded ads,
// and each ad turns the outcome of a delayed load or a show into events. A load is logged first
// with the consent known at that moment, then waits for the network's latency, and LoadFailure
// decides which of the two load events is raised. Showing is left to a SimulatedShow, whose
// reports are mapped to the ad's own events. Ads hold plain references to the SDK and the network,
// so both must outlive them.
class SimulatedYandexInterstitial : public YandexInterstitial,
                                    public std::enable_shared_from_this<SimulatedYandexInterstitial> {
public:
    SimulatedYandexInterstitial(SimulatedYandex& sdk, SimulatedNetwork& network, std::string id)
        : sdk(sdk),
          network(network),
          adUnitId(id),
          show(network, TestAdSpec{"Yandex", "Interstitial", id, 0}) {}

    void LoadAd(const YandexAdRequest&) override {
        sdk.LogRequest("Interstitial", adUnitId);
        // The waiting callback owns a reference to the ad, so the ad survives until the answer
        // comes even if the game has let go of it. A Destroy in the meantime silences both load
        // events.
        auto self = shared_from_this();
        network.AfterLatency([self] {
            if (self->show.Destroyed())
                return;
            std::string why = self->sdk.LoadFailure(self->adUnitId);
            if (why.empty())
                self->onInterstitialLoaded.Raise();
            else
                self->onInterstitialFailedToLoad.Raise(YandexAdFailure{why});
        });
    }
    void Show() override {
        SimulatedShow::Reports r;
        r.opened = [this] { Raise([this] { onInterstitialShown.Raise(); }); };
        r.closed = [this] { Raise([this] { onInterstitialDismissed.Raise(); }); };
        // A failure skips the destroyed check the other reports go through, so it is raised even
        // for an ad already destroyed.
        r.failed = [this](const std::string& why) { onInterstitialFailedToShow.Raise(YandexAdFailure{why}); };
        show.Show(shared_from_this(), std::move(r));
    }
    void Destroy() override { show.Destroy(); }

private:
    // The check is made when the report arrives, not when the show starts, so a Destroy during the
    // show stops the events still to come.
    void Raise(const std::function<void()>& f) {
        if (!show.Destroyed())
            f();
    }
    SimulatedYandex& sdk;
    SimulatedNetwork& network;
    std::string adUnitId;
    SimulatedShow show;
};

class SimulatedYandexRewarded : public YandexRewardedAd,
                                public std::enable_shared_from_this<SimulatedYandexRewarded> {
public:
    // Unlike the interstitial, the spec carries the count-down length from the settings, read once
    // here; a later change of settings does not reach this ad.
    SimulatedYandexRewarded(SimulatedYandex& sdk, SimulatedNetwork& network, std::string id)
        : sdk(sdk),
          network(network),
          adUnitId(id),
          show(network, TestAdSpec{"Yandex", "Rewarded", id, network.Settings().rewardedSeconds}) {}

    void LoadAd(const YandexAdRequest&) override {
        sdk.LogRequest("Rewarded", adUnitId);
        auto self = shared_from_this();
        network.AfterLatency([self] {
            if (self->show.Destroyed())
                return;
            std::string why = self->sdk.LoadFailure(self->adUnitId);
            if (why.empty())
                self->onRewardedAdLoaded.Raise();
            else
                self->onRewardedAdFailedToLoad.Raise(YandexAdFailure{why});
        });
    }
    void Show() override {
        SimulatedShow::Reports r;
        r.opened = [this] { Raise([this] { onRewardedAdShown.Raise(); }); };
        // The reward is fixed at one "coins" and is raised apart from the dismissal, so a listener
        // must not take closing as earning.
        r.reward = [this] { Raise([this] { onRewarded.Raise(Reward{"coins", 1}); }); };
        r.closed = [this] { Raise([this] { onRewardedAdDismissed.Raise(); }); };
        r.failed = [this](const std::string& why) { onRewardedAdFailedToShow.Raise(YandexAdFailure{why}); };
        show.Show(shared_from_this(), std::move(r));
    }
    void Destroy() override { show.Destroy(); }

private:
    void Raise(const std::function<void()>& f) {
        if (!show.Destroyed())
            f();
    }
    SimulatedYandex& sdk;
    SimulatedNetwork& network;
    std::string adUnitId;
    SimulatedShow show;
};

}  // namespace

void SimulatedYandex::SetUserConsent(bool c) {
    // Two non-zero values keep an explicit refusal (1) apart from no answer at all (0), which a
    // plain bool could not.
    consent = c ? 2 : 1;
}

std::shared_ptr<YandexInterstitial> SimulatedYandex::CreateInterstitial(const std::string& adUnitId) {
    return std::make_shared<SimulatedYandexInterstitial>(*this, network, adUnitId);
}

std::shared_ptr<YandexRewardedAd> SimulatedYandex::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<SimulatedYandexRewarded>(*this, network, adUnitId);
}

void SimulatedYandex::LogRequest(const std::string& type, const std::string& adUnitId) {
    nlohmann::json line = {
        {"network", "Yandex"}, {"type", type}, {"adUnitId", adUnitId}, {"userConsent", nullptr}};
    // The value is read once, so the test and the comparison agree even if consent changes
    // meanwhile. With 0 the field stays null in the log.
    if (int c = consent.load())
        line["userConsent"] = c == 2;
    network.LogRequest(line);
}

// An empty result means the load succeeds. An empty unit ID fails before the fill-rate draw is
// made, so it fails at every fill rate.
std::string SimulatedYandex::LoadFailure(const std::string& adUnitId) {
    std::string why;
    if (adUnitId.empty())
        why = "Ad unit ID is empty";
    else if (!network.Chance(network.Settings().fillRate))
        why = "Ad request completed successfully, but there are no ads available";
    if (!why.empty())
        engine::Log::Info("Simulated ad network: Yandex load for '" + adUnitId + "' failed: " + why);
    return why;
}

}  // namespace ads::sdk
