// Every screen of the build as a new player meets it, at every window shape
// and in every language: no label or button leaves the screen, no two buttons
// or labels overlap, no button covers another's label, text stays readable in
// a landscape window, and a player who chose another language reads no
// English left over from the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/practice/PracticeSkripta.h"
#include "game/practice/TutorialMatching.h"
#include "game/practice/TutorialMath.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"
#include "support/DuelMoves.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

// A table of screens drives both tests here: an entry names a scene and holds a function that
// plays it from a fresh load to the wanted state. EveryScreen::Show starts a window, opens the
// scene, runs that function and waits half a second, after which the test reads the labels and
// buttons now shown. One test repeats this for six window shapes and checks positions, overlaps
// and text size. The other records the English texts by object path and then compares each other
// language against them.
struct Screen {
    const char* scene;
    const char* state;
    /// Brings the scene, just loaded, to the state; false when it could not.
    std::function<bool(backend::HeadlessDriver&)> reach;
};

using support::WinDuel;

/// The duel again, with the computer in the top seat and each seat's own points to win.
void AgainstTheComputer(backend::HeadlessDriver& d) {
    d.Prefs().SetInt(shared::PrefKeys::kDuelAgainstComputer, 1);
    d.Prefs().SetInt(shared::PrefKeys::kDuelPointsTop, 7);
    d.LoadScene("GamePlayScene");
}

/// The math tutorial answered right, then its background tapped `taps` times.
bool MathTutorialAt(backend::HeadlessDriver& d, int taps) {
    d.Advance(0.7f);
    if (!d.Tap(practice::kAnswerButton2))
        return false;
    for (int i = 0; i < taps; ++i) {
        d.Advance(0.5f);
        d.Tap(practice::kUprightBackground);
    }
    auto* tutorial = d.Find("TutorialMath")->GetComponent<practice::TutorialMath>();
    return tutorial->stanje == 1 + taps;
}

