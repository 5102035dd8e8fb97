// Earnings bookkeeping: adds each paid impression to the stored lifetime
// totals, keeps this session's revenue, marks the lifetime value with a user
// property, fires each one-time floor event when the lifetime total first
// passes its threshold, counts sessions and time spent in the app on focus
// changes (a session ends 30 s after the app loses focus), and refreshes the
// exchange rates at most once a day.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "services/firebase/HttpClient.h"
#include "services/firebase/WorkerThread.h"

namespace services {

struct UserEarningsFloors {
    float user_floor_value;
    std::string event_name;
};

class UserEarningsController : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Seconds = std::chrono::duration<double>;

    static constexpr const char* kTotalEarningsKey = "USER_TOTAL_EARNINGS_PREFS_KEY";
    static constexpr const char* kAdsEarningsKey = "USER_ADS_EARNINGS_PREFS_KEY";
    static constexpr const char* kFloorKeyPrefix = "logFloorPrefsKeyPrefix_";
    static constexpr const char* kSessionsCountKey = "SessionsCount";
    static constexpr const char* kTimeSpentKey = "TimeSpentInApplication";
    static constexpr const char* kStartSessionKey = "StartSessionTimestamp";
    static constexpr const char* kEndSessionKey = "EndSessionTimestamp";
    static constexpr const char* kCurrencyFetchTimeKey = "currency_fetch_success_time_prefs_key";

    static inline UserEarningsController* instance = nullptr;
    /// Raised by the ad manager for each paid impression: (amount in US dollars, is ad revenue).
    static common::Event<float, bool>& addNewUserEarningsEvent();

    UserEarningsController();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void AddNewUserEarningsHandler(float amount, bool isAd);
    void ResetRevenueForCurrentSession();

    static float UserTotalEarningsInUsDollars();
    static void SetUserTotalEarningsInUsDollars(float value);
    static float UserAdsEarningsInUsDollars();
    static void SetUserAdsEarningsInUsDollars(float value);

    /// The last stored rates download is missing or more than 1440 minutes old.
    bool CurrencyRefreshDue();
    engine::Routine CurrencyRefresher();
    /// Blocks until a rates download in flight has answered (tests, benchmarks).
    void WaitForDownloads() {
        if (downloads)
            downloads->WaitIdle();
    }

    std::vector<UserEarningsFloors> _userEarningsFloorList;
    float currentSessionRevenue = 0;
    float currentSessionRevenueForAds = 0;
    Seconds totalTimeSpan{0};
    Seconds currentSessionTimeSpan{0};
    TimePoint currentSessionStartTime{};
    TimePoint currentDate{};

private:
    void FocusLost();
    void FocusGained();
    /// A stored timestamp; text that is not one is logged and counts as absent.
    static std::optional<TimePoint> StoredTime(const char* key);

    // The answer of the rates download in flight, filled on the main thread.
    struct RatesAnswer {
        bool done = false;
        firebase::HttpResponse response;
    };
    std::shared_ptr<RatesAnswer> rates;
    bool duplicate = false;
    bool focused = false;
    int subscription = 0;
    std::unique_ptr<firebase::WorkerThread> downloads;
};

}  // namespace services
