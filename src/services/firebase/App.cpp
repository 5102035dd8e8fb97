// The desktop has everything the client needs, so the check answers available
// unless the settings ask for a failure.
#include "services/firebase/App.h"

#include <algorithm>

#include "common/Settings.h"

namespace firebase {
namespace {
std::unique_ptr<App> current;
}

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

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
    o.analytics.queueLimit = static_cast<std::size_t>(
        std::clamp(Settings::GetNumber("firebase.analytics.queueLimit", 1000), 25.0, 100000.0));
    o.dependencyCheckFails = Settings::GetBool("firebase.dependencyCheckFails");
    return o;
}

App::App(AppOptions o) : options(o), remoteConfig(o.remoteConfig), analytics(o.analytics) {}

App& App::Create(AppOptions o) {
    current.reset();
    current = std::make_unique<App>(std::move(o));
    return *current;
}

App* App::Get() {
    return current.get();
}

void App::Destroy() {
    current.reset();
}

Task<DependencyStatus> App::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task;
    bool fails = options.dependencyCheckFails;
    if (!worker.Post([task, fails]() mutable {
            task.Complete(fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
        }))
        task.Complete(DependencyStatus::UnavailableOther);
    return task;
}

}  // namespace firebase
