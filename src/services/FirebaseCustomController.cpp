// Each step of the start-up chain begins when the previous one completes; all
// steps after the dependency check run on the main thread, handed over by the
// tasks' main-thread continuations, because they change what the ad code reads.
#include "services/FirebaseCustomController.h"

#include "ads/Komunikacija.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "services/ServiceHooks.h"
#include "services/firebase/App.h"
#include "services/firebase/RemoteValues.h"

namespace services {
namespace {
constexpr const char* kShowEntryAdsFirstSession = "showEntryAdsFirstSession";
constexpr const char* kIsDefaultLocation = "isDefaultLocation";
constexpr const char* kRevokeConsent = "revoke_consent_settings_required";

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// A switch whose remote value is not a boolean keeps the default the game publishes for it
// (for the network choice: AdMob, whose requests carry the age rules), with one log line.
bool ReadFlag(firebase::RemoteConfig& config, const char* key, bool fallback) {
    // The value is read as text so that RemoteValues decides what counts as a boolean; anything it
    // does not recognise falls through to the default.
    const std::string text = config.GetValue(key).StringValue();
    if (auto value = firebase::RemoteValues::ReadBoolean(text))
        return *value;
    // Only the length of the text is logged, which tells an empty value from a malformed one
    // without copying remote content into the log.
    engine::Log::Warning(std::string("Remote value \"") + key + "\" is not a boolean (" +
                         std::to_string(text.size()) + " characters); keeping " +
                         (fallback ? "true" : "false"));
    return fallback;
}
}  // namespace

void FirebaseCustomController::Awake() {
    // The first component stays the instance; a later one marks itself and has its whole game
    // object destroyed, so nothing else on that object survives.
    if (instance && instance != this) {
        engine::Log::Info(std::string("canInitialize setuje na false: ") + BoolText(canInitialize));
        canInitialize = false;
        // Makes Start return at once should it still run on this object before the destruction
        // takes effect.
        duplicate = true;
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    instance = this;
}

void FirebaseCustomController::OnDestroy() {
    {
        // Waits for a dependency continuation that is inside its locked part; once the flag is
        // cleared, later continuations return before they touch this component.
        std::lock_guard<std::mutex> lock(life->mutex);
        life->alive = false;
    }
    // A duplicate that is destroyed must not clear the pointer to the first component.
    if (instance == this)
        instance = nullptr;
}

void FirebaseCustomController::Start() {
    if (duplicate)
        return;
    engine::Log::Info(std::string("canInitialize: ") + BoolText(canInitialize));
    // The switch is static, so a component created in a later scene finds it false and does not
    // run the chain again.
    if (canInitialize) {
        InitializeFirebase();
        canInitialize = false;
    }
}

void FirebaseCustomController::InitializeFirebase() {
    auto* app = firebase::App::Get();
    if (!app) {
        engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                           firebase::DependencyStatusName(firebase::DependencyStatus::UnavailableOther));
        return;
    }
    try {
        // The continuation captures a raw `this`, which may dangle by the time it runs. It may be
        // used only after the weak pointer has locked and `alive` has been read as true; the weak
        // pointer itself does not keep Life in existence.
        std::weak_ptr<Life> weak = life;
        app->CheckAndFixDependenciesAsync().ContinueWith(
            [this, weak, app](const firebase::Task<firebase::DependencyStatus>& check) {
                auto status = check.Result();
                if (status != firebase::DependencyStatus::Available) {
                    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                       firebase::DependencyStatusName(status));
                    return;
                }
                auto owner = weak.lock();
                if (!owner)
                    return;
                // This continuation may run off the main thread, so the lock is held through the
                // call below and OnDestroy cannot finish while adsPlacaments is being read. The
                // mutex is not recursive: nothing called from here on this thread may lock it
                // again. Being declared after `owner`, the lock is released before Life can be
                // freed.
                std::lock_guard<std::mutex> lock(owner->mutex);
                if (!owner->alive)
                    return;
                app->GetAnalytics().SetAnalyticsCollectionEnabled(true);
                InitializeFirebaseRemoteConfig();
            });
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Firebase dependency check could not start: ") + e.what());
    }
}

// Runs with the Life mutex held when it is reached from InitializeFirebase, so it must not take
// that mutex itself.
void FirebaseCustomController::InitializeFirebaseRemoteConfig() {
    firebase::ValueMap defaults;
    // Each placement publishes its present settings as its default, under the same id that
    // FetchRemoteConfigData later reads back.
    for (const auto* placement : adsPlacaments)
        if (placement)
            defaults[placement->remoteConfigId] = placement->GetJson();
    // These three texts must agree with the fallbacks passed to ReadFlag in FetchRemoteConfigData,
    // or a malformed remote value would give a different setting than the published default.
    defaults[kShowEntryAdsFirstSession] = "false";
    defaults[kIsDefaultLocation] = "true";
    defaults[kRevokeConsent] = "false";
    auto* app = firebase::App::Get();
    if (!app)
        return;
    std::weak_ptr<Life> weak = life;
    app->GetRemoteConfig().SetDefaultsAsync(defaults).ContinueWithOnMainThread(
        [this, weak](const firebase::Task<bool>&) {
            // `alive` is read without the mutex in the main-thread continuations; this relies on
            // OnDestroy clearing it on that same thread.
            auto owner = weak.lock();
            if (!owner || !owner->alive)
                return;
            // On a first start the fetch, and the ads that follow it, wait for the user's age.
            if (ServiceHooks::AgeAwaited())
                engine::Log::Info("Fetching data waits for the user's age");
            // The age may become known much later, when the component is already gone, so the
            // callback checks the life again instead of relying on the check above.
            ServiceHooks::WhenAgeKnown([this, weak] {
                auto again = weak.lock();
                if (again && again->alive)
                    FetchDataAsync();
            });
        });
}

