// Starts the Firebase services once per process: checks the client, switches
// analytics on, publishes each placement's JSON and the three ad switches as
// remote-configuration defaults, fetches and activates the remote values,
// copies them into the placements and into Komunikacija's switches, and then
// lets the ad manager start the networks. It also holds the fixed start-up
// switches of the ad rules and reports paid ad impressions to analytics.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdPlacementSettings.h"
#include "engine/scene/Component.h"
#include "services/firebase/Task.h"

namespace services {

class FirebaseCustomController : public engine::Component {
public:
    /// The placements whose values can be configured remotely (set when the object is built).
    std::vector<ads::AdPlacementSettings*> adsPlacaments;

    static inline FirebaseCustomController* instance = nullptr;
    static inline bool canInitialize = true;
    static inline bool showAdsOnStart = true;
    static inline bool showAdsOnGameOver = true;
    static inline bool showInterstitialFirst = false;
    static inline bool showOpenAd = false;
    static inline int adsTimeDelay = 60;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeFirebase();
    void InitializeFirebaseRemoteConfig();
    firebase::Task<bool> FetchDataAsync();
    firebase::Task<bool> FetchComplete(firebase::Task<bool> fetchTask);
    void FetchRemoteConfigData(firebase::Task<bool> task);

    /// The paid-impression report of the ad manager (main thread).
    void LogRoasEvent(const std::string& valuemicros, const std::string& currency,
                      const std::string& precision, const std::string& adunitid,
                      const std::string& adapterClassName);

    /// Back to the values of a fresh process (tests).
    static void ResetStatics();

private:
    // Shared with continuations that may outlive the component or run off the main thread.
    struct Life {
        std::mutex mutex;
        bool alive = true;
    };
    std::shared_ptr<Life> life = std::make_shared<Life>();
    bool duplicate = false;
};

}  // namespace services
