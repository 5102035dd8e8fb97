// The manager's start, its dictionary of units and its three listeners.
#include "ads/AdsManager.h"

#include "ads/AdUnitFactory.h"
#include "ads/Komunikacija.h"
#include "engine/platform/Log.h"

namespace ads {
namespace {
// Sets up the ad network chosen by Komunikacija::isDefaultLocation and keeps the ad units in a map
// keyed by ad unit ID. Loading makes a unit on first use, showing goes ahead only for a unit in
// the Loaded state, and destroying takes the unit out of the map. Events raised by units are
// copied and queued to the main thread, where the closing of a full-screen ad loads its placement
// again. While the age is awaited, both the start and the loads are held back, and OnUserAgeKnown
// runs the postponed start.
constexpr int kAgeWhenUnknown = 19;

bool IsFullScreenInListenerOrder(AdType type) {
    return type == AdType::RewardedVideo || type == AdType::Interstitial ||
           type == AdType::YandexRewardedVideo || type == AdType::YandexInterstitial ||
           type == AdType::AppOpenAd;
}
}  // namespace

AdsManager::AdsManager() : _allGameAds(std::make_unique<std::map<std::string, std::shared_ptr<BaseAd>>>()) {
    Instance.store(this);
}

AdsManager::~AdsManager() {
    *alive = false;
    // Clears the pointer only while it still names this manager; one stored since by another
    // manager stays.
    AdsManager* self = this;
    Instance.compare_exchange_strong(self, nullptr);
}

void AdsManager::Awake() {
    Instance.store(this);
}

sdk::RequestConfiguration AdsManager::RequestConfigurationForAge(int age, bool underAge,
                                                                 std::string* logLine) {
    sdk::RequestConfiguration configuration;
    std::string line;
    // The first matching branch decides alone: an under-age user of 17 gets the child tag and no
    // rating. Otherwise 15 gives PG, 16 and 17 give T, and 18 or more leaves the configuration at
    // its defaults.
    if (underAge) {
        configuration.tagForChildDirectedTreatment = true;
        line = "GDPR_TAG MobileAds setting ads for child treatment---> ";
    } else if (age < 16) {
        configuration.maxAdContentRating = sdk::MaxAdContentRating::PG;
        line = "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.PG";
    } else if (age < 18) {
        configuration.maxAdContentRating = sdk::MaxAdContentRating::T;
        line = "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.T";
    } else {
        line = "GDPR_TAG MobileAds setting ads for regular users---> ";
    }
    if (logLine)
        *logLine = line;
    return configuration;
}

void AdsManager::InitAdsOnFirebaseDone() {
    if (AgeAwaited()) {
        engine::Log::Info("InitAdsOnFirebaseDone waits for the user's age");
        // Nothing has been configured or subscribed yet, so OnUserAgeKnown can simply run this
        // whole method again.
        startWaitsForAge = true;
        return;
    }
    started = true;
    engine::Log::Info("InitAdsOnFirebaseDone");
    const int age = services.userAge ? services.userAge() : kAgeWhenUnknown;
    const bool underAge = services.isUserUnderAge && services.isUserUnderAge();
    engine::Log::Error("GDPR_TAG  InitAdsManager UserAge--->  " + std::to_string(age));
    if (!networks) {
        engine::Log::Error("AdsManager: no ad networks to start");
    } else if (Komunikacija::isDefaultLocation) {
        std::string line;
        auto configuration = RequestConfigurationForAge(age, underAge, &line);
        engine::Log::Error(line);
        // Set before Initialize and before the delayed LateInitAds, so the first ads are already
        // requested under it.
        networks->admob.SetRequestConfiguration(configuration);
        engine::Log::Error(std::string("GDPR_TAG User is under age---> ") + (underAge ? "True" : "False"));
        networks->admob.Initialize([](const sdk::AdapterStatusMap& adapters) {
            for (const auto& [name, state] : adapters)
                engine::Log::Info("Adsmanager, Adapter: " + name +
                                  (state == sdk::AdapterState::Ready ? " is initialized." : " not ready."));
        });
    } else if (underAge) {
        RestrictYandexForAChild();
    } else {
        networks->yandex.SetUserConsent(true);
    }
    // The first loads are scheduled, not run here, so the listeners subscribed below are in place
    // before those loads raise events.
    Invoke([this] { LateInitAds(); }, 0.1f, "LateInitAds");
    SubscribeListeners();
}

void AdsManager::OnUserAgeKnown() {
    if (startWaitsForAge) {
        // Cleared before the call because InitAdsOnFirebaseDone sets it again if the age is still
        // awaited.
        startWaitsForAge = false;
        InitAdsOnFirebaseDone();
        return;
    }
    if (!started || !networks)
        return;
    const int age = services.userAge ? services.userAge() : kAgeWhenUnknown;
    const bool underAge = services.isUserUnderAge && services.isUserUnderAge();
    if (Komunikacija::isDefaultLocation) {
        std::string line;
        auto configuration = RequestConfigurationForAge(age, underAge, &line);
        // Ages 25 and 30 give the same configuration and end here; a change from 25 to 15 brings
        // in the PG rating and goes on to the reload.
        if (configuration == networks->admob.GetRequestConfiguration())
            return;
        engine::Log::Error("GDPR_TAG  InitAdsManager UserAge--->  " + std::to_string(age));
        engine::Log::Error(line);
        networks->admob.SetRequestConfiguration(configuration);
    } else if (underAge && !yandexAgeRestricted) {
        RestrictYandexForAChild();
    } else {
        // Yandex already has what this age asks for: the same answer again changes nothing.
        return;
    }
    ReloadEveryUnit();
}

void AdsManager::RestrictYandexForAChild() {
    // A child's requests are child-directed and never personalised.
    engine::Log::Error("GDPR_TAG Yandex setting ads for an age-restricted user---> ");
    networks->yandex.SetAgeRestrictedUser(true);
    networks->yandex.SetUserConsent(false);
    // Lets a later OnUserAgeKnown for a child return without another reload.
    yandexAgeRestricted = true;
}

void AdsManager::ReloadEveryUnit() {
    // Placements are copied out first: clear() lets go of the units that hold them, and LoadAd
    // inserts into the map, which must not happen during the loop over it.
    std::vector<GameAdInfo> placements;
    for (auto& [id, unit] : *_allGameAds) {
        placements.push_back(unit->GameAdInfo());
        unit->DestroyAd();
    }
    // With the map empty, LoadAd makes a new unit for each placement instead of reusing a
    // destroyed one.
    _allGameAds->clear();
    if (!placements.empty())
        engine::Log::Info("AdsManager: " + std::to_string(placements.size()) +
                          " ads loaded under another request configuration are loaded again");
    for (const auto& placement : placements)
        LoadAd(&placement);
}

void AdsManager::LateInitAds() {
    if (orchestration)
        orchestration->LoadAdsOnStart();
}

void AdsManager::SubscribeListeners() {
    // A second subscription would handle each event twice, with two reloads per closed ad and
    // earnings counted double.
    if (subscribed)
        return;
    subscribed = true;
    AdStateChangedClassEvent += [this](const GameAdInfo& info, BaseAd::AdState state) {
        // The reference is only good during the event, while the queued action runs later, so the
        // action carries its own copy.
        GameAdInfo copy = info;
        OnMainThread([this, copy, state] { OnAdStateChanged(copy, state); });
    };
    adPaidEvent += [this](const GameAdInfo& info, const sdk::AdValue& value, const std::string& adapter) {
        GameAdInfo copy = info;
        OnMainThread([this, copy, value, adapter] { OnAdPaid(copy, value, adapter); });
    };
    userReceivedReward += [this](const GameAdInfo& info) {
        GameAdInfo copy = info;
        OnMainThread([this, copy] { OnUserReceivedReward(copy); });
    };
}

void AdsManager::OnMainThread(std::function<void()> action) {
    // Without networks there is no main-thread executor, so the action is dropped, not run on the
    // calling thread.
    if (!networks)
        return;
    // The action holds the flag weakly: once the destructor has set it to false or released it, a
    // queued action does nothing instead of using a destroyed manager.
    std::weak_ptr<bool> life = alive;
    networks->admob.ExecuteInUpdate([life, action = std::move(action)] {
        if (auto on = life.lock(); on && *on)
            action();
    });
}

void AdsManager::OnAdStateChanged(const GameAdInfo& info, BaseAd::AdState state) {
    engine::Log::Info("AdsManager, AdStateChangedClassEvent fired for gameAdInfo--> " + info.adUnitID +
                      " with state: " + BaseAd::AdStateName(state));
    const bool fullScreen = IsFullScreenInListenerOrder(info.adType);
    if (state == BaseAd::AdState::Closed && fullScreen) {
        if (orchestration)
            orchestration->ReklamaSklonjena(std::string());
        // The AdMob full-screen units publish Closed after a failed show as well as after a
        // dismissed ad, so both lead to a new load.
        LoadAd(&info);
    }
    if (state == BaseAd::AdState::PresentedToUser && fullScreen && orchestration)
        orchestration->ReklamaPrikazana(std::string());
    // Any other state of an app-open ad clears the flag; events of other ad types leave it as it
    // is.
    if (info.adType == AdType::AppOpenAd)
        appOpenPresented = state == BaseAd::AdState::PresentedToUser;
}

void AdsManager::OnAdPaid(const GameAdInfo& info, const sdk::AdValue& value, const std::string& adapter) {
    engine::Log::Info("AdsManager, adPaidEvent fired for gameAdInfo--> " + info.adUnitID + "with value--> " +
                      std::to_string(value.valueMicros));
    if (services.logRoasEvent)
        services.logRoasEvent(std::to_string(value.valueMicros), value.currencyCode,
                              sdk::PrecisionTypeName(value.precision), info.adUnitID, adapter);
    // Micros are millionths of the currency unit: 1250000 becomes 1.25. The division is done in
    // double and narrowed to float only at the end.
    if (services.addNewUserEarnings)
        services.addNewUserEarnings(static_cast<float>(static_cast<double>(value.valueMicros) / 1000000.0),
                                    true);
}

void AdsManager::OnUserReceivedReward(const GameAdInfo& info) {
    engine::Log::Info("AdsManager, userReceivedRewrad fired for gameAdInfo--> " + info.adUnitID);
}

void AdsManager::LoadAd(const GameAdInfo* gameAdInfo) {
    if (!gameAdInfo)
        return;
    if (AgeAwaited()) {
        engine::Log::Info("AdsManager, LoadAd waits for the user's age: " + gameAdInfo->adUnitID);
        // The placement is not queued; after the wait, loads come from the LateInitAds that the
        // postponed start schedules.
        return;
    }
    engine::Log::Info(std::string("AdsManager, LoadAd : ") + AdTypeName(gameAdInfo->adType) + " : " +
                      gameAdInfo->adUnitID);
    // The lookup adds a null entry for a new ID. If no unit can be made, for None, an unknown type
    // or missing networks, that entry is erased again, because ShowAd and the destroy methods
    // dereference what they find.
    auto& slot = (*_allGameAds)[gameAdInfo->adUnitID];
    if (!slot) {
        if (networks)
            slot = MakeAdUnit(*gameAdInfo, *networks);
        if (!slot) {
            _allGameAds->erase(gameAdInfo->adUnitID);
            return;
        }
    }
    // A unit already in the map loads with the placement it was made with; gameAdInfo then serves
    // only to find it.
    slot->LoadAd();
}

void AdsManager::ShowAd(const GameAdInfo* gameAdInfo, BaseAd::AdShownWithSuccess adShownWithSuccess) {
    if (!_allGameAds) {
        engine::Log::Info("AdsManager, ShowAd _allGameAds je null");
        return;
    }
    if (!gameAdInfo) {
        engine::Log::Info("AdsManager, ShowAd gameAdInfo je null");
        return;
    }
    auto found = _allGameAds->find(gameAdInfo->adUnitID);
    if (found != _allGameAds->end() && found->second->CurrentState() == BaseAd::AdState::Loaded) {
        engine::Log::Info("AdsManager, ShowAd AdShownWithSuccess");
        found->second->ShowAd(std::move(adShownWithSuccess));
        return;
    }
    // Answers false for an unknown ID as well as for a unit that is not Loaded, so the caller does
    // not wait for a show that will not come.
    if (adShownWithSuccess)
        adShownWithSuccess(false);
    engine::Log::Error(found != _allGameAds->end()
                           ? "Ad was not loaded, so we couldn't show it"
                           : "Ad not found in dictionary, it was either destroyed or load was not called");
}

void AdsManager::DestroyAd(const GameAdInfo& gameAdInfo) {
    auto found = _allGameAds->find(gameAdInfo.adUnitID);
    if (found == _allGameAds->end())
        return;
    // Destroyed while the map still holds the unit, since erasing gives up the map's share in it.
    found->second->DestroyAd();
    _allGameAds->erase(found);
}

void AdsManager::DestroyAllAds() {
    for (auto& [id, unit] : *_allGameAds)
        unit->DestroyAd();
    _allGameAds = std::make_unique<std::map<std::string, std::shared_ptr<BaseAd>>>();
}

void AdsManager::HideBannerAd(const GameAdInfo& gameAdInfo) {
    auto found = _allGameAds->find(gameAdInfo.adUnitID);
    if (found == _allGameAds->end())
        return;
    // Units without AdaptiveBannerInterface give null here and are left alone. A hidden banner
    // stays in the map, unlike a destroyed one.
    if (auto* banner = dynamic_cast<AdaptiveBannerInterface*>(found->second.get()))
        banner->HideAdImplementation();
}

// The pointer is borrowed from the map; destroying or reloading the unit can leave it dangling, so
// it should not be kept.
BaseAd* AdsManager::Unit(const std::string& adUnitID) const {
    auto found = _allGameAds->find(adUnitID);
    return found == _allGameAds->end() ? nullptr : found->second.get();
}

}  // namespace ads
