// The base of every ad unit: one ad of one network for one ad unit ID. It
// keeps the unit's state, turns a stale loaded ad into an expired one, and
// tells the ad manager about every state change.
//
// Network callbacks arrive on the network's threads while the game reads the
// unit on the main thread, so everything a callback writes is safe to share:
// the state and the times are lock-free atomics; the network ad objects and the
// adapter name sit in shared slots (SharedSlot.h). The show callback itself is
// only ever touched on the main thread; callbacks see just whether one is stored.
// Units are made with std::make_shared: network handlers hold them weakly, so
// a late callback for a unit that is gone does nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdInterface.h"
#include "ads/AdNetworks.h"
#include "ads/GameAdInfo.h"

namespace ads {

class BaseAd : public std::enable_shared_from_this<BaseAd> {
public:
    enum class AdState : std::int32_t {
        NotLoaded = 1,
        InProcessOfLoading = 2,
        Loaded = 3,
        Expired = 4,
        PresentedToUser = 5,
        Closed = 6,
        Destroyed = 7,
        Hiden = 8,
    };
    /// Tells the caller of a show whether the ad really appeared.
    using AdShownWithSuccess = std::function<void(bool success)>;

    /// Seconds a loaded ad stays fresh.
    static constexpr float AdExpirationTime = 3600.0f;

    virtual ~BaseAd() = default;
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;

    /// Requests an ad unless one is loading or a fresh one is loaded.
    void LoadAd();
    /// Remembers the callback and shows; the state is the caller's to check.
    void ShowAd(AdShownWithSuccess adShownWithSuccess);
    void DestroyAd();
    bool IsAdLoaded() const { return CurrentState() == AdState::Loaded; }
    /// Turns a loaded ad older than an hour into an expired one, silently.
    void CheckAdExpiration();
    const ads::GameAdInfo& GameAdInfo() const { return gameAdInfo; }
    AdState CurrentState() const { return _adState.load(); }
    /// The unit seen as its network implementation.
    virtual ads::AdInterface& AdInterface() = 0;

    /// "NotLoaded", "Loaded", ...
    static const char* AdStateName(AdState state);

protected:
    BaseAd(const ads::GameAdInfo& info, AdNetworks& networks);

    /// Sets the state and tells the ad manager.
    void AdCurrentState(AdState state);
    /// Queues the stored show callback (as stored when it runs) for the main thread.
    void CallAdShownWithSuccessCallbackOnMainThread(bool success);
    /// The engine's real-time clock, readable on the network's threads.
    static float Now();
    /// Raises the ad manager's paid and reward events.
    void RaisePaid(const sdk::AdValue& value, const std::string& mediationAdapterClassName) const;
    void RaiseUserReceivedReward() const;

    template <class Unit>
    std::weak_ptr<Unit> WeakSelf() {
        return std::static_pointer_cast<Unit>(shared_from_this());
    }

    AdNetworks& networks;

private:
    bool IsStale() const;

    std::atomic<float> _adLoadedTime;
    const ads::GameAdInfo gameAdInfo;
    std::atomic<AdState> _adState{AdState::NotLoaded};
    AdShownWithSuccess adShownWithSuccessCallback;
    std::atomic<bool> hasShownCallback{false};
};

/// Wraps a unit's member handler so that a network thread calls it only while
/// the unit still exists. The handler may be one the unit inherits.
template <class Unit, class Owner, class... Args>
std::function<void(Args...)> Weakly(std::weak_ptr<Unit> unit, void (Owner::*handler)(Args...)) {
    return [unit = std::move(unit), handler](Args... args) {
        if (auto self = unit.lock())
            ((*self).*handler)(args...);
    };
}

}  // namespace ads
