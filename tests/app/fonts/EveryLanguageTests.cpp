// Every scene in every language the game speaks, as a family that chose that
// language (on the device and in the game) meets it on a 360-pixel-wide
// phone: every label a player reads comes from that language's texts (none
// left over in English or from another table), fits its box as the front end
// measures it at a readable size, and Arabic reaches the labels joined.
#include <gtest/gtest.h>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/sdl/TextMeasure.h"
#include "engine/storage/Resources.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizationManager.h"
#include "localization/MiscellaneousHelper.h"
#include "localization/TextTable.h"
#include "support/DuelMoves.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

using localization::LanguageInfo;

constexpr int kWidth = 360, kHeight = 780;
/// Below this a child cannot read a line comfortably.
constexpr float kReadablePixels = 11;

// Names of the game and the marks, the same in every language.
// Names of the game and the marks, the same in every language, and "OK" and the
// total sign, which children everywhere read.
const std::set<std::string> kNames = {"Face-Off", "MATH", "X", "O", "A文", "Tic Tac Toe", "OK", "Σ"};

struct Screen {
    const char* scene;
    const char* state;
    std::function<bool(backend::HeadlessDriver&)> reach;
};

bool Wait(backend::HeadlessDriver& d, float seconds) {
    d.Advance(seconds);
    return true;
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"Consent", "age", [](auto& d) { return Wait(d, 0.5f); }},
        {"Loader", "loading", [](auto& d) { return Wait(d, 0.5f); }},
        {"MainScene", "entry", [](auto& d) { return Wait(d, 0.5f); }},
        {"MainScene", "options", [](auto& d) { return d.Tap("DugmePlay") && d.IsShown("OptionsDialog"); }},
        {"GamePlayScene", "count-down", [](auto& d) { return Wait(d, 1.2f); }},
        {"GamePlayScene", "pause",
         [](auto& d) { return Wait(d, 4.8f) && d.Tap("PauseButtonSprite") && d.IsShown("PauseDialog"); }},
        {"GamePlayScene", "game over", support::WinDuel},
        {"Tutorial", "first message", [](auto& d) { return Wait(d, 0.7f); }},
        {"MatchingTutorial", "first message", [](auto& d) { return Wait(d, 1.0f); }},
        {"Practice", "play", [](auto& d) { return Wait(d, 1.0f); }},
        {"FourPlayer", "count-down", [](auto& d) { return Wait(d, 1.0f); }},
        {"FourPlayer", "pause",
         [](auto& d) { return Wait(d, 6.0f) && d.Tap("Pauza") && d.IsShown("PauzaDole"); }},
        {"ThreePlayer", "count-down", [](auto& d) { return Wait(d, 1.0f); }},
        {"TicTacToe", "rules", [](auto& d) { return Wait(d, 0.5f); }},
        {"TicTacToe", "board", [](auto& d) { return d.Tap("OK") && d.IsShown("SvePocetak"); }},
        {"TicTacToe", "statistics",
         [](auto& d) {
             if (!d.Tap("OK"))
                 return false;
             d.Step();
             return d.Tap("Stats") && d.IsShown("Statistika");
         }},
        {"Composer", "start", [](auto& d) { return Wait(d, 0.5f); }},
        {"LegacyMenu", "first page", [](auto& d) { return Wait(d, 2.5f); }},
        {"LegacyMenu", "second page",
         [](auto& d) { return Wait(d, 2.5f) && d.Tap("Dugme1") && d.IsShown("DrugiMeniStrana"); }},
        {"StartMenu", "start", [](auto& d) { return Wait(d, 0.5f); }},
    };
    return screens;
}

// A text reduced to what survives every rewrite the game makes (wraps, joining,
// visual order, tags): its letters and digits, compatibility-normalised (which
// turns joined Arabic forms back into letters), sorted.
std::u32string Key(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (end != std::string::npos) {
            i = end;
            continue;
        }
        plain += text[i];
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString normal = nfkc->normalize(icu::UnicodeString::fromUTF8(plain), status);
    std::u32string key;
    for (int32_t i = 0; i < normal.length(); i = normal.moveIndex32(i, 1)) {
        UChar32 c = normal.char32At(i);
        // Arabic texts are drawn with Eastern Arabic digits.
        if (int digit = u_charDigitValue(c); digit >= 0)
            key.push_back(static_cast<char32_t>(U'0' + digit));
        else if (u_isalpha(c))
            key.push_back(static_cast<char32_t>(u_tolower(c)));
    }
    std::sort(key.begin(), key.end());
    return key;
}

bool HasLetter(const std::string& text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (u_isalpha(s.char32At(i)))
            return true;
    return false;
}

/// A letter of the Arabic block that should have reached the label in a joined form.
bool HasUnjoinedArabic(const std::string& text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        UChar32 c = s.char32At(i);
        int joining = u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
        bool joins = joining == U_JT_DUAL_JOINING || joining == U_JT_RIGHT_JOINING;
        if (c >= 0x0621 && c <= 0x064A && joins)
            return true;
    }
    return false;
}

void AddTable(std::set<std::u32string>& keys, const std::string& folder, const std::string& name) {
    auto table = localization::TextTable::Load(folder, name);
    if (!table)
        return;
    for (int i = 0; i < table->Count(); ++i)
        keys.insert(Key(table->Entry(i)));
}

