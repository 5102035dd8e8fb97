// The game-text loaders in a headless scene: which entry lands on which label,
// the font rules, the Arabic treatments per stored name, and what happens
// with missing, broken or unsafe table names.
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

using loctest::LocalizationFixture;
using loctest::SceneText;

// The expected texts come from the same table and entry map as the labels, so the loop checks that
// each label gets its mapped entry. The literal texts after it catch a map or table that is itself
// wrong.
TEST_F(LocalizationFixture, XMLParserFillsEveryLabelFromItsEntryAndStoresTheName) {
    Load("Parser", "Engleski");
    auto table = localization::TextTable::LoadGame("Engleski");
    ASSERT_TRUE(table);
    for (int i = 0; i < 37; ++i) {
        std::string expected = table->Entry(localization::XMLParser::kEntryOfLabel[i]);
        // Label 5 is the one long help line, and it is the only label whose entry is wrapped
        // before it is shown.
        if (i == 5)
            expected = localization::SpaceWrap(expected);
        EXPECT_EQ(Text(i), expected) << "label " << i;
    }
    EXPECT_EQ(Text(13), "Play");
    EXPECT_EQ(Text(16), "Expert");
    EXPECT_NE(Text(5).find('\n'), std::string::npos) << "the long help line is wrapped";
    // The parser also keeps the table's source text, which must belong to the same language as the
    // labels.
    EXPECT_EQ(built.parser->aset, table->Source());
    EXPECT_EQ(driver->Prefs().GetString("jezik"), "Engleski");
}

// A null language stands for nothing stored. The parser then falls back to English and writes that
// name to the prefs, so later reads find it.
TEST_F(LocalizationFixture, XMLParserDefaultsToEnglish) {
    Load("Parser", nullptr);
    EXPECT_EQ(Text(13), "Play");
    EXPECT_EQ(driver->Prefs().GetString("jezik"), "Engleski");
}

struct FontCase {
    const char* language;
    bool special;
};
// The test output names a case instead of dumping its bytes.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.language;
}

// Runs the font check once per language name, each time in a newly built scene.
class XMLParserFonts : public LocalizationFixture, public testing::WithParamInterface<FontCase> {};

// Font and material must switch together on each label, since a font paired with the other font's
// material would not draw properly.
TEST_P(XMLParserFonts, SpecialFontBySubstringOfTheName) {
    Load("Parser", GetParam().language);
    for (engine::TextLabel* label : built.labels) {
        EXPECT_EQ(label->font, GetParam().special ? "SpecialFont" : "NormalFont");
        EXPECT_EQ(label->sharedMaterial, GetParam().special ? built.special : built.normal);
    }
}

// The rule looks for certain names inside the stored one and respects case, so "StariRuskiXX"
// matches but "ruski" does not. Japanese and Arabic keep the normal font here, unlike in
// LocalizeMainScene, which has a font for each.
INSTANTIATE_TEST_SUITE_P(Names, XMLParserFonts,
                         testing::Values(FontCase{"Ruski", true}, FontCase{"Grcki", true},
                                         FontCase{"Kineski", true}, FontCase{"Koreanski", true},
                                         FontCase{"Vijetnamski", true},
                                         // A name that merely contains one counts; no table needed.
                                         FontCase{"StariRuskiXX", true}, FontCase{"Japanski", false},
                                         FontCase{"Arapski", false}, FontCase{"Engleski", false},
                                         FontCase{"ruski", false}));

TEST_F(LocalizationFixture, XMLParserShapesEveryLabelForArabicOnly) {
    Load("Parser", "Arapski");
    auto table = localization::TextTable::LoadGame("Arapski");
    ASSERT_TRUE(table);
    for (int i = 0; i < 37; ++i) {
        std::string loaded = table->Entry(localization::XMLParser::kEntryOfLabel[i]);
        if (i == 5)
            loaded = localization::SpaceWrap(loaded);  // wrapped first, then shaped
        // Order matters: line breaks are chosen on the loaded text, and shaping then works on the
        // lines that result. Shaping first could reorder the text before it is split.
        std::string expected = localization::ShapeArabic(loaded);
        EXPECT_EQ(Text(i), expected) << "label " << i;
    }
    // Guards against a shaping step that returns its input unchanged, which the loop above would
    // not notice.
    EXPECT_NE(Text(0), table->Entry(0));
}

