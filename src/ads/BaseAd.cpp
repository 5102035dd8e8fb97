// The state rules every unit shares: load unless busy or fresh, expiry after
// an hour on the real-time clock, and the show answer on the main thread.
#include "ads/BaseAd.h"

#include "ads/AdLogTexts.h"
#include "ads/AdsManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace ads {

// Holds the state machine that the network units plug into through AdInterface(). LoadAd, ShowAd
// and DestroyAd apply the shared rules and then hand over to the unit's own implementation. The
// unit reports back through AdCurrentState, which stores the state and raises it on the ad
// manager. Show answers, paid events and rewards take similar routes outwards, and events are
// dropped while no manager exists.
BaseAd::BaseAd(const ads::GameAdInfo& info, AdNetworks& n)
    : networks(n), _adLoadedTime(Now()), gameAdInfo(info) {}

const char* BaseAd::AdStateName(AdState state) {
    switch (state) {
        case AdState::NotLoaded:
            return "NotLoaded";
        case AdState::InProcessOfLoading:
            return "InProcessOfLoading";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Expired:
            return "Expired";
        case AdState::PresentedToUser:
            return "PresentedToUser";
        case AdState::Closed:
            return "Closed";
        case AdState::Destroyed:
            return "Destroyed";
        case AdState::Hiden:
            return "Hiden";
    }
    // Reached just for a value outside the enum, since each named state returns above.
    return "NotLoaded";
}

float BaseAd::Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

void BaseAd::AdCurrentState(AdState state) {
    // The load time is stamped before the state is published, so the main
    // thread never sees Loaded with the previous load's time.
    if (state == AdState::Loaded)
        _adLoadedTime.store(Now());
    _adState.store(state);
    if (AdsManager* manager = AdsManager::Instance.load())
        manager->AdStateChangedClassEvent.Raise(gameAdInfo, state);
}

bool BaseAd::IsStale() const {
    // The age must exceed the limit: an ad loaded at 100 s is still fresh at 3700 s and stale at
    // 3701 s.
    return _adState.load() == AdState::Loaded && Now() - _adLoadedTime.load() > AdExpirationTime;
}

void BaseAd::CheckAdExpiration() {
    if (IsStale())
        _adState.store(AdState::Expired);
}

void BaseAd::LoadAd() {
    engine::Log::Info(logtext::kLoadAdFired);
    // Expiry is checked first, because a stale ad still marked Loaded would make the test below
    // return without loading.
    CheckAdExpiration();
    AdState state = _adState.load();
    if (state == AdState::InProcessOfLoading || state == AdState::Loaded)
        return;
    // A used or expired ad is released before its replacement is requested; the other states go
    // straight to the load.
    if (state == AdState::Closed || state == AdState::Expired)
        DestroyAd();
    AdInterface().LoadAdImplementation();
}

void BaseAd::ShowAd(AdShownWithSuccess adShownWithSuccess) {
    adShownWithSuccessCallback = std::move(adShownWithSuccess);
    // Network threads read this flag instead of the std::function, which is not safe to read while
    // the main thread assigns it.
    hasShownCallback.store(static_cast<bool>(adShownWithSuccessCallback));
    AdInterface().ShowAdImplementation();
}

void BaseAd::DestroyAd() {
    AdInterface().DestroyAdImplementation();
}

void BaseAd::CallAdShownWithSuccessCallbackOnMainThread(bool success) {
    if (!hasShownCallback.load())
        return;
    std::weak_ptr<BaseAd> unit = weak_from_this();
    // The queued task holds the unit weakly, so a unit destroyed before the task runs is skipped
    // and not kept alive by it.
    networks.admob.ExecuteInUpdate([unit, success] {
        auto self = unit.lock();
        if (self && self->adShownWithSuccessCallback)
            self->adShownWithSuccessCallback(success);
    });
}

void BaseAd::RaisePaid(const sdk::AdValue& value, const std::string& mediationAdapterClassName) const {
    if (AdsManager* manager = AdsManager::Instance.load())
        manager->adPaidEvent.Raise(gameAdInfo, value, mediationAdapterClassName);
}

void BaseAd::RaiseUserReceivedReward() const {
    if (AdsManager* manager = AdsManager::Instance.load())
        manager->userReceivedReward.Raise(gameAdInfo);
}

}  // namespace ads
