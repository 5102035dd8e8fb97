// The desktop's review service: its "review" settings are outside input (times
// clamped to 0..60 s, an unknown error name is no error, with one log line),
// and its managers answer on the main thread's clock after the set times, with
// a ticket or with the error they were told to give.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/review/SimulatedReviewService.h"

namespace {
using services::review::ReviewErrorCode;
using services::review::SimulatedReviewSettings;

// Checks the simulated review service in two stages. The settings tests write the process-wide
// record and read it back through FromSettings, watching the log; the manager tests hand a
// settings struct straight to the factory and drive the engine clock by hand. Manager answers
// arrive in callbacks that store into locals, so each test advances the clock before it looks at
// them. The last test needs no fixture, as it only maps codes to names and back.
class SettingsTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    // The record outlives the fixture, so it is emptied here to keep one test's "review" block
    // from reaching the next.
    void TearDown() override { common::Settings::Set(nlohmann::json::object()); }
};

TEST_F(SettingsTest, TimesAreClampedAndBadValuesKeepTheDefaults) {
    struct Case {
        nlohmann::json value;
        float expected;
    };
    // The fallback expected below comes from a default-built struct, so changing the default needs
    // no edit here.
    const SimulatedReviewSettings defaults;
    // Numbers out of range move to the nearest limit (-3 gives 0, 1e9 gives 60), while text and
    // null count as not set and keep the default.
    const Case cases[] = {
        {1.5, 1.5f},
        {-3, 0.0f},
        {1e9, 60.0f},
        {"soon", defaults.requestSeconds},
        {nullptr, defaults.requestSeconds},
    };
    for (const Case& c : cases) {
        // The nested braces build the object {"review": {"requestSeconds": value}}.
        common::Settings::Set({{"review", {{"requestSeconds", c.value}}}});
        EXPECT_FLOAT_EQ(SimulatedReviewSettings::FromSettings().requestSeconds, c.expected) << c.value.dump();
    }
}

TEST_F(SettingsTest, ErrorsByNameAndAnUnknownNameIsNoErrorWithOneLine) {
    // One good and one bad name in the same record show that the bad one does not spoil the other.
    common::Settings::Set({{"review", {{"requestError", "PlayStoreNotFound"}, {"launchError", "Nonsense"}}}});
    auto s = SimulatedReviewSettings::FromSettings();
    EXPECT_EQ(s.requestError, ReviewErrorCode::PlayStoreNotFound);
    EXPECT_EQ(s.launchError, ReviewErrorCode::NoError);
    EXPECT_EQ(log.Count("review: unknown error name \"Nonsense\"; no error used"), 1);

    // A long name from the file is cut in the log line.
    EXPECT_EQ(services::review::ReviewErrorCodeFromName(std::string(500, 'x')), ReviewErrorCode::NoError);
    // The closing quote and semicolon in the searched text pin where the 500-character name ends:
    // after exactly 40.
    EXPECT_TRUE(log.Contains("\"" + std::string(40, 'x') + "\";"));
    EXPECT_FALSE(log.Contains(std::string(41, 'x')));
    EXPECT_EQ(services::review::ReviewErrorCodeFromName(""), ReviewErrorCode::NoError);
}

class ManagerTest : public ::testing::Test {
protected:
    backend::HeadlessDriver d;
    engine::Component* host = nullptr;
    void SetUp() override {
        // The factory wants a component as host; an audio source fills that role, and no test here
        // plays sound through it.
        host = d.Engine().LongLived().CreateObject("ReviewHost")->AddComponent<engine::AudioSource>();
        d.Step();
    }
    // Takes the settings by value, so switching the dialog off leaves the caller's copy alone. The
    // factory returns a callable, and the final pair of parentheses makes the manager.
    std::unique_ptr<services::review::ReviewManager> Manager(SimulatedReviewSettings s) {
        s.showDialog = false;
        return services::review::SimulatedReviewFactory(host, s)();
    }
};

TEST_F(ManagerTest, TheRequestAnswersWithATicketAfterItsTime) {
    SimulatedReviewSettings s;
    s.requestSeconds = 1;
    auto manager = Manager(s);
    bool answered = false;
    manager->RequestReviewFlow(
        [&](std::shared_ptr<services::review::PlayReviewInfo> info, ReviewErrorCode error) {
            answered = true;
            EXPECT_NE(info, nullptr);
            EXPECT_EQ(error, ReviewErrorCode::NoError);
        });
    d.Advance(0.5f);
    EXPECT_FALSE(answered);
    // Brings the total to 1.1 s, just past the 1 s set; the check at 0.5 s shows the answer does
    // not come early.
    d.Advance(0.6f);
    EXPECT_TRUE(answered);
}

TEST_F(ManagerTest, EachStepGivesTheErrorItWasToldTo) {
    SimulatedReviewSettings s;
    s.requestSeconds = 0;
    s.launchSeconds = 0;
    s.requestError = ReviewErrorCode::ErrorRequestingFlow;
    auto failing = Manager(s);
    // Both locals start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    ReviewErrorCode requestAnswer = ReviewErrorCode::NoError;
    bool gotTicket = true;
    failing->RequestReviewFlow(
        [&](std::shared_ptr<services::review::PlayReviewInfo> info, ReviewErrorCode error) {
            requestAnswer = error;
            gotTicket = info != nullptr;
        });
    d.Advance(0.1f);
    EXPECT_EQ(requestAnswer, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_FALSE(gotTicket);

    // The first manager was built from a copy, so these changes reach only the one made next.
    s.requestError = ReviewErrorCode::NoError;
    s.launchError = ReviewErrorCode::ErrorLaunchingFlow;
    auto launching = Manager(s);
    ReviewErrorCode launchAnswer = ReviewErrorCode::NoError;
    // A ticket made by hand lets the launch step be tested without a request before it.
    launching->LaunchReviewFlow(std::make_shared<services::review::PlayReviewInfo>(),
                                [&](ReviewErrorCode error) { launchAnswer = error; });
    d.Advance(0.1f);
    EXPECT_EQ(launchAnswer, ReviewErrorCode::ErrorLaunchingFlow);
}

TEST(ReviewErrorNames, EveryCodeReadsBackFromItsName) {
    for (auto code : {ReviewErrorCode::NoError, ReviewErrorCode::ErrorRequestingFlow,
                      ReviewErrorCode::ErrorLaunchingFlow, ReviewErrorCode::PlayStoreNotFound})
        EXPECT_EQ(services::review::ReviewErrorCodeFromName(services::review::ReviewErrorCodeName(code)),
                  code);
    // 77 matches no enumerator; the name lookup still returns a usable string.
    EXPECT_STREQ(services::review::ReviewErrorCodeName(static_cast<ReviewErrorCode>(77)), "NoError");
}
}  // namespace