// The two loaders treat the names differently. XMLGlavna2 shapes only for "local_ar" and leaves
// "Arapski" as loaded, while XML4Players4 shapes for both. A change to one rule must not be copied
// to the other.
TEST_F(LocalizationFixture, XMLGlavna2RewritesOnlyForTheOldArabicCodeAndTheRaceForBothArabicNames) {
    Load("Glavna", "Arapski");
    auto table = localization::TextTable::LoadGame("Arapski");
    // Label and entry numbers differ here: label 0 takes entry 11 and label 10 takes entry 14.
    EXPECT_EQ(Text(0), table->Entry(11)) << "left as loaded";
    EXPECT_EQ(Text(10), table->Entry(14));
    // Left as loaded, the race's Arabic would show as loose letters.
    Load("Four", "Arapski");
    EXPECT_EQ(Text(0), localization::ShapeArabic(table->Entry(9)));
    EXPECT_EQ(Text(13), localization::ShapeArabic(table->Entry(13)));
    EXPECT_TRUE(built.labels[0]->rightToLeft);

    // With this table the labels of both loaders expect the same short text, so the loops test the
    // shaping and not the entry maps.
    Load("Glavna", "local_ar");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Text(i), localization::ShapeArabic("سلام 12")) << i;
    Load("Four", "local_ar");
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Text(i), localization::ShapeArabic("سلام 12")) << i;
}

// Both loaders read the same German table but place its entries differently: "Mach dich bereit!"
// is label 0 in one and label 10 in the other. Known literals are used so that a shifted map
// cannot agree with itself.
TEST_F(LocalizationFixture, XMLGlavna2AndXML4Players4UseTheirEntryMaps) {
    Load("Glavna", "Nemacki");
    EXPECT_EQ(Text(0), "Mach dich bereit!");
    EXPECT_EQ(Text(2), "Menü");
    EXPECT_EQ(Text(4), "Nochmal spielen");
    EXPECT_EQ(Text(6), "Weiter");
    EXPECT_EQ(Text(11), "Gut gespielt!");
    // XMLGlavna2 sets the font along with the text, while the four-player loader leaves the font
    // alone, as checked below.
    EXPECT_EQ(built.labels[0]->font, "NormalFont");

    Load("Four", "Nemacki");
    EXPECT_EQ(Text(0), "Finde das Bild, das alle vier Ecken haben!");
    EXPECT_EQ(Text(10), "Mach dich bereit!");
    EXPECT_EQ(Text(8), "Nochmal spielen");
    EXPECT_EQ(Text(13), "Menü");
    EXPECT_TRUE(built.labels[0]->font.empty()) << "no font change";
}

// Unlike XMLParser, this loader has no English fallback: without a stored name the labels keep the
// texts the scene was built with.
TEST_F(LocalizationFixture, FourPlayersKeepSceneTextsWithNothingStored) {
    Load("Four", nullptr);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Text(i), SceneText(i));
}

// One rejected table name: the label used in the test's name, the stored language, and the part of
// the log line that tells why. The language is a std::string because one case contains a zero
// byte.
struct BadName {
    const char* name;
    std::string language;
    const char* logFragment;
};
void PrintTo(const BadName& c, std::ostream* os) {
    *os << c.name;
}

class BadTables : public LocalizationFixture, public testing::WithParamInterface<BadName> {};

// Covers names that are refused before loading as well as tables that are missing or cannot be
// read. Either way the scene's texts must stay.
TEST_P(BadTables, LabelsKeepTheirTextsAfterOneLogLine) {
    // Clears what building the fixture may have logged, so that the count at the end covers this
    // load only.
    driver->Logs().Clear();
    LoadRaw("Parser", GetParam().language);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(Text(i), SceneText(i)) << i;
    // One line for the whole table, not one for each of the 37 labels.
    EXPECT_EQ(driver->Logs().Count(GetParam().logFragment), 1);
}