// The returned task covers the fetch alone; activation and the copying of values hang on it as
// continuations. Without a client the task comes back already failed and the chain ends here, so
// the ads are not started.
firebase::Task<bool> FirebaseCustomController::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    auto* app = firebase::App::Get();
    if (!app) {
        firebase::Task<bool> none;
        none.Fail("no Firebase client");
        return none;
    }
    auto task = app->GetRemoteConfig().FetchAsync();
    std::weak_ptr<Life> weak = life;
    task.ContinueWithOnMainThread([this, weak](const firebase::Task<bool>& done) {
        auto owner = weak.lock();
        if (owner && owner->alive)
            FetchComplete(done);
    });
    return task;
}

// The fetch's outcome is not examined, so whenever this is reached the values are activated and
// the chain goes on towards the ads.
firebase::Task<bool> FirebaseCustomController::FetchComplete(firebase::Task<bool>) {
    auto* app = firebase::App::Get();
    if (!app) {
        firebase::Task<bool> none;
        none.Fail("no Firebase client");
        return none;
    }
    auto task = app->GetRemoteConfig().ActivateAsync();
    std::weak_ptr<Life> weak = life;
    task.ContinueWithOnMainThread([this, weak](const firebase::Task<bool>& done) {
        auto owner = weak.lock();
        if (owner && owner->alive)
            FetchRemoteConfigData(done);
    });
    return task;
}

// The placements and switches are filled before InitAdsOnFirebaseDone is called, because the ad
// code reads them once it starts; moving that call up would start it on old values.
void FirebaseCustomController::FetchRemoteConfigData(firebase::Task<bool>) {
    auto* app = firebase::App::Get();
    if (!app)
        return;
    auto& config = app->GetRemoteConfig();
    for (auto* placement : adsPlacaments) {
        if (!placement)
            continue;
        std::string text = config.GetValue(placement->remoteConfigId).StringValue();
        // An empty text means there is nothing to load, and the placement keeps the settings it
        // has.
        if (!text.empty())
            placement->LoadFromJson(text);
    }
    ads::Komunikacija::showEntryAdsFirstSession = ReadFlag(config, kShowEntryAdsFirstSession, false);
    ads::Komunikacija::isDefaultLocation = ReadFlag(config, kIsDefaultLocation, true);
    ads::Komunikacija::revoke_consent_settings_required = ReadFlag(config, kRevokeConsent, false);
    engine::Log::Info("RUN FIREBASE");
    // A false result means that no ad manager took the call; it is only logged, and nothing here
    // tries again.
    if (!ServiceHooks::InitAdsOnFirebaseDone())
        engine::Log::Warning("RUN FIREBASE: no ad manager is connected; the ad networks stay off");
}

void FirebaseCustomController::LogRoasEvent(const std::string& valuemicros, const std::string& currency,
                                            const std::string& precision, const std::string& adunitid,
                                            const std::string& adapterClassName) {
    // Checked before the log line, so an under-age user's impression reaches neither the log nor
    // analytics.
    if (ServiceHooks::IsUserUnderAge())
        return;
    engine::Log::Info("LogRoasEvent valuemicros: " + valuemicros + " :currency  " + currency +
                      " :precision " + precision + " :adunitid " + adunitid + " :adapterClassName " +
                      adapterClassName);
    auto* app = firebase::App::Get();
    if (!app)
        return;
    // The values go out as the texts received, `valuemicros` included, and the adapter's class
    // name is sent under the key "network".
    app->GetAnalytics().LogEvent("paid_ad_impression", {{"valuemicros", valuemicros},
                                                        {"currency", currency},
                                                        {"precision", precision},
                                                        {"adunitid", adunitid},
                                                        {"network", adapterClassName}});
}

// The values repeat the initialisers in the header and must change with them. Only this class's
// statics are reset: a living component keeps its Life, and Komunikacija's switches stay as they
// were last set.
void FirebaseCustomController::ResetStatics() {
    instance = nullptr;
    canInitialize = true;
    showAdsOnStart = true;
    showAdsOnGameOver = true;
    showInterstitialFirst = false;
    showOpenAd = false;
    adsTimeDelay = 60;
}

}  // namespace services