/// The matching tutorial's pair found and its reward over, then the background tapped `taps` times.
bool MatchingTutorialAt(backend::HeadlessDriver& d, int taps) {
    // Without a stored language it has no messages, and only its skip button works.
    if (d.Prefs().GetString(localization::kLanguageKey, "").empty()) {
        d.Prefs().SetString(localization::kLanguageKey, "Engleski");
        d.LoadScene("MatchingTutorial");
    }
    auto* tutorial = d.Find("TutorialMatching")->GetComponent<practice::TutorialMatching>();
    d.Advance(0.7f);
    if (!d.Tap(practice::kElement1) || !d.StepUntil([&] { return tutorial->moze; }, 5.0f))
        return false;
    for (int i = 0; i < taps; ++i) {
        d.Advance(0.5f);
        d.Tap(practice::kUprightBackground);
    }
    return tutorial->stanje == 1 + taps;
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"MainScene", "entry",
         [](auto& d) {
             d.Advance(0.5f);
             return true;
         }},
        {"MainScene", "options",
         [](auto& d) {
             d.Prefs().SetString("tutorial", "a");
             return d.Tap("DugmePlay") && d.IsShown("OptionsDialog");
         }},
        {"GamePlayScene", "count-down",
         [](auto& d) {
             d.Advance(1.2f);
             return true;
         }},
        {"GamePlayScene", "play",
         [](auto& d) {
             d.Advance(4.8f);
             return d.IsShown("DugmiciSveMath");
         }},
        {"GamePlayScene", "pause",
         [](auto& d) {
             d.Advance(4.8f);
             return d.Tap("PauseButtonSprite") && d.IsShown("PauseDialog");
         }},
        {"GamePlayScene", "game over", WinDuel},
        {"GamePlayScene", "against the computer, handicapped",
         [](auto& d) {
             AgainstTheComputer(d);
             d.Advance(4.8f);
             return d.IsShown("ComputerCaptionText");
         }},
        {"GamePlayScene", "game over against the computer",
         [](auto& d) {
             AgainstTheComputer(d);
             return WinDuel(d) && d.IsShown("KrajPobeda");
         }},
        {"Tutorial", "first message",
         [](auto& d) {
             d.Advance(0.7f);
             return true;
         }},
        {"Tutorial", "answered", [](auto& d) { return MathTutorialAt(d, 0); }},
        {"Tutorial", "last message", [](auto& d) { return MathTutorialAt(d, 3); }},
        {"TicTacToe", "rules",
         [](auto& d) {
             d.Advance(0.5f);
             return d.IsShown("PrviEkran");
         }},
        {"TicTacToe", "board", [](auto& d) { return d.Tap("OK") && d.IsShown("SvePocetak"); }},
        {"TicTacToe", "two players",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             return d.Tap("2PL") && d.IsShown("GornjiMulti");
         }},
        {"TicTacToe", "statistics",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             return d.Tap("Stats") && d.IsShown("Statistika");
         }},
        {"TicTacToe", "themes",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             return d.Tap("Themes") && d.IsShown("Teme");
         }},
        {"TicTacToe", "a game under way",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             // The computer may open; the player takes the first free cell of the middle row.
             d.Advance(1.0f);
             for (int cell : {4, 3, 5})
                 if (d.Tap("Polje" + std::to_string(cell)))
                     break;
             d.Advance(1.0f);
             return d.IsShown("SvePocetak");
         }},
        {"TicTacToe", "game over",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             for (int round = 0; round < 5 && !d.IsShown("Poruka"); ++round)
                 for (int cell = 0; cell < 9 && !d.IsShown("Poruka"); ++cell) {
                     d.Tap("Polje" + std::to_string(cell));
                     d.Advance(0.8f);
                 }
             return d.IsShown("Poruka");
         }},
        {"Composer", "start",
         [](auto& d) {
             d.Advance(0.5f);
             return d.IsShown("DugmeShuffle");
         }},
        {"Composer", "parts placed",
         [](auto& d) {
             for (const char* arrow : {"Dugme1", "Dugme31", "Dugme5", "Dugme21", "Dugme41"}) {
                 if (!d.Tap(arrow))
                     return false;
                 d.Advance(0.5f);
             }
             return d.Tap("DugmeShuffle");
         }},
        {"Composer", "share menu",
         [](auto& d) {
             d.Advance(0.5f);
             return d.Tap("DugmeFinish") && d.IsShown("InterfejsMeni");
         }},
        {"Consent", "the wheel",
         [](auto& d) {
             d.Advance(0.5f);
             return d.IsShown("AgeScreen");
         }},
        {"Consent", "a year chosen",
         [](auto& d) {
             d.Advance(0.5f);
             return d.Tap("UpArrow") && d.IsShown("AgeScreen");
         }},
        {"Practice", "first deal",
         [](auto& d) {
             d.Advance(0.5f);
             return d.IsShown(practice::kRightBottom);
         }},
        {"Practice", "two deals side by side",
         [](auto& d) {
             d.Advance(0.5f);
             return d.Tap(practice::kRightBottom) && d.Tap(practice::kRightBottom2);
         }},
        {"Practice", "after three correct taps",
         [](auto& d) {
             for (int i = 0; i < 3; ++i) {
                 d.Advance(0.5f);
                 if (!d.Tap(practice::kRightBottom))
                     return false;
             }
             return true;
         }},
        {"LegacyMenu", "first page",
         [](auto& d) {
             d.Advance(1.5f);
             return d.IsShown("PrviMeniStrana");
         }},
        {"LegacyMenu", "second page",
         [](auto& d) {
             d.Advance(1.5f);
             return d.Tap("Dugme1") && d.IsShown("DrugiMeniStrana");
         }},
        {"StartMenu", "start",
         [](auto& d) {
             d.Advance(1.0f);
             return true;
         }},
        {"MatchingTutorial", "start",
         [](auto& d) {
             d.Advance(1.0f);
             return true;
         }},
        {"MatchingTutorial", "pair found", [](auto& d) { return MatchingTutorialAt(d, 0); }},
        {"MatchingTutorial", "last message", [](auto& d) { return MatchingTutorialAt(d, 4); }},
    };
    return screens;
}

