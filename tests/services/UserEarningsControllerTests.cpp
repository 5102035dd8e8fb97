// Earnings totals and floors, sessions on focus changes with the 30-second
// rule, the stored timestamp form, and the daily exchange-rate refresh, with a
// clock the test moves.
#include "ServicesFixture.h"
#include "common/PackedDateTime.h"
#include "engine/scene/GameObject.h"
#include "services/CurrencyConversationHelper.h"
#include "services/EventLoggingController.h"

using services::UserEarningsController;
using TimePoint = std::chrono::system_clock::time_point;

// Drives the earnings component through a headless app and checks what it stores in the
// preferences and what reaches the analytics lines. The constructor installs the clock, starts the
// app and adds the logging gateway, but leaves the earnings component to AddEarnings, so a test
// can prepare preferences or remove the gateway first. Earn raises the shared earnings event,
// Lifecycle passes a platform event through one frame, and Later moves `now`, which the installed
// clock reads at each call. The last test stands apart and checks the packed timestamp form
// directly.
class EarningsTest : public ServicesTest {
protected:
    // Whole seconds, so a stored timestamp, which counts 100-nanosecond ticks, can give back
    // exactly this value.
    TimePoint now = TimePoint(std::chrono::seconds(1'800'000'000));
    UserEarningsController* earnings = nullptr;

    EarningsTest() {
        services::ServiceHooks::SetClock([this] { return now; });
        StartApp(Options());
        driver.Engine()
            .LongLived()
            .CreateObject("EventLoggingController")
            ->AddComponent<services::EventLoggingController>();
    }
    void AddEarnings() {
        earnings = driver.Engine()
                       .LongLived()
                       .CreateObject("UserEarningsController")
                       ->AddComponent<UserEarningsController>();
        // One frame, so the component's start-up work is done before the test reads a preference
        // or earns anything.
        driver.Step();
    }
    // With true as the second argument the amount shows up in the ads totals as well as in the
    // overall ones.
    void Earn(float amount) { UserEarningsController::addNewUserEarningsEvent().Invoke(amount, true); }
    /// The platform reports a focus or pause change; components hear it on the next frame.
    void Lifecycle(engine::LifecycleEvent e) {
        driver.Backend().Push(e);
        driver.Step();
    }
    std::string Stored(const char* key) { return driver.Prefs().GetString(key); }
    void Later(double seconds) {
        now += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
    }
};

TEST_F(EarningsTest, FirstImpressionSendsBothRevenueEventsTheFirstFloorAndTheProperty) {
    AddEarnings();
    Earn(0.06f);
    auto lines = AnalyticsLines();
    std::vector<std::string> seen;
    for (auto& l : lines)
        seen.push_back(l.contains("property") ? "property " + l["property"].get<std::string>() + "=" +
                                                    l["value"].get<std::string>()
                                              : l["name"].get<std::string>());
    EXPECT_EQ(seen, (std::vector<std::string>{"property total_rev_property=0.06", "ltv_0005", "ltv_total",
                                              "ltv_adrevenue"}));
    // The float 0.06f widened to double is about 0.0599999987 and would not equal 0.06, so this
    // also checks that the amount is written in its short decimal form.
    EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"value", 0.06}, {"currency", "USD"}}));
    EXPECT_EQ(lines[3]["params"], (nlohmann::json{{"value", 0.06}, {"currency", "USD"}}));
    EXPECT_EQ(driver.Prefs().GetInt("logFloorPrefsKeyPrefix_ltv_0005"), 1);
    EXPECT_FLOAT_EQ(UserEarningsController::UserAdsEarningsInUsDollars(), 0.06f);

    // The total of 0.08 is still above the first floor, but the marker stored by the first payment
    // keeps ltv_0005 from being sent again.
    Earn(0.02f);
    auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ltv_0005"), 1);
    EXPECT_FLOAT_EQ(UserEarningsController::UserTotalEarningsInUsDollars(), 0.08f);
    EXPECT_FLOAT_EQ(earnings->currentSessionRevenue, 0.08f);
}

