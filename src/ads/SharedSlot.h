// Fields that a network thread writes and the main thread reads besides the
// unit's state: the network ad objects a unit keeps and the mediation adapter
// name of its last paid impression. Each sits in a slot whose guard is held
// only to copy a pointer, never while a callback or the network runs. (The
// standard library's atomic shared pointer would do the same, but this
// compiler's version is not understood by the thread sanitizer.)
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace ads {

template <class T>
class SharedSlot {
public:
    std::shared_ptr<T> load() const {
        std::lock_guard lock(mutex);
        return value;
    }
    void store(std::shared_ptr<T> v) {
        std::lock_guard lock(mutex);
        value.swap(v);
    }
    std::shared_ptr<T> exchange(std::shared_ptr<T> v) {
        std::lock_guard lock(mutex);
        value.swap(v);
        return v;
    }

private:
    mutable std::mutex mutex;
    std::shared_ptr<T> value;
};

/// A text written on one thread and read on another.
class SharedText {
public:
    SharedText() { value.store(std::make_shared<const std::string>()); }
    void Set(std::string text) { value.store(std::make_shared<const std::string>(std::move(text))); }
    std::string Get() const { return *value.load(); }

private:
    SharedSlot<const std::string> value;
};

/// The paid-event rule of the AdMob units: when the network ad exists, learn
/// its mediation adapter class name from its response information first.
template <class Ad>
std::string NoteMediationAdapter(const SharedSlot<Ad>& ad, SharedText& mediationAdapterClassName) {
    if (auto kept = ad.load()) {
        auto info = kept->GetResponseInfo();
        mediationAdapterClassName.Set(info ? info->mediationAdapterClassName : std::string());
    }
    return mediationAdapterClassName.Get();
}

}  // namespace ads