class EveryScreen : public support::SceneTest {
protected:
    // The base class set-up is left out on purpose of the window size: Show calls Start itself,
    // with a different size for different screens.
    void SetUp() override {}

    /// Opens the screen fresh; false (with a failure) when the scene or state is missing.
    bool Show(const Screen& screen, int width, int height, const std::string& language = "") {
        // The window has to exist at its final size before the scene is opened in it.
        Start(width, height);
        if (!Open(screen.scene, language)) {
            ADD_FAILURE() << "no scene " << screen.scene;
            return false;
        }
        if (!screen.reach(d())) {
            ADD_FAILURE() << "could not reach " << screen.state;
            return false;
        }
        // Let new components start and pop-in clips settle, as a player's eye would.
        d().Advance(0.5f);
        return true;
    }

    // The scene is looked up on each call, so after Show it is the one just opened; a reference
    // should not be kept across two calls of Show.
    engine::Scene& Scene() { return d().Engine().ActiveScene(); }
};

struct WindowShape {
    int width, height;
};

/// What the eye checks on the frame shown: every label and button that is on
/// screen at all is wholly on it, no two buttons share a tap area, no label
/// runs into another, and no button lies over a label that is not its own
/// (a practice piece over the instruction); on a landscape screen no text is
/// too small to read.
void ExpectOnScreenAndApart(engine::Scene& scene, const WindowShape& shape) {
    float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    std::vector<std::pair<engine::TextLabel*, support::Box>> labels;
    for (engine::TextLabel* label : support::ShownLabels(scene)) {
        support::Box box = support::LabelBox(label);
        if (box.Outside(w, h))
            continue;
        EXPECT_TRUE(box.Inside(w, h))
            << "label " << support::PathOf(label->GetGameObject()) << " \"" << label->text << "\" at "
            << box.minX << ".." << box.maxX << " x " << box.minY << ".." << box.maxY;
        if (shape.width > shape.height) {
            EXPECT_GE(support::LinePixels(label), 12.0f)
                << "label " << support::PathOf(label->GetGameObject()) << " too small";
        }
        for (const auto& [other, otherBox] : labels) {
            if (other->sorting.sortingLayer != label->sorting.sortingLayer ||
                other->GetGameObject() == label->GetGameObject())
                continue;
            EXPECT_FALSE(support::LabelBox(label, true).Overlaps(support::LabelBox(other, true), 2))
                << "labels " << support::PathOf(label->GetGameObject()) << " \"" << label->text << "\" and "
                << support::PathOf(other->GetGameObject()) << " \"" << other->text << "\"";
        }
        labels.push_back({label, box});
    }
    auto buttons = support::ShownButtons(scene, w, h);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& a = buttons[i];
        if (a.box.Outside(w, h))
            continue;
        EXPECT_TRUE(a.box.Inside(w, h)) << "button " << support::PathOf(a.object);
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& b = buttons[j];
            if (a.layer != b.layer || support::IsAncestor(a.object, b.object) ||
                support::IsAncestor(b.object, a.object))
                continue;
            EXPECT_FALSE(a.Overlaps(b))
                << "buttons " << support::PathOf(a.object) << " and " << support::PathOf(b.object);
        }
        for (const auto& [label, box] : labels) {
            engine::GameObject* holder = label->GetGameObject();
            if (holder == a.object || support::IsAncestor(a.object, holder) ||
                support::IsAncestor(holder, a.object) || label->sorting.sortingLayer != a.layer)
                continue;
            support::ShownButton text{holder, box, a.layer};
            EXPECT_FALSE(a.Overlaps(text, 2)) << "button " << support::PathOf(a.object) << " over label "
                                              << support::PathOf(holder) << " \"" << label->text << "\"";
        }
    }
}

