// All of this runs on the main thread. The rates download alone runs on a
// worker; its answer comes back through the main-thread dispatcher and the
// refresh routine continues from there.
#include "services/UserEarningsController.h"

#include <algorithm>
#include <cmath>

#include "common/PackedDateTime.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/NumberText.h"
#include "engine/storage/PreferenceStore.h"
#include "services/CurrencyConversationHelper.h"
#include "services/DecimalText.h"
#include "services/EventLoggingController.h"
#include "services/ServiceHooks.h"

namespace services {
namespace {
using common::PackedDateTime;
using engine::PlayerPrefs;

constexpr double kSessionGapSeconds = 30;
constexpr double kRefreshMinutes = 1440;

// Signed: the result is negative when the device clock was set back between the two moments.
double SecondsBetween(UserEarningsController::TimePoint later, UserEarningsController::TimePoint earlier) {
    return std::chrono::duration<double>(later - earlier).count();
}

std::string SecondsText(double seconds) {
    return engine::ShortestText(seconds);
}

// The stored seconds of time spent; text that is not a number counts as 0.
double StoredSeconds(const char* key) {
    // An absent key reads as empty text and gives 0 silently; only text that is present but
    // unusable, such as a negative or infinite number, is logged.
    std::string text = PlayerPrefs::GetString(key, "");
    double value = 0;
    if (!engine::ParseNumber(text, value) || !std::isfinite(value) || value < 0) {
        if (!text.empty())
            engine::Log::Warning(std::string("UserEarningsController: ") + key +
                                 " is not a number of seconds; 0 used");
        return 0;
    }
    return value;
}

void StoreTime(const char* key, UserEarningsController::TimePoint t) {
    PlayerPrefs::SetString(key, PackedDateTime::ToText(t));
}
}  // namespace

common::Event<float, bool>& UserEarningsController::addNewUserEarningsEvent() {
    // Built on first use, so raisers and subscribers in other files can reach the event in any
    // start-up order.
    static common::Event<float, bool> event;
    return event;
}

UserEarningsController::UserEarningsController() {
    // Keep the thresholds ascending: AddNewUserEarningsHandler stops at the first floor the total
    // has not passed, so a smaller one placed after a larger one could be missed.
    _userEarningsFloorList = {{0.05f, "ltv_0005"}, {0.10f, "ltv_0010"}, {0.50f, "ltv_0050"},
                              {1.00f, "ltv_0100"}, {5.00f, "ltv_0500"}, {10.00f, "ltv_1000"}};
}

void UserEarningsController::Awake() {
    if (instance && instance != this) {
        // The flag makes the remaining callbacks of this second copy do nothing, so it neither
        // subscribes, counts a session nor clears the first copy's instance.
        duplicate = true;
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    subscription = addNewUserEarningsEvent().Subscribe(
        [this](float amount, bool isAd) { AddNewUserEarningsHandler(amount, isAd); });
}

void UserEarningsController::OnDestroy() {
    if (duplicate)
        return;
    addNewUserEarningsEvent().Unsubscribe(subscription);
    if (instance == this)
        instance = nullptr;
    downloads.reset();
}

void UserEarningsController::Start() {
    if (duplicate)
        return;
    // The application has focus when it starts; later focus changes come from the window.
    if (!focused)
        OnApplicationFocus(true);
    if (CurrencyRefreshDue())
        StartCoroutine(CurrencyRefresher(), "CurrencyRefresher");
}

float UserEarningsController::UserTotalEarningsInUsDollars() {
    return PlayerPrefs::GetFloat(kTotalEarningsKey, 0);
}

void UserEarningsController::SetUserTotalEarningsInUsDollars(float value) {
    PlayerPrefs::SetFloat(kTotalEarningsKey, value);
    PlayerPrefs::Save();
}

float UserEarningsController::UserAdsEarningsInUsDollars() {
    return PlayerPrefs::GetFloat(kAdsEarningsKey, 0);
}

void UserEarningsController::SetUserAdsEarningsInUsDollars(float value) {
    PlayerPrefs::SetFloat(kAdsEarningsKey, value);
    PlayerPrefs::Save();
}

void UserEarningsController::AddNewUserEarningsHandler(float amount, bool isAd) {
    // The total is stored and added to again each time, so a single NaN would spoil the lifetime
    // value for good.
    if (!std::isfinite(amount)) {
        engine::Log::Warning("UserEarningsController: an amount that is not a number was ignored");
        return;
    }
    float total = UserTotalEarningsInUsDollars() + amount;
    SetUserTotalEarningsInUsDollars(total);
    currentSessionRevenue += amount;

    auto* gateway = EventLoggingController::instance;
    if (gateway)
        gateway->SetUserProperty("total_rev_property", FloatText(total));

    // One amount can pass several floors. From 0.04, an amount of 0.08 gives about 0.12: ltv_0005
    // and ltv_0010 both fire, then 0.50 ends the loop. A total equal to a floor has not passed it.
    for (const auto& floor : _userEarningsFloorList) {
        if (!(total > floor.user_floor_value))
            break;
        // One stored marker per floor, for example logFloorPrefsKeyPrefix_ltv_0005, keeps the
        // event to a single firing across restarts.
        std::string marker = kFloorKeyPrefix + floor.event_name;
        if (!PlayerPrefs::HasKey(marker)) {
            if (gateway)
                gateway->LogEventForUserEarningsFloors(floor.event_name);
            PlayerPrefs::SetInt(marker, 1);
            PlayerPrefs::Save();
        }
    }

    if (gateway)
        gateway->LogEventForCurrentSessionEarnings(amount);
    if (isAd) {
        if (gateway)
            gateway->LogEventForCurrentSessionEarningsForAds(amount);
        // Ad revenue is a subset: the amount was already added to the overall session and lifetime
        // figures above, so the two kinds must not be summed.
        currentSessionRevenueForAds += amount;
        SetUserAdsEarningsInUsDollars(UserAdsEarningsInUsDollars() + amount);
    }
}

void UserEarningsController::ResetRevenueForCurrentSession() {
    currentSessionRevenue = 0;
    currentSessionRevenueForAds = 0;
}

std::optional<UserEarningsController::TimePoint> UserEarningsController::StoredTime(const char* key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    std::string text = PlayerPrefs::GetString(key, "");
    auto t = PackedDateTime::FromText(text);
    if (!t)
        engine::Log::Warning(std::string("UserEarningsController: ") + key +
                             " does not hold a date; taken as absent");
    return t;
}

void UserEarningsController::OnApplicationFocus(bool hasFocus) {
    // A repeated report of the same state is ignored, so the end stamp and the session count move
    // only on a real change.
    if (duplicate || hasFocus == focused)
        return;
    focused = hasFocus;
    if (hasFocus)
        FocusGained();
    else
        FocusLost();
}

void UserEarningsController::FocusLost() {
    TimePoint now = ServiceHooks::Now();
    // Recomputed from the session start on each loss; the members stay unchanged, so nothing is
    // counted twice. With 100 s from earlier sessions and a start 60 s ago it stores 160; after a
    // short absence, a loss at 120 s stores 220, the seconds away included.
    Seconds spent =
        totalTimeSpan + currentSessionTimeSpan + Seconds(SecondsBetween(now, currentSessionStartTime));
    PlayerPrefs::SetString(kTimeSpentKey, SecondsText(spent.count()));
    StoreTime(kEndSessionKey, now);
    PlayerPrefs::Save();
}

void UserEarningsController::FocusGained() {
    TimePoint now = ServiceHooks::Now();
    auto end = StoredTime(kEndSessionKey);
    if (!end) {
        // One second more than the session gap, so a first run without an end stamp passes the
        // test below and opens a new session.
        end = now - std::chrono::seconds(31);
        StoreTime(kEndSessionKey, *end);
    }
    auto start = StoredTime(kStartSessionKey);
    // An absence of exactly 30 s, or a negative one after the clock was set back, continues the
    // session; 31 s starts a new one. Without a start stamp there is nothing to continue, so a new
    // session begins whatever the gap.
    if (SecondsBetween(now, *end) > kSessionGapSeconds || !start) {
        currentSessionStartTime = now;
        currentSessionTimeSpan = Seconds(0);
        // The stored text already holds every finished session, so it becomes the base for the new
        // one. Without an earlier start stamp the count begins at 0.
        totalTimeSpan = Seconds(start ? StoredSeconds(kTimeSpentKey) : 0);
        StoreTime(kStartSessionKey, now);
        int sessions =
            PlayerPrefs::HasKey(kSessionsCountKey) ? PlayerPrefs::GetInt(kSessionsCountKey, 0) + 1 : 1;
        PlayerPrefs::SetInt(kSessionsCountKey, sessions);
    } else {
        // Taking the stored start again lets the next FocusLost measure the whole session, not
        // just the part since this return.
        currentSessionStartTime = *start;
    }
    PlayerPrefs::Save();
}

void UserEarningsController::OnApplicationPause(bool paused) {
    if (duplicate || !paused)
        return;
    engine::Log::Info("EFLOGS currentSessionRevenue: " + FloatText(currentSessionRevenue));
    engine::Log::Info("EFLOGS currentSessionRevenueForAds: " + FloatText(currentSessionRevenueForAds));
    ResetRevenueForCurrentSession();
}

bool UserEarningsController::CurrencyRefreshDue() {
    currentDate = ServiceHooks::Now();
    auto last = StoredTime(kCurrencyFetchTimeKey);
    if (!last)
        return true;
    double minutes = SecondsBetween(currentDate, *last) / 60;
    engine::Log::Warning("difference.Minutes: " + std::to_string(static_cast<long long>(minutes)));
    // Compares the fraction that the log line cuts off: 1440.5 minutes is logged as 1440 and is
    // still due, while exactly 1440 is not.
    return minutes > kRefreshMinutes;
}

// Runs in steps on the main thread, suspended while it waits. Each early exit leaves the fetch
// time untouched, so the refresh is still due at the next start.
engine::Routine UserEarningsController::CurrencyRefresher() {
    // Nothing is downloaded before the user's age is known, and nothing for a child: the rates
    // only price the earnings events, which a child never sends.
    if (ServiceHooks::AgeAwaited())
        co_await engine::WaitUntil([] { return !ServiceHooks::AgeAwaited(); });
    // Asked only after the wait, because the answer just given may be a child's.
    if (ServiceHooks::IsUserUnderAge()) {
        engine::Log::Info("Conversion CurrencyRefresher: no rates download for a child");
        co_return;
    }
    std::string url = common::Settings::GetString("currency.ratesEndpoint");
    if (url.empty()) {
        engine::Log::Warning("Conversion CurrencyRefresher: no rates endpoint is set");
        co_return;
    }
    if (!downloads)
        downloads = std::make_unique<firebase::WorkerThread>("CurrencyRefresher");
    // A fresh answer for each run, shared with the callbacks, so one that arrives after this
    // controller is gone still writes to a living object.
    rates = std::make_shared<RatesAnswer>();
    // Points into the worker object, so the job can see a stop request without capturing this
    // controller.
    const std::atomic<bool>* cancel = &downloads->Stopping();
    // A missing setting gives 10 s, and odd values are held within 1 to 60: 0 becomes 1, 300
    // becomes 60.
    double timeout = std::clamp(common::Settings::GetNumber("currency.timeoutSeconds", 10), 1.0, 60.0);
    downloads->Post([answer = rates, url, cancel, timeout] {
        firebase::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = timeout;
        request.maxResponseBytes = 256 * 1024;
        request.cancel = cancel;
        firebase::HttpClient::Send(request, [answer](firebase::HttpResponse response) {
            // Both writes happen on the main thread, where the wait below polls the flag, so the
            // answer needs no lock.
            engine::MainThreadDispatcher::Enqueue([answer, response] {
                answer->response = response;
                answer->done = true;
            });
        });
    });
    co_await engine::WaitUntil([this] { return rates->done; });

    const firebase::HttpResponse response = rates->response;
    if (!response.Ok()) {
        engine::Log::Warning("Conversion CurrencyRefresher failed: " + response.Failure() + " from " +
                             firebase::HttpClient::Redacted(url));
        co_return;
    }
    std::string why;
    // Checked before anything is stored, so a broken download cannot replace rates that work.
    if (!CurrencyConversationHelper::ParseRates(response.body, why)) {
        engine::Log::Warning("Conversion CurrencyRefresher: the downloaded rates were refused (" + why +
                             "); the stored ones are kept");
        co_return;
    }
    CurrencyConversationHelper::StoreJsonInMemory(response.body);
    engine::Log::Info("Conversion CurrencyRefresher finished download");
    // Stamped only after the rates are stored, with the time now and not the one taken before the
    // download; the next 1440 minutes count from here.
    StoreTime(kCurrencyFetchTimeKey, ServiceHooks::Now());
    PlayerPrefs::Save();
}

}  // namespace services
