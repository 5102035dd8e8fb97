// The ad manager as the ad units see it: the one instance every unit reports
// to, with the three events they raise. Units raise them synchronously on the
// network's thread; a listener moves its work to the main thread (through the
// AdMob SDK's main-thread executor) before it touches game state.
#pragma once

#include <atomic>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/BaseAd.h"
#include "ads/GameAdInfo.h"
#include "ads/sdk/AdMobTypes.h"
#include "ads/sdk/SdkEvent.h"
#include "engine/Component.h"

namespace ads {

using AdStateChangedClass = sdk::SdkEvent<const GameAdInfo&, BaseAd::AdState>;
using AdPaidEventClass =
    sdk::SdkEvent<const GameAdInfo&, const sdk::AdValue&, const std::string& /*mediationAdapterClassName*/>;
using UserReceivedReward = sdk::SdkEvent<const GameAdInfo&>;

class AdsManager : public engine::Component {
public:
    /// The single manager; read by units on the networks' threads.
    static inline std::atomic<AdsManager*> Instance{nullptr};

    /// The networks the manager's units are made on; handed over by the services set-up.
    AdNetworks* networks = nullptr;

    AdStateChangedClass AdStateChangedClassEvent;
    AdPaidEventClass adPaidEvent;
    UserReceivedReward userReceivedReward;

    AdsManager();
    ~AdsManager() override;
    void Awake() override;
};

}  // namespace ads
