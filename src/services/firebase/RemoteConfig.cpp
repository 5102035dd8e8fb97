// The activated values are written to a temporary file, synced and renamed over
// the old one; a file that cannot be read is renamed aside with one log line.
#include "services/firebase/RemoteConfig.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"
#include "services/firebase/HttpClient.h"

namespace firebase {

// Serves configuration values from three maps guarded by one mutex: defaults, fetched values
// waiting for activation, and activated values in force. The constructor loads the last activated
// map from disk before any job is posted, so it takes no lock. FetchAsync and ActivateAsync do
// their work as jobs on the worker, fetch filling the waiting map and activation moving it into
// force and saving it. GetValue can be called meanwhile from another thread and sees either the
// old map or the new one.
RemoteConfig::RemoteConfig(RemoteConfigOptions o) : options(std::move(o)), worker("RemoteConfig") {
    LoadActivated();
}

RemoteConfig::~RemoteConfig() {
    // Jobs hold this, so the worker is stopped while the mutex and the maps still exist.
    worker.Stop();
}

void RemoteConfig::LoadActivated() {
    if (options.dataDir.empty())
        return;
    std::string path = engine::DataFiles::Join(options.dataDir, kActivatedFile);
    auto text = engine::DataFiles::ReadSmall(path, RemoteValues::kMaxDocumentBytes);
    if (!text)
        return;
    std::string why;
    // ParseStored, not Parse: a stored map whose one key is "state" would look like a fetch answer
    // to Parse and lose its value.
    auto parsed = RemoteValues::ParseStored(*text, why);
    if (!parsed) {
        engine::DataFiles::SetAside(path, "activated remote values (" + why + ")");
        return;
    }
    activated = std::move(*parsed);
}

void RemoteConfig::SaveActivated(const ValueMap& values) {
    if (options.dataDir.empty())
        return;
    std::string path = engine::DataFiles::Join(options.dataDir, kActivatedFile);
    if (!engine::DataFiles::WriteAtomically(path, RemoteValues::Serialize(values)))
        engine::Log::Error("RemoteConfig: could not store the activated values in " + path);
}

Task<bool> RemoteConfig::SetDefaultsAsync(const ValueMap& values) {
    Task<bool> task;
    {
        // The lock ends before Complete, which runs continuations on this thread; one that calls
        // GetValue would otherwise lock the same mutex twice.
        std::lock_guard<std::mutex> lock(mutex);
        defaults = values;
    }
    task.Complete(true);
    return task;
}

void RemoteConfig::ReadSource(std::function<void(std::optional<std::string>, std::string)> done) {
    const std::string& source = options.source;
    if (source.empty())
        return done(std::nullopt, "no remote configuration source is set");
    if (!HttpClient::IsWebAddress(source)) {
        auto text = engine::DataFiles::ReadSmall(source, RemoteValues::kMaxDocumentBytes);
        return done(text, text ? "" : "the file " + source + " cannot be read or is too large");
    }
    HttpRequest request;
    request.url = source;
    request.timeoutSeconds = options.fetchTimeoutSeconds;
    request.maxResponseBytes = RemoteValues::kMaxDocumentBytes;
    request.cancel = &worker.Stopping();
    request.headers = {"Accept: application/json"};
    // The capture copies the string behind the source reference, so the callback does not read
    // options later.
    HttpClient::Send(request, [source, done](HttpResponse response) {
        if (!response.Ok()) {
            std::string why = response.Failure();
            return done(std::nullopt, why + " from " + HttpClient::Redacted(source));
        }
        done(std::move(response.body), "");
    });
}

Task<bool> RemoteConfig::FetchAsync() {
    Task<bool> task;
    // Copies of a Task share one state, so completing the captured copy completes the one returned
    // to the caller.
    bool posted = worker.Post([this, task]() mutable {
        ReadSource([this, task](std::optional<std::string> text, std::string why) mutable {
            std::optional<ParsedRemoteValues> parsed;
            int skipped = 0;
            if (text)
                parsed = RemoteValues::Parse(*text, why, &skipped);
            if (!parsed) {
                engine::Log::Warning("RemoteConfig: fetch failed: " + why);
                task.Fail(why);
                return;
            }
            if (skipped > 0)
                engine::Log::Warning("RemoteConfig: " + std::to_string(skipped) + " fetched values left out");
            {
                std::lock_guard<std::mutex> lock(mutex);
                // An unchanged answer keeps a map still waiting; with none waiting, the activated
                // map is copied so that the next ActivateAsync still reports true. A changed but
                // empty document replaces the waiting map with an empty one.
                if (parsed->changed)
                    fetched = std::move(parsed->values);
                else if (!fetched)
                    fetched = activated;
            }
            task.Complete(true);
        });
    });
    // A refused job will not run, so the task is failed here or its continuations would wait
    // forever.
    if (!posted)
        task.Fail("shutting down");
    return task;
}

Task<bool> RemoteConfig::ActivateAsync() {
    Task<bool> task;
    bool posted = worker.Post([this, task]() mutable {
        std::optional<ValueMap> toStore;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (fetched) {
                activated = std::move(*fetched);
                // A moved-from optional still counts as filled; without the reset a second
                // activation would put the emptied map in force.
                fetched.reset();
                // Copied under the lock so that the file is written outside it and GetValue does
                // not wait for the disk.
                toStore = activated;
            }
        }
        if (toStore)
            SaveActivated(*toStore);
        task.Complete(toStore.has_value());
    });
    if (!posted)
        task.Fail("shutting down");
    return task;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex);
    // Presence decides, not content: an activated empty text still hides the default.
    if (auto it = activated.find(key); it != activated.end())
        return {it->second, "remote"};
    if (auto it = defaults.find(key); it != defaults.end())
        return {it->second, "default"};
    return {};
}

}  // namespace firebase