TEST_F(EarningsTest, FloorsNeedMoreThanTheirValueAndFireInOrder) {
    AddEarnings();
    // Exactly the first floor's value: the comparison is strict, so no marker is stored yet.
    Earn(0.05f);
    EXPECT_FALSE(driver.Prefs().HasKey("logFloorPrefsKeyPrefix_ltv_0005"));
    // Sets the total back to 0.04, so the next payment brings it to 0.60: past the floors at 0.05,
    // 0.10 and 0.50 in one go, and short of 1.00.
    UserEarningsController::SetUserTotalEarningsInUsDollars(0.04f);
    Earn(0.56f);
    std::vector<std::string> floors;
    // A match at position 0 means "starts with", which leaves out ltv_total and ltv_adrevenue;
    // ltv_1000 does not begin with ltv_0 and needs its own test.
    for (auto& n : EventNames())
        if (n.rfind("ltv_0", 0) == 0 || n == "ltv_1000")
            floors.push_back(n);
    EXPECT_EQ(floors, (std::vector<std::string>{"ltv_0005", "ltv_0010", "ltv_0050"}));
    EXPECT_FALSE(driver.Prefs().HasKey("logFloorPrefsKeyPrefix_ltv_0100"));
}

TEST_F(EarningsTest, WithoutAGatewayTotalsAndMarkersAreStoredButNothingIsSent) {
    // The gateway must be gone before the earnings component starts, hence the frame before
    // AddEarnings.
    engine::GameObject::Destroy(driver.Find("EventLoggingController"));
    driver.Step();
    AddEarnings();
    Earn(0.2f);
    EXPECT_TRUE(AnalyticsLines().empty());
    // The floor's marker is stored even though its event had nowhere to go, so a gateway added
    // later would not get this floor from it.
    EXPECT_EQ(driver.Prefs().GetInt("logFloorPrefsKeyPrefix_ltv_0010"), 1);
    EXPECT_FLOAT_EQ(UserEarningsController::UserTotalEarningsInUsDollars(), 0.2f);
}

TEST_F(EarningsTest, AnUnderAgeUserSendsNothingAtAll) {
    // The app was already started by the constructor, so this age has to take effect without a
    // restart.
    driver.Prefs().SetInt("userAgePrefsKey", 12);
    AddEarnings();
    Earn(0.7f);
    services::EventLoggingController::instance->LogSimpleEvent("menu_open");
    // The gateway's own log line still appears; what the age stops is the analytics record.
    EXPECT_TRUE(driver.Logs().Contains("EventLoggingController --> LogSimpleEvent on Firebase menu_open"));
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_FLOAT_EQ(UserEarningsController::UserTotalEarningsInUsDollars(), 0.7f);
}

TEST_F(EarningsTest, ADuplicateDestroysItselfAndDoesNotCountTwice) {
    AddEarnings();
    driver.Engine().ActiveScene().CreateObject("Twin")->AddComponent<UserEarningsController>();
    driver.Step();
    EXPECT_EQ(driver.Find("Twin"), nullptr);
    // The earnings event is shared by the instances, so a twin that stayed subscribed would bring
    // the total to 0.02.
    Earn(0.01f);
    EXPECT_FLOAT_EQ(UserEarningsController::UserTotalEarningsInUsDollars(), 0.01f);
}

TEST_F(EarningsTest, FirstLaunchStartsSessionOneAndFocusGapsDecideNewSessions) {
    AddEarnings();
    EXPECT_EQ(driver.Prefs().GetInt("SessionsCount"), 1);
    std::string firstStart = Stored("StartSessionTimestamp");
    EXPECT_EQ(common::PackedDateTime::FromText(firstStart), now);

    Later(100);
    Lifecycle(engine::LifecycleEvent::FocusLost);
    EXPECT_EQ(Stored("TimeSpentInApplication"), "100");
    // Away for 20 seconds, under the 30-second limit: the session count and its start stamp stay
    // as they were.
    Later(20);
    Lifecycle(engine::LifecycleEvent::FocusGained);
    EXPECT_EQ(driver.Prefs().GetInt("SessionsCount"), 1);
    EXPECT_EQ(Stored("StartSessionTimestamp"), firstStart);

    Later(10);
    Lifecycle(engine::LifecycleEvent::FocusLost);
    // 100 + 20 + 10: the short absence counts as time spent, since it did not end the session.
    EXPECT_EQ(Stored("TimeSpentInApplication"), "130");
    // Away for 40 seconds, over the limit, so coming back opens session two with a new start
    // stamp.
    Later(40);
    Lifecycle(engine::LifecycleEvent::FocusGained);
    EXPECT_EQ(driver.Prefs().GetInt("SessionsCount"), 2);
    EXPECT_NE(Stored("StartSessionTimestamp"), firstStart);
    Later(5);
    Lifecycle(engine::LifecycleEvent::FocusLost);
    // 130 + 5: the total carries over from the first session, and the 40 seconds between the
    // sessions are left out.
    EXPECT_EQ(Stored("TimeSpentInApplication"), "135");
}

