// The settings record and its stored JSON: exact text, partial and extra keys,
// broken text, wrong types and deep nesting, levels at the ends of the range,
// and the keys that must stay independent.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "backend/headless/HeadlessDriver.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/Constants.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/PrefKeys.h"

using shared::Difficulty;
using shared::GameSettings;
namespace keys = shared::PrefKeys;

namespace {

// Most tests here put raw text under the settings key, load it and compare the whole record
// through GetJson, so a field changed by mistake shows up along with the one under test. Only
// SaveSettings is expected to write: loading, GetJson and ResetSettings are each checked to leave
// a missing key missing. This constant is the exact text of a newly built record, so a new field
// or another field order changes it.
constexpr char kDefaultJson[] =
    R"({"difficulty":0,"addition":true,"subtraction":false,"multiplication":false,"division":false})";

// Each test gets an engine with an empty preference store of its own.
class GameSettingsTest : public ::testing::Test {
protected:
    backend::HeadlessDriver driver;
    // Members are initialised in the order they are declared, so the driver must stay above this
    // reference.
    engine::PreferenceStore& prefs = driver.Prefs();
};

}  // namespace

TEST_F(GameSettingsTest, FirstRunSavesTheConstructionRecordExactly) {
    GameSettings s;
    s.LoadSettings();
    EXPECT_EQ(s.difficulty, Difficulty::Easy);
    EXPECT_TRUE(s.addition);
    EXPECT_FALSE(s.subtraction || s.multiplication || s.division);
    // Loading with nothing stored keeps the built values and does not write them; the key appears
    // with the first save.
    EXPECT_FALSE(prefs.HasKey(keys::kGameSettingsSave));
    s.SaveSettings();
    EXPECT_EQ(prefs.GetString(keys::kGameSettingsSave), kDefaultJson);
}

TEST_F(GameSettingsTest, JsonFollowsFieldOrderWithoutWhitespace) {
    GameSettings s;
    // The level is stored as its number, here 3, so reordering the enum would change the meaning
    // of settings already stored.
    s.difficulty = Difficulty::Expert;
    s.addition = false;
    s.subtraction = true;
    s.division = true;
    EXPECT_EQ(
        s.GetJson(),
        R"({"difficulty":3,"addition":false,"subtraction":true,"multiplication":false,"division":true})");
    EXPECT_FALSE(prefs.HasKey(keys::kGameSettingsSave)) << "GetJson must not store";
}

TEST_F(GameSettingsTest, SaveThenLoadRoundTrips) {
    GameSettings a;
    a.difficulty = Difficulty::Hard;
    a.multiplication = true;
    a.SaveSettings();
    GameSettings b;
    b.LoadSettings();
    EXPECT_EQ(b.GetJson(), a.GetJson());
}

