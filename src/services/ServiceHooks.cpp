// Until the consent controller is connected, the under-age answer reads the
// stored age by the consent rule itself, so no analytics leaves the game for a
// child even in a build without the consent scene.
#include "services/ServiceHooks.h"

#include "engine/PreferenceStore.h"

namespace services {
namespace {
constexpr const char* kUserAgeKey = "userAgePrefsKey";
constexpr int kAgeGate = 13;

bool StoredAgeIsUnder() {
    return engine::PlayerPrefs::HasKey(kUserAgeKey) &&
           engine::PlayerPrefs::GetInt(kUserAgeKey, 19) < kAgeGate;
}

std::function<bool()> underAge = StoredAgeIsUnder;
std::function<ServiceHooks::TimePoint()> clock = [] { return std::chrono::system_clock::now(); };
std::function<void()> adsStarter;
}  // namespace

bool ServiceHooks::IsUserUnderAge() {
    return underAge ? underAge() : StoredAgeIsUnder();
}

void ServiceHooks::SetUnderAgeCheck(std::function<bool()> check) {
    underAge = std::move(check);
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

void ServiceHooks::Reset() {
    underAge = StoredAgeIsUnder;
    clock = [] { return std::chrono::system_clock::now(); };
    adsStarter = nullptr;
}

}  // namespace services