/// Every text of one language: its game and service tables and its tic-tac-toe texts.
std::set<std::u32string> TextsOf(const LanguageInfo& l, const nlohmann::json& ticTacToe) {
    std::set<std::u32string> keys;
    AddTable(keys, localization::kGameTablesFolder, l.table);
    AddTable(keys, localization::kServiceTablesFolder, l.code);
    auto add = [&](const nlohmann::json& list) {
        if (list.is_array())
            for (const auto& t : list)
                if (t.is_string())
                    keys.insert(Key(t.get<std::string>()));
    };
    add(ticTacToe["jezici"][l.table]);
    for (const char* field : {"JePobedio", "Neresheno", "HelpText", "Dont"}) {
        const auto& list = ticTacToe[field];
        if (list.is_array() && static_cast<std::size_t>(l.ticTacToeIndex) < list.size())
            keys.insert(Key(list[static_cast<std::size_t>(l.ticTacToeIndex)].get<std::string>()));
    }
    // Language buttons show every language by its own name or code.
    for (const LanguageInfo& other : localization::GameLanguages())
        keys.insert(Key(other.ownName));
    for (const auto& button : ticTacToe["dugmadJezika"])
        for (const char* field : {"kod", "ime"})
            if (button.contains(field) && button[field].is_string())
                keys.insert(Key(button[field].get<std::string>()));
    for (const std::string& name : kNames)
        keys.insert(Key(name));
    return keys;
}

class EveryLanguage : public support::SceneTest, public testing::WithParamInterface<const LanguageInfo*> {
protected:
    void TearDown() override {
        localization::MiscellaneousHelper::SetLocaleSource({});
        localization::LocalizationManager::ForgetDetectedLanguage();
        support::SceneTest::TearDown();
    }
    engine::Scene& Scene() { return d().Engine().ActiveScene(); }

    static backend::TextMeasure& Measure() {
        static backend::TextMeasure measure;
        return measure;
    }
    static const nlohmann::json& TicTacToeTexts() {
        static const nlohmann::json texts = [] {
            auto text = engine::Resources::LoadText("tictactoe/tekstovi.json");
            return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
        }();
        return texts;
    }

    /// Widest word (a wrapping label) or line of `label`, in screen pixels.
    static int Widest(const engine::TextLabel* label, float linePixels) {
        std::vector<std::string> pieces;
        std::string piece;
        bool byWord = label->maxWidth > 0;
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(label->text + "\n");
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
            UChar32 c = text.char32At(i);
            // Chinese and Japanese lines may break before any of their characters.
            bool breaksAnywhere = c >= 0x3000 && c <= 0x9FFF;
            if (c == '\n' || (byWord && (c == ' ' || breaksAnywhere))) {
                pieces.push_back(piece);
                piece.clear();
                if (c != '\n' && c != ' ')
                    icu::UnicodeString(c).toUTF8String(piece);
            } else {
                icu::UnicodeString(c).toUTF8String(piece);
            }
        }
        int widest = 0;
        for (const std::string& p : pieces)
            widest = std::max(widest, Measure().Width(p, label->font, label->bold, linePixels));
        return widest;
    }

    /// The room a label has on screen: its wrap width, or else the face of the button it sits on.
    static float Room(const engine::TextLabel* label, float linePixels) {
        if (label->maxWidth > 0)
            return label->maxWidth * linePixels / label->fontSize;
        const engine::GameObject* parent = label->GetGameObject()->Parent();
        auto* face = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!face || face->size.x <= 0)
            return 0;
        // The face's width as a segment on screen, whichever way the button is turned.
        support::Box across = support::ScreenBox(parent, {face->size.x, 0});
        return std::hypot(across.Width(), across.Height());
    }
};

TEST_P(EveryLanguage, EveryScreenSpeaksItFitsAndIsJoined) {
    const LanguageInfo& language = *GetParam();
    const bool english = std::string(language.code) == "en";
    const std::set<std::u32string> own = TextsOf(language, TicTacToeTexts());
    std::set<std::u32string> englishTexts;
    for (const auto& l : localization::GameLanguages())
        if (std::string(l.code) == "en")
            englishTexts = TextsOf(l, TicTacToeTexts());

    std::string locale = std::string(language.code) + ".UTF-8";
    localization::MiscellaneousHelper::SetLocaleSource([locale] { return locale; });
    localization::LocalizationManager::ForgetDetectedLanguage();
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(std::string(screen.scene) + " / " + screen.state);
        Start(kWidth, kHeight);
        ASSERT_TRUE(Open(screen.scene, language.table));
        ASSERT_TRUE(screen.reach(d()));
        for (const engine::TextLabel* label : support::ShownLabels(Scene())) {
            const std::string& text = label->text;
            std::string where = support::PathOf(label->GetGameObject()) + " \"" + text + "\"";
            // Numbers, signs and the keyboard keys on the duel's buttons say nothing in a language.
            if (!HasLetter(text) || text.size() == 1)
                continue;
            std::u32string key = Key(text);
            if (!own.contains(key)) {
                bool leftOver = !english && englishTexts.contains(key);
                ADD_FAILURE() << (leftOver ? "English left over: " : "not from the tables: ") << where;
                continue;
            }
            if (std::string(language.code) == "ar") {
                EXPECT_FALSE(HasUnjoinedArabic(text)) << "loose Arabic letters: " << where;
            }
            float linePixels = support::LinePixels(label);
            if (support::LabelBox(label).Outside(kWidth, kHeight))
                continue;
            EXPECT_GE(linePixels, kReadablePixels) << "too small to read: " << where;
            float room = Room(label, linePixels);
            if (room > 0) {
                EXPECT_LE(static_cast<float>(Widest(label, linePixels)), room + 1)
                    << "does not fit: " << where;
            }
        }
    }
}

std::vector<const LanguageInfo*> AllLanguages() {
    std::vector<const LanguageInfo*> all;
    for (const LanguageInfo& l : localization::GameLanguages())
        all.push_back(&l);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<const LanguageInfo*>& info) {
                             return std::string(info.param->table);
                         });

}  // namespace
