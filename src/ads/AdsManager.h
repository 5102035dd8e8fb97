// The single, long-lived entry point to advertising. It starts the networks
// once remote configuration has arrived, applies the stored age to every
// AdMob request, keeps one unit per ad unit ID, and loads, shows, hides and
// destroys ads by placement. Units raise its three events synchronously on the
// network's thread; every listener moves its work to the main thread (through
// the AdMob SDK's main-thread executor) before it touches game state: muting
// while a full-screen ad is up, reloading when one closes, and handing paid
// impressions to analytics and earnings.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/BaseAd.h"
#include "ads/GameAdInfo.h"
#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/SdkEvent.h"
#include "engine/scene/Component.h"

namespace ads {

class Komunikacija;

using AdStateChangedClass = sdk::SdkEvent<const GameAdInfo&, BaseAd::AdState>;
using AdPaidEventClass =
    sdk::SdkEvent<const GameAdInfo&, const sdk::AdValue&, const std::string& /*mediationAdapterClassName*/>;
using UserReceivedReward = sdk::SdkEvent<const GameAdInfo&>;

class AdsManager : public engine::Component {
public:
    /// What the manager needs from the services; connected by the services
    /// set-up. Unset ones read as "age unknown" and do nothing.
    struct Services {
        /// The stored age (19 when none is stored).
        std::function<int()> userAge;
        std::function<bool()> isUserUnderAge;
        /// The paid-impression report: micros, currency, precision, ad unit ID, adapter.
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&)>
            logRoasEvent;
        /// The earnings event: amount in the currency's units, and whether it came from an ad.
        std::function<void(float, bool)> addNewUserEarnings;
        /// True while a first start's age question waits: no network is started and no ad is
        /// requested until OnUserAgeKnown.
        std::function<bool()> ageAwaited;
    };

    /// The single manager; read by units on the networks' threads.
    static inline std::atomic<AdsManager*> Instance{nullptr};

    /// The networks the manager's units are made on; handed over by the services set-up.
    AdNetworks* networks = nullptr;
    Services services;
    /// The orchestration the manager mutes and starts through; null leaves those steps out.
    Komunikacija* orchestration = nullptr;

    /// True while an app-open ad is presented.
    bool appOpenPresented = false;
    AdStateChangedClass AdStateChangedClassEvent;
    AdPaidEventClass adPaidEvent;
    UserReceivedReward userReceivedReward;

    AdsManager();
    ~AdsManager() override;
    void Awake() override;

    /// Starts the networks; called once by remote configuration's start-up. While the age
    /// question waits, the start waits for OnUserAgeKnown.
    void InitAdsOnFirebaseDone();
    /// The user's age has just been stored: a start that waited for it runs now; networks
    /// started before under another configuration take the age's one, and every unit loaded
    /// under the old one is destroyed and loaded again. Told an age whose configuration is
    /// already in force, it logs and reloads nothing.
    void OnUserAgeKnown();
    void LoadAd(const GameAdInfo* gameAdInfo);
    void ShowAd(const GameAdInfo* gameAdInfo, BaseAd::AdShownWithSuccess adShownWithSuccess);
    void DestroyAd(const GameAdInfo& gameAdInfo);
    void DestroyAllAds();
    void HideBannerAd(const GameAdInfo& gameAdInfo);

    /// The unit kept under an ad unit ID, or null.
    BaseAd* Unit(const std::string& adUnitID) const;
    std::size_t UnitCount() const { return _allGameAds ? _allGameAds->size() : 0; }

    /// The request configuration for a user of this age (first match wins), and the line it logs.
    static sdk::RequestConfiguration RequestConfigurationForAge(int age, bool underAge, std::string* logLine);

private:
    void LateInitAds();
    void SubscribeListeners();
    void OnAdStateChanged(const GameAdInfo& info, BaseAd::AdState state);
    void OnAdPaid(const GameAdInfo& info, const sdk::AdValue& value, const std::string& adapter);
    void OnUserReceivedReward(const GameAdInfo& info);
    void OnMainThread(std::function<void()> action);

    std::unique_ptr<std::map<std::string, std::shared_ptr<BaseAd>>> _allGameAds;
    // Listeners outlive nothing: a queued action checks this before it runs.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool subscribed = false;
    bool started = false;
    bool startWaitsForAge = false;
    bool AgeAwaited() const { return services.ageAwaited && services.ageAwaited(); }
    /// Destroys every unit and loads each again with its own placement.
    void ReloadEveryUnit();
    /// Tells Yandex the user is a child (age-restricted, no consent), with its log line.
    void RestrictYandexForAChild();
    bool yandexAgeRestricted = false;  // what Yandex was told last; it is never told otherwise
};

}  // namespace ads
