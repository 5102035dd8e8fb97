// The desktop has everything the client needs, so the check answers available
// unless the settings ask for a failure.
#include "services/firebase/App.h"

#include <algorithm>
#include <atomic>

#include "common/Settings.h"

namespace firebase {
namespace {
// The owner, and the pointer that worker threads may read while the main thread replaces it.
std::unique_ptr<App> owner;
std::atomic<App*> current{nullptr};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

// Both clients share one data folder. Numbers are clamped, so an extreme setting cannot break the
// client: a fetch timeout of 0.1 becomes 0.5 seconds.
AppOptions AppOptionsFromSettings(const std::string& dataDir) {
    using common::Settings;
    AppOptions o;
    o.remoteConfig.dataDir = dataDir;
    o.remoteConfig.source = Settings::GetString("firebase.remoteConfig.source");
    o.remoteConfig.fetchTimeoutSeconds =
        std::clamp(Settings::GetNumber("firebase.remoteConfig.fetchTimeoutSeconds", 5), 0.5, 60.0);
    o.analytics.dataDir = dataDir;
    o.analytics.measurementUrl = Settings::GetString("firebase.analytics.measurementUrl");
    o.analytics.measurementId = Settings::GetString("firebase.analytics.measurementId");
    o.analytics.apiSecret = Settings::GetString("firebase.analytics.apiSecret");
    // The lower bound equals one full upload batch of 25; with a smaller queue, the worker's
    // full-batch condition could never be met.
    o.analytics.queueLimit = static_cast<std::size_t>(
        std::clamp(Settings::GetNumber("firebase.analytics.queueLimit", 1000), 25.0, 100000.0));
    o.dependencyCheckFails = Settings::GetBool("firebase.dependencyCheckFails");
    return o;
}

App::App(AppOptions o) : options(o), remoteConfig(o.remoteConfig), analytics(o.analytics) {}

App& App::Create(AppOptions o) {
    // The old App goes first, so its analytics client has finished with the files before the new
    // one opens them. The returned reference holds until the next Create or Destroy.
    Destroy();
    owner = std::make_unique<App>(std::move(o));
    current = owner.get();
    return *owner;
}

App* App::Get() {
    return current.load();
}

void App::Destroy() {
    // Cleared before the owner is reset, so a Get during the teardown returns null.
    current = nullptr;
    owner.reset();
}

Task<DependencyStatus> App::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task;
    // Copied so that the job on the worker does not have to read this App.
    bool fails = options.dependencyCheckFails;
    if (!worker.Post([task, fails]() mutable {
            task.Complete(fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
        }))
        task.Complete(DependencyStatus::UnavailableOther);
    return task;
}

}  // namespace firebase
