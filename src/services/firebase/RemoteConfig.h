// The remote configuration client: defaults, fetch, activate, and values read
// as text or boolean. A fetch reads the configured source on a worker thread,
// a file path or an http(s) address, never blocking a frame; activation makes
// the fetched values the ones in force and keeps them in the data folder, so a
// later run without a network starts with them. Reading a key gives, in this
// order: the activated value, the default, the empty text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/firebase/RemoteValues.h"
#include "services/firebase/Task.h"
#include "services/firebase/WorkerThread.h"

namespace firebase {

struct RemoteConfigOptions {
    /// Folder of the activated-values file; empty keeps them in memory.
    std::string dataDir;
    /// A file path or an http(s) address; empty: every fetch fails (offline).
    std::string source;
    double fetchTimeoutSeconds = 5;
};

struct ConfigValue {
    std::string text;
    /// Where the value came from: "remote", "default" or "static" (absent).
    std::string origin = "static";
    std::string StringValue() const { return text; }
};

class RemoteConfig {
public:
    static constexpr const char* kActivatedFile = "remote_config.json";

    explicit RemoteConfig(RemoteConfigOptions options);
    ~RemoteConfig();

    Task<bool> SetDefaultsAsync(const ValueMap& defaults);
    /// Fetches from the source; the task fails on a network error, a timeout,
    /// an answer other than 2xx or a document that is refused.
    Task<bool> FetchAsync();
    /// Makes the fetched values the ones in force; true when something was fetched.
    Task<bool> ActivateAsync();
    ConfigValue GetValue(const std::string& key) const;
    /// Blocks until the worker is idle (tests, shutdown).
    void WaitIdle() { worker.WaitIdle(); }

private:
    void LoadActivated();
    void SaveActivated(const ValueMap& values);
    /// Hands `done` the source's text, or nothing and why not (see HttpClient::Send for when).
    void ReadSource(std::function<void(std::optional<std::string> text, std::string why)> done);

    RemoteConfigOptions options;
    mutable std::mutex mutex;
    ValueMap defaults;
    ValueMap activated;
    std::optional<ValueMap> fetched;
    WorkerThread worker;
};

}  // namespace firebase
