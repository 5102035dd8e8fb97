// The duel options as stored: defaults that play exactly as a plain duel,
// stored numbers out of range clamped with one log line, a mode value other
// than 1 meaning two players, and steps that stop at 3 and 10.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "game/shared/DuelOptions.h"
#include "game/shared/PrefKeys.h"

using shared::DuelOptions;
namespace keys = shared::PrefKeys;

namespace {

// Runs the options against a headless driver that is built anew for each test, so a value stored
// by one test can't reach the next. Load and Save take no store argument, yet they work on this
// driver's preferences. Reading is checked by writing the raw keys first, and saving by loading a
// second record back.
class DuelOptionsTest : public ::testing::Test {
protected:
    backend::HeadlessDriver driver;
};

TEST_F(DuelOptionsTest, NothingStoredIsTwoPlayersToTen) {
    DuelOptions o = DuelOptions::Load();
    EXPECT_FALSE(o.againstComputer);
    EXPECT_EQ(o.pointsToWin, (std::array<int, 2>{10, 10}));
}

TEST_F(DuelOptionsTest, StoredValuesAreReadAndClamped) {
    struct Case {
        int mode, bottom, top;
        bool computer;
        int wantBottom, wantTop;
        bool logged;
    };
    // In the third row mode 2 is not 1, so it means two players, while 2 points rise to 3 and 11
    // fall to 10. The last row uses both ends of int; the smallest is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {1, 3, 7, true, 3, 7, false},
        {0, 10, 10, false, 10, 10, false},
        {2, 2, 11, false, 3, 10, true},
        {-1, -2147483647 - 1, 2147483647, false, 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.bottom) + " " + std::to_string(c.top));
        // Without this a line logged by an earlier row would count for the next one.
        driver.Logs().Clear();
        driver.Prefs().SetInt(keys::kDuelAgainstComputer, c.mode);
        driver.Prefs().SetInt(keys::kDuelPointsBottom, c.bottom);
        driver.Prefs().SetInt(keys::kDuelPointsTop, c.top);
        DuelOptions o = DuelOptions::Load();
        EXPECT_EQ(o.againstComputer, c.computer);
        EXPECT_EQ(o.pointsToWin, (std::array<int, 2>{c.wantBottom, c.wantTop}));
        EXPECT_EQ(driver.Logs().Contains("DuelOptions"), c.logged);
    }
}

TEST_F(DuelOptionsTest, StepsStopAtThreeAndTenAndSaveRoundTrips) {
    DuelOptions o;
    // Seven steps take the default 10 down to 3; the other five must change nothing.
    for (int i = 0; i < 12; ++i)
        o.StepPoints(DuelOptions::kBottom, -1);
    o.StepPoints(DuelOptions::kTop, 1);
    // There are only two seats, so index 5 must be ignored and not write past the array.
    o.StepPoints(5, -1);
    EXPECT_EQ(o.pointsToWin, (std::array<int, 2>{3, 10}));
    o.againstComputer = true;
    o.Save();
    DuelOptions back = DuelOptions::Load();
    EXPECT_TRUE(back.againstComputer);
    EXPECT_EQ(back.pointsToWin, o.pointsToWin);
}

}  // namespace
