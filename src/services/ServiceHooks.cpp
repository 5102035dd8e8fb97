// Until the consent controller is connected, the under-age answer reads the
// stored age by the consent rule itself, so no analytics leaves the game for a
// child even in a build without the consent scene.
#include "services/ServiceHooks.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace services {
namespace {
constexpr const char* kUserAgeKey = "userAgePrefsKey";
constexpr int kAgeGate = 13;

// The key is checked first, so a missing age answers false and the 19 passed to GetInt never
// decides the result. The limit itself is not under age: a stored 12 gives true, a stored 13 gives
// false.
bool StoredAgeIsUnder() {
    return engine::PlayerPrefs::HasKey(kUserAgeKey) &&
           engine::PlayerPrefs::GetInt(kUserAgeKey, 19) < kAgeGate;
}

std::function<bool()> underAge = StoredAgeIsUnder;
std::function<ServiceHooks::TimePoint()> clock = [] { return std::chrono::system_clock::now(); };
std::function<void()> adsStarter;
bool ageAwaited = false;
// Only compared as an address, never dereferenced, so it may outlive the object it points to.
const void* ageQuestionOwner = nullptr;
std::vector<std::function<void()>> waitingForAge;
std::function<void()> ageAnsweredListener;
}  // namespace

bool ServiceHooks::IsUserUnderAge() {
    return underAge ? underAge() : StoredAgeIsUnder();
}

ServiceHooks::TimePoint ServiceHooks::Now() {
    return clock ? clock() : std::chrono::system_clock::now();
}

void ServiceHooks::SetClock(std::function<TimePoint()> c) {
    clock = std::move(c);
}

bool ServiceHooks::InitAdsOnFirebaseDone() {
    if (!adsStarter)
        return false;
    adsStarter();
    return true;
}

void ServiceHooks::SetAdsStarter(std::function<void()> starter) {
    adsStarter = std::move(starter);
}

bool ServiceHooks::AgeAwaited() {
    return ageAwaited;
}

void ServiceHooks::AwaitAge(const void* owner) {
    if (!ageAwaited)
        engine::Log::Info("Age gate: nothing is requested of any network until the user's age is known");
    ageAwaited = true;
    ageQuestionOwner = owner;
}

void ServiceHooks::DropAgeQuestion(const void* owner) {
    // A later AwaitAge replaces the owner, so an earlier controller that goes away afterwards no
    // longer matches and cannot drop the question its successor is asking.
    if (!ageAwaited || owner != ageQuestionOwner)
        return;
    ageAwaited = false;
    ageQuestionOwner = nullptr;
    waitingForAge.clear();
}

void ServiceHooks::AgeAnswered() {
    if (!ageAwaited)
        return;
    // The gate opens before the listener runs, so anything the listener passes to WhenAgeKnown
    // runs at once instead of joining the queue.
    ageAwaited = false;
    ageQuestionOwner = nullptr;
    engine::Log::Info("Age gate: the user's age is known");
    if (ageAnsweredListener)
        ageAnsweredListener();
    // An action may hand in another one; it runs in this same pass.
    for (std::size_t i = 0; i < waitingForAge.size() && !ageAwaited; ++i) {
        // Moved out before the call, because an action that closes the gate again and queues more
        // can reallocate the vector while it is still running.
        auto action = std::move(waitingForAge[i]);
        if (action)
            action();
    }
    // If an action closed the gate again, the loop stopped early and the list is kept, so the
    // actions not yet reached wait for the next answer.
    if (!ageAwaited)
        waitingForAge.clear();
}

void ServiceHooks::WhenAgeKnown(std::function<void()> action) {
    if (!action)
        return;
    if (ageAwaited)
        waitingForAge.push_back(std::move(action));
    else
        action();
}

void ServiceHooks::SetAgeAnsweredListener(std::function<void()> listener) {
    ageAnsweredListener = std::move(listener);
}

void ServiceHooks::Reset() {
    underAge = StoredAgeIsUnder;
    clock = [] { return std::chrono::system_clock::now(); };
    adsStarter = nullptr;
    ageAwaited = false;
    ageQuestionOwner = nullptr;
    waitingForAge.clear();
    ageAnsweredListener = nullptr;
}

}  // namespace services