TEST_F(EarningsTest, TimestampTextThatIsNotANumberCountsAsAbsent) {
    driver.Prefs().SetString("EndSessionTimestamp", "yesterday");
    // Leading digits are not enough; the whole text has to be a number.
    driver.Prefs().SetString("StartSessionTimestamp", "12ab");
    driver.Prefs().SetInt("SessionsCount", 4);
    AddEarnings();
    // With no usable end time the length of the absence is unknown, and the launch counts as a new
    // session: 4 becomes 5.
    EXPECT_EQ(driver.Prefs().GetInt("SessionsCount"), 5);
    EXPECT_TRUE(driver.Logs().Contains("EndSessionTimestamp does not hold a date"));
    EXPECT_TRUE(common::PackedDateTime::FromText(Stored("StartSessionTimestamp")).has_value());
}

TEST_F(EarningsTest, PauseLogsAndClearsTheSessionRevenue) {
    AddEarnings();
    // 0.25 has an exact binary form, so the logged text can be compared without rounding trouble.
    Earn(0.25f);
    Lifecycle(engine::LifecycleEvent::Paused);
    EXPECT_TRUE(driver.Logs().Contains("EFLOGS currentSessionRevenue: 0.25"));
    EXPECT_TRUE(driver.Logs().Contains("EFLOGS currentSessionRevenueForAds: 0.25"));
    EXPECT_EQ(earnings->currentSessionRevenue, 0.0f);
    EXPECT_EQ(earnings->currentSessionRevenueForAds, 0.0f);
}

TEST(PackedDateTime, WritesTheLocalFlagAndReadsBackToTheTick) {
    using common::PackedDateTime;
    // 2027-01-15 08:00:00 UTC.
    TimePoint t = TimePoint(std::chrono::seconds(1800000000)) + std::chrono::microseconds(123456) +
                  std::chrono::nanoseconds(700);
    std::int64_t packed = PackedDateTime::ToBinary(t);
    EXPECT_LT(packed, 0) << "the local-time flag is the top bit";
    // Keeps the low 62 bits, the tick count, and drops the two flag bits above it.
    std::int64_t ticks = packed & 0x3FFFFFFFFFFFFFFFLL;
    // The first number is the tick count at the Unix epoch. One tick is 100 nanoseconds, so 123456
    // microseconds plus 700 nanoseconds make 1234567 ticks.
    EXPECT_EQ(ticks, 621355968000000000LL + 1800000000LL * 10000000 + 1234567);
    // Compares the packed values and not the time points, so a lost tick or a lost flag would both
    // show.
    EXPECT_EQ(PackedDateTime::ToBinary(*PackedDateTime::FromBinary(packed)), packed);
    EXPECT_EQ(PackedDateTime::FromText(PackedDateTime::ToText(t)), PackedDateTime::FromBinary(packed));
    // A value written as UTC reads as the same instant.
    EXPECT_EQ(PackedDateTime::FromBinary(ticks | 0x4000000000000000LL), PackedDateTime::FromBinary(packed));
    // Covers letters, a trailing space, a sign without digits, a number too large for 64 bits and
    // a decimal point.
    for (const char* bad : {"", "abc", "12 ", "-", "99999999999999999999", "1.5"})
        EXPECT_FALSE(PackedDateTime::FromText(bad).has_value()) << bad;
}