TEST_F(EveryScreen, NothingLeavesTheScreenAndNothingOverlapsAtAnyShape) {
    // Phones from 9:16 to 9:21, tablets, and landscape screens from 4:3 to 20:9.
    const WindowShape shapes[] = {{1080, 1920}, {1080, 2400}, {1080, 2520}, {720, 1440}, {540, 1170},
                                  {1536, 2048}, {1280, 720},  {2400, 1080}, {1024, 768}};
    for (const WindowShape& shape : shapes) {
        for (const Screen& screen : Screens()) {
            SCOPED_TRACE(testing::Message() << screen.scene << " " << screen.state << " at " << shape.width
                                            << "x" << shape.height);
            if (Show(screen, shape.width, shape.height))
                ExpectOnScreenAndApart(Scene(), shape);
        }
    }
}

TEST_F(EveryScreen, NothingLeavesTheScreenInWideAndJoinedScripts) {
    // Japanese letters are a full line wide; Arabic is joined and set right to left.
    const WindowShape shapes[] = {{1280, 720}, {540, 1260}, {768, 1024}};
    for (const char* language : {"Japanski", "Arapski", "Nemacki"}) {
        for (const WindowShape& shape : shapes) {
            for (const Screen& screen : Screens()) {
                SCOPED_TRACE(testing::Message() << screen.scene << " " << screen.state << " at "
                                                << shape.width << "x" << shape.height << " in " << language);
                if (Show(screen, shape.width, shape.height, language))
                    ExpectOnScreenAndApart(Scene(), shape);
            }
        }
    }
}

// Brand names and signs that stay as they are in every language.
bool IsName(const std::string& text) {
    // The whole label has to match, so a longer text that merely contains one of these names is
    // still checked.
    static const std::vector<std::string> names = {"Face-Off", "MATH", "OK", "Tic Tac Toe"};
    return std::find(names.begin(), names.end(), text) != names.end();
}

TEST_F(EveryScreen, NoEnglishIsLeftInAnotherLanguage) {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(FACEOFF_SOURCE_DIR) /
                                                                 "assets" / "Lokalizacija"))
        if (entry.path().filename() != "Engleski")
            languages.push_back(entry.path().filename().string());
    std::sort(languages.begin(), languages.end());
    ASSERT_GE(languages.size(), 10u);
    for (const Screen& screen : Screens()) {
        // Tic-tac-toe keeps a language of its own, chosen on its board, and the
        // composer's share menu one of its own; the older menus and the age
        // question (asked before any choice) take the device's language.
        std::string scene = screen.scene;
        if (scene == "TicTacToe" || scene == "LegacyMenu" || scene == "StartMenu" || scene == "Composer" ||
            scene == "Consent")
            continue;
        SCOPED_TRACE(testing::Message() << screen.scene << " " << screen.state);
        if (!Show(screen, 1080, 1920, "Engleski"))
            continue;
        std::map<std::string, std::string> english;
        for (engine::TextLabel* label : support::ShownLabels(Scene()))
            english[support::PathOf(label->GetGameObject())] = label->text;
        for (const std::string& language : languages) {
            SCOPED_TRACE(language);
            if (!Show(screen, 1080, 1920, language))
                continue;
            // A word the language shares with English ("Menu", "Tutorial") is its own text.
            std::set<std::string> own;
            if (auto table = localization::TextTable::LoadGame(language))
                for (int i = 0; table->Has(i); ++i)
                    own.insert(table->Entry(i));
            for (engine::TextLabel* label : support::ShownLabels(Scene())) {
                auto it = english.find(support::PathOf(label->GetGameObject()));
                if (it == english.end() || it->second != label->text || !support::HasLatinWord(label->text) ||
                    IsName(label->text) || own.count(label->text))
                    continue;
                ADD_FAILURE() << support::PathOf(label->GetGameObject()) << " still reads \"" << label->text
                              << "\"";
            }
        }
    }
}

}  // namespace
