// The Firebase stand-in of this process: the dependency check, and the one
// remote configuration and analytics client everything else uses. The
// services set-up creates it from the settings; tests create it with their own
// options. Destroying it stops and joins its background threads.
#pragma once

#include <memory>
#include <string>

#include "services/firebase/Analytics.h"
#include "services/firebase/RemoteConfig.h"
#include "services/firebase/Task.h"
#include "services/firebase/WorkerThread.h"

namespace firebase {

enum class DependencyStatus { Available, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

struct AppOptions {
    RemoteConfigOptions remoteConfig;
    AnalyticsOptions analytics;
    /// Makes the dependency check report a failure (to exercise that path).
    bool dependencyCheckFails = false;
};

/// Options from the deployment settings ("firebase.*"), files under `dataDir`.
AppOptions AppOptionsFromSettings(const std::string& dataDir);

class App {
public:
    /// Creates the process's instance, replacing any earlier one.
    static App& Create(AppOptions options);
    static App* Get();
    static void Destroy();

    /// Completes on a background thread.
    Task<DependencyStatus> CheckAndFixDependenciesAsync();
    RemoteConfig& GetRemoteConfig() { return remoteConfig; }
    Analytics& GetAnalytics() { return analytics; }
    /// Waits until the dependency check and remote-configuration work queued so far are done (tests).
    void WaitIdle() {
        worker.WaitIdle();
        remoteConfig.WaitIdle();
    }

    explicit App(AppOptions options);

private:
    AppOptions options;
    RemoteConfig remoteConfig;
    Analytics analytics;
    WorkerThread worker{"FirebaseApp"};
};

}  // namespace firebase