// The zero-byte case passes its length, 8 letters plus the zero byte plus "x" making 10. Without
// it the string would end after "Engleski" and name a valid table.
INSTANTIATE_TEST_SUITE_P(Names, BadTables,
                         testing::Values(BadName{"Missing", "Svahili", "not found"},
                                         BadName{"NotXml", "Broken", "not readable XML"},
                                         BadName{"Empty", "Empty", "not readable XML"},
                                         BadName{"Deep", "Deep", "nested deeper than 64 levels"},
                                         BadName{"ParentStep", "../GdprLocalizations/en", "not a table name"},
                                         BadName{"Absolute", "/etc/passwd", "not a table name"},
                                         BadName{"Backslash", "..\\Engleski", "not a table name"},
                                         BadName{"SubFolder", "Engleski/x", "not a table name"},
                                         BadName{"Nul", std::string("Engleski\0x", 10), "not a table name"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first stored name is put there by the test itself. PromeniText must then leave it alone when
// given a path, and store and apply a proper name such as "Srpski".
TEST_F(LocalizationFixture, UnsafeNameIsNotStored) {
    Load("Parser", "../x");
    built.parser->PromeniText("../../etc/passwd");
    EXPECT_EQ(driver->Prefs().GetString("jezik"), "../x");
    built.parser->PromeniText("Srpski");
    EXPECT_EQ(driver->Prefs().GetString("jezik"), "Srpski");
    EXPECT_EQ(Text(13), "Igraj");
}

// The table ends after entries 0 and 1. Labels 0 and 9 share entry 0, so both are filled, while
// label 2 needs the absent entry 2 and keeps its scene text.
TEST_F(LocalizationFixture, ShortTableFillsWhatItHasAndLogsOnce) {
    driver->Logs().Clear();
    Load("Parser", "Short");
    EXPECT_EQ(Text(0), "zero");
    EXPECT_EQ(Text(1), "one");
    EXPECT_EQ(Text(9), "zero");
    EXPECT_EQ(Text(2), SceneText(2));
    EXPECT_EQ(Text(36), SceneText(36));
    EXPECT_EQ(driver->Logs().Count("lacks entry 2"), 1);
}

TEST_F(LocalizationFixture, LocalizeMainSceneSetsTextAndFontOnEveryLabelOfTheObject) {
    Load("Main", "Japanski");
    EXPECT_EQ(Text(0), "あそぶ");
    EXPECT_EQ(Text(1), "スキップ");
    EXPECT_EQ(Text(2), SceneText(2)) << "entry 200 does not exist";
    EXPECT_EQ(built.labels[0]->font, localization::kFontCjkJapanese);
    // The object carries a second label as its last component. It is looked up separately to show
    // that the loader fills each label on the object, not just the first one found.
    auto* copy =
        dynamic_cast<engine::TextLabel*>(built.labels[0]->GetGameObject()->Components().back().get());
    ASSERT_NE(copy, built.labels[0]);
    EXPECT_EQ(copy->text, "あそぶ");
}

// Shaped text is stored in display order for labels that draw left to right, so the label also
// carries a flag that tells it the text reads from the right.
TEST_F(LocalizationFixture, LocalizeMainSceneJoinsArabicForLeftToRightLabels) {
    Load("Main", "Arapski");
    auto table = localization::TextTable::LoadGame("Arapski");
    ASSERT_TRUE(table);
    EXPECT_EQ(Text(0), localization::ShapeArabic(table->Entry(25)));
    EXPECT_NE(Text(0), table->Entry(25));
    EXPECT_TRUE(built.labels[0]->rightToLeft) << "a wrapped sentence starts on the top line";
    // A language change in the same scene clears the flag again.
    driver->Prefs().SetString("jezik", "Engleski");
    // Runs the loader again on the same labels, since a new scene would start with the flag clear
    // and prove nothing.
    built.main->LocalizeAll();
    EXPECT_EQ(Text(0), localization::TextTable::LoadGame("Engleski")->Entry(25));
    EXPECT_FALSE(built.labels[0]->rightToLeft);
}

// Pairs a language with a pointer to the font member it should select, so the table can name the
// field itself instead of its contents.
struct MainFontCase {
    const char* language;
    std::string localization::LocalizeMainScene::*font;
};
void PrintTo(const MainFontCase& c, std::ostream* os) {
    *os << c.language;
}

// Gives each language its own scene, with the loader's font members as the scene builder set them.
class MainSceneFonts : public LocalizationFixture, public testing::WithParamInterface<MainFontCase> {};

TEST_P(MainSceneFonts, FontByExactName) {
    Load("Main", GetParam().language);
    // Compares addresses, not strings: two font members holding the same name would otherwise pass
    // for each other.
    EXPECT_EQ(&built.main->ReturnAppropriateFont(), &(built.main->*GetParam().font));
}

using LMS = localization::LocalizeMainScene;
// Greek, Russian and Vietnamese share one font, and names without a rule of their own fall to the
// universal one.
INSTANTIATE_TEST_SUITE_P(
    Names, MainSceneFonts,
    testing::Values(MainFontCase{"Japanski", &LMS::japanFont}, MainFontCase{"Arapski", &LMS::arabicFont},
                    MainFontCase{"Koreanski", &LMS::koreanFont}, MainFontCase{"Kineski", &LMS::chineseFont},
                    MainFontCase{"Tajlandski", &LMS::thaiFont}, MainFontCase{"Grcki", &LMS::arialFont},
                    MainFontCase{"Ruski", &LMS::arialFont}, MainFontCase{"Vijetnamski", &LMS::arialFont},
                    // Equality, not substring: unlike the legacy menu's rule.
                    MainFontCase{"StariRuski", &LMS::universalFont},
                    MainFontCase{"Engleski", &LMS::universalFont}));
