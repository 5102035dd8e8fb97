// The menu's words in the stored language, on both dialogs, and the scene's
// own English captions when the language's table is missing, empty or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Rendering.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuFixture.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace n = menu::names;

namespace menutest {
namespace {

// One expected caption: the object that carries it, its entry number in a language table, and the
// English text the scene shows without a table.
struct Caption {
    const char* object;
    int entry;
    const char* sceneText;
};

// Entry dialog first, then the options dialog (shown after Play).
const Caption kEntryCaptions[] = {{n::kPlayButton, 25, "Play"},
                                  {n::kTutorialButton, 26, "Tutorial"},
                                  {n::kMoreGamesButton, 33, "More games"},
                                  {n::kSoundOnButton, 46, "Sound on"},
                                  {n::kPrivacyButton, 27, "Privacy policy"}};
// The default difficulty is Easy, so its caption is read from the selected object and Medium's
// from the unselected one. The entry numbers follow the table, not the button order.
const Caption kOptionsCaptions[] = {{n::kBackButton, 36, "Back"},
                                    {n::kOptionsPlayButton, 25, "Play"},
                                    {n::kDifficultyUnselected[1], 23, "Medium"},
                                    {n::kDifficultySelected[0], 22, "Easy"},
                                    {n::kOperationButtons[0], 39, "Addition"},
                                    {n::kOperationButtons[3], 42, "Division"}};

class MenuTextsTest : public MenuTest {
protected:
    // Looks for the label on the "Tekst" child and falls back to the object itself when there is
    // no such child. Returns null when the object or its label is missing, which callers must
    // check.
    engine::TextLabel* CaptionOf(const char* object) {
        engine::GameObject* found = d().Find(object);
        if (!found)
            return nullptr;
        engine::GameObject* caption = found->FindDescendant("Tekst");
        return (caption ? caption : found)->GetComponent<engine::TextLabel>();
    }

    /// Checks every caption of both dialogs with `expected`, opening the options on the way.
    template <typename Expected>
    void ExpectCaptions(Expected expected) {
        // The entry captions are read before Play is tapped, while their dialog is still open.
        // ASSERT macros return from the enclosing function, so this helper must stay void, and a
        // failure here ends only the helper, not the test that called it.
        for (const Caption& c : kEntryCaptions) {
            auto* label = CaptionOf(c.object);
            ASSERT_NE(label, nullptr) << c.object;
            expected(c, *label);
        }
        // Nothing closes the options again, so a caller can go on tapping their buttons
        // afterwards.
        ASSERT_TRUE(d().Tap(n::kPlayButton));
        ASSERT_TRUE(d().IsShown(n::kOptionsDialog));
        for (const Caption& c : kOptionsCaptions) {
            auto* label = CaptionOf(c.object);
            ASSERT_NE(label, nullptr) << c.object;
            expected(c, *label);
        }
    }
};

TEST_F(MenuTextsTest, BothDialogsSpeakTheStoredLanguage) {
    // The language has to be stored before the scene loads, since the captions are checked with no
    // further action.
    d().Prefs().SetString(localization::kLanguageKey, "Ruski");
    auto table = localization::TextTable::LoadGame("Ruski");
    ASSERT_TRUE(table);
    ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
    ExpectCaptions([&](const Caption& c, const engine::TextLabel& label) {
        EXPECT_EQ(label.text, table->Entry(c.entry)) << c.object;
        // Without this, a table that merely repeated the English words would pass.
        EXPECT_NE(label.text, c.sceneText) << c.object;
        EXPECT_EQ(label.font, localization::kFontWideLatin) << c.object;
    });
}

TEST_F(MenuTextsTest, AMissingEmptyOrBrokenTableKeepsTheScenesOwnCaptions) {
    // In turn: a language with no table, an empty table, one that breaks off inside an open tag
    // after a readable first entry, and a name that is really a path to another kind of file. The
    // broken one must not show its readable part either.
    for (const char* language : {"Nepostojeci", "Prazan", "Pokvaren", "../settings.json"}) {
        SCOPED_TRACE(language);
        // Each round needs a fresh start: the Play tap at the end marks the tutorial as seen, and
        // the next round would then go straight to the duel.
        StartWithTables({{"Prazan", ""}, {"Pokvaren", "<root><a>Igraj</a><b>"}});
        d().Prefs().SetString(localization::kLanguageKey, language);
        ASSERT_TRUE(d().LoadScene(shared::Scenes::kMainScene));
        ExpectCaptions([](const Caption& c, const engine::TextLabel& label) {
            EXPECT_EQ(label.text, c.sceneText) << c.object;
        });
        // The menu still plays.
        ASSERT_TRUE(d().Tap(n::kOperationButtons[1]));
        EXPECT_TRUE(d().IsShown(n::kCheckMarks[1]));
        ASSERT_TRUE(d().Tap(n::kOptionsPlayButton));
        // The first Play on fresh preferences leads to the tutorial, so this also shows that the
        // round began clean.
        EXPECT_EQ(d().CurrentScene(), "Tutorial");
    }
}

}  // namespace
}  // namespace menutest