TEST_F(GameSettingsTest, StoredTextChangesOnlyTheFieldsItCarries) {
    struct Case {
        const char* stored;
        const char* expected;
        bool logged;
    };
    // Unknown keys such as colour are skipped without a log line. A field of the wrong type is
    // refused alone: in the row with "hard", multiplication is still taken. 99999999999 is a whole
    // number but does not fit an int, so it is refused and not wrapped. Text that breaks off, as
    // in the last row, changes nothing, although its level could be read.
    const Case cases[] = {
        {R"({"difficulty":2})",
         R"({"difficulty":2,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         false},
        {R"({"division":true,"colour":"red","level":9})",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":true})",
         false},
        {"{}",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         false},
        // Not validated: the duel makes no question for an unknown level.
        {R"({"difficulty":7})",
         R"({"difficulty":7,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         false},
        {R"({"difficulty":-1})",
         R"({"difficulty":-1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         false},
        // Wrong types keep the field and are logged.
        {R"({"difficulty":"hard","addition":1,"subtraction":null,"multiplication":true})",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":true,"division":false})",
         true},
        {R"({"difficulty":2.5})",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
        {R"({"difficulty":99999999999})",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
        // Not a JSON object: nothing changes.
        {"not json",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
        {"[1,2]",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
        {"",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
        {R"({"difficulty":2)",
         R"({"difficulty":1,"addition":false,"subtraction":true,"multiplication":false,"division":false})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        driver.Logs().Clear();
        GameSettings s;
        // Three fields start away from their built values, so a load that reset the missing ones
        // would be caught: "{}" must leave 1, false and true, not 0, true and false.
        s.difficulty = Difficulty::Medium;
        s.addition = false;
        s.subtraction = true;
        prefs.SetString(keys::kGameSettingsSave, c.stored);
        s.LoadSettings();
        EXPECT_EQ(s.GetJson(), c.expected);
        // Each row starts from an empty log, so this tells whether that row's own load complained.
        EXPECT_EQ(driver.Logs().Contains("GameSettings"), c.logged);
    }
}

// Printing a deep value into the log line used to exhaust the stack on every start.
TEST_F(GameSettingsTest, ADeeplyNestedStoredValueIsRefusedAndReplacedOnTheNextSave) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The depth is tried inside a number field, inside a bool field and as the whole text. All
    // three must give the same message, even the last, whose outermost value is an array.
    for (const std::string& stored : {"{\"difficulty\":" + deep + "}", "{\"addition\":" + deep + "}", deep}) {
        driver.Logs().Clear();
        prefs.SetString(keys::kGameSettingsSave, stored);
        GameSettings s;
        s.difficulty = Difficulty::Hard;
        s.LoadSettings();
        EXPECT_EQ(s.difficulty, Difficulty::Hard);
        // Exactly one line per load is wanted. The text stops before the depth limit, so that
        // number can change without breaking the test.
        EXPECT_EQ(driver.Logs().Count("GameSettings: stored settings are not a JSON object (nested deeper"),
                  1);
        s.SaveSettings();
        // Comparing sizes keeps a failure readable, since comparing the strings would print some
        // 200000 brackets.
        EXPECT_EQ(prefs.GetString(keys::kGameSettingsSave).size(), s.GetJson().size());
    }
}

// Saving writes the record's own fields and not the text that was read, so the nested bonus value
// is gone after one load and save.
TEST_F(GameSettingsTest, ExtraKeysAreDroppedOnTheNextSave) {
    prefs.SetString(keys::kGameSettingsSave, R"({"difficulty":1,"bonus":{"x":1},"addition":true})");
    GameSettings s;
    s.LoadSettings();
    s.SaveSettings();
    EXPECT_EQ(
        prefs.GetString(keys::kGameSettingsSave),
        R"({"difficulty":1,"addition":true,"subtraction":false,"multiplication":false,"division":false})");
}

TEST_F(GameSettingsTest, StoredValueOfAnotherTypeLeavesTheRecord) {
    // An int sits where text is expected. Subtraction is set first because its built value is
    // false, so a load that reset the record would show.
    prefs.SetInt(keys::kGameSettingsSave, 3);
    GameSettings s;
    s.subtraction = true;
    s.LoadSettings();
    EXPECT_TRUE(s.subtraction);
    EXPECT_EQ(s.difficulty, Difficulty::Easy);
}

TEST_F(GameSettingsTest, ResetRestoresConstructionValuesWithoutStoring) {
    GameSettings s;
    s.difficulty = Difficulty::Expert;
    s.addition = false;
    // By now every field differs from its built value, so a reset that missed one would show in
    // the text.
    s.subtraction = s.multiplication = s.division = true;
    s.ResetSettings();
    EXPECT_EQ(s.GetJson(), kDefaultJson);
    EXPECT_FALSE(prefs.HasKey(keys::kGameSettingsSave));
}

TEST_F(GameSettingsTest, SharedIsOneRecordAndLevelIsDifficultyPlusOne) {
    GameSettings& a = shared::SharedGameSettings(driver.Engine());
    // The addresses are compared, not the contents: two equal copies would pass a value check, yet
    // a change made in one would not reach the other.
    EXPECT_EQ(&a, &shared::SharedGameSettings(driver.Engine()));
    GameSettings s;
    for (int d = 0; d < 4; ++d) {
        s.difficulty = static_cast<Difficulty>(d);
        EXPECT_EQ(s.Level(), d + 1);
    }
    // Stored values are not validated, so the ends of the range must not overflow.
    prefs.SetString(keys::kGameSettingsSave, R"({"difficulty":2147483647})");
    s.LoadSettings();
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // level stays at the maximum.
    EXPECT_EQ(s.Level(), std::numeric_limits<int>::max());
    s.difficulty = static_cast<Difficulty>(std::numeric_limits<int>::min());
    // The lowest end has room to add one, so the usual rule holds: -2147483648 gives -2147483647.
    EXPECT_EQ(s.Level(), std::numeric_limits<int>::min() + 1);
}

TEST_F(GameSettingsTest, KeysDifferingOnlyInCaseAreIndependent) {
    prefs.SetInt(keys::kFirstMenuStarts, 5);
    prefs.SetInt(keys::kLegacyMenuStarts, 2);
    // The keys are spelled out here, so a changed constant fails the test before it loses counts
    // already stored. A store that ignored case would answer 2 to both.
    EXPECT_EQ(prefs.GetInt("Paljenje"), 5);
    EXPECT_EQ(prefs.GetInt("paljenje"), 2);
    EXPECT_EQ(shared::Constants::sceneToLoadAfterTutorial, "MainScene");
}
