// The fixing operations on their own (wraps, reversal, shaping) and bound to
// the owners' targets in the owners' orders.
#include <gtest/gtest.h>

#include <unicode/unistr.h>
#include <array>

#include "localization/TextFixing.h"

using namespace localization;

namespace {
std::u16string Units(const std::string& utf8) {
    auto s = icu::UnicodeString::fromUTF8(utf8);
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}
}  // namespace

struct WrapCase {
    const char* name;
    std::string in;
    std::string out;
};
// The test output names a case instead of dumping its bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class SpaceWrapCases : public testing::TestWithParam<WrapCase> {};

TEST_P(SpaceWrapCases, BreaksAtTheFirstSpaceAfterTheLimit) {
    EXPECT_EQ(SpaceWrap(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpaceWrapCases,
                         testing::Values(
                             // Spaces at 3, 7, 13 and 18: only the one at 18 becomes a break.
                             WrapCase{"FiveWords", "one two three four five", "one two three four\nfive"},
                             // A space at exactly index 15 is not past the limit.
                             WrapCase{"SpaceAtFifteen", "aaaaaaaaaaaaaaa bbbb", "aaaaaaaaaaaaaaa bbbb"},
                             WrapCase{"SpaceAtSixteen", "aaaaaaaaaaaaaaaa bbbb", "aaaaaaaaaaaaaaaa\nbbbb"},
                             // After a break at 16 the next may come only past index 31.
                             WrapCase{"TwoBreaks", "aaaaaaaaaaaaaaaa bbbbbbbbbbbbbb cc dd",
                                      "aaaaaaaaaaaaaaaa\nbbbbbbbbbbbbbb cc\ndd"},
                             WrapCase{"NoLateSpace", "short one", "short one"}, WrapCase{"Empty", "", ""},
                             // A break already in the text does not restart the count.
                             WrapCase{"OldBreakKept", "aaaa\naaaaaaaaaaaa bb", "aaaa\naaaaaaaaaaaa\nbb"},
                             // Scripts without spaces pass through.
                             WrapCase{"Japanese", "同じ絵を2つ見つけて、どちらかをタップしてね！",
                                      "同じ絵を2つ見つけて、どちらかをタップしてね！"},
                             // Lengths count 16-bit units, not bytes: 16 Cyrillic letters then a space.
                             WrapCase{"CyrillicCountsLetters", "абвгдежзийклмноп рст",
                                      "абвгдежзийклмноп\nрст"}),
                         [](const auto& info) { return std::string(info.param.name); });

class FixedWrapCases : public testing::TestWithParam<WrapCase> {};

TEST_P(FixedWrapCases, BreaksAfterEveryEleventhUnit) {
    EXPECT_EQ(FixedWrap(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FixedWrapCases,
    testing::Values(WrapCase{"Eleven", "abcdefghijk", "abcdefghijk"},
                    WrapCase{"Twelve", "abcdefghijkl", "abcdefghijkl\n"},
                    WrapCase{"TwentyFour", "abcdefghijklmnopqrstuvwx", "abcdefghijkl\nmnopqrstuvw\nx"},
                    WrapCase{"SpacesKept", "ab cd ef gh ij", "ab cd ef gh \nij"},
                    WrapCase{"Chinese", "找出两张一样的图片点一下其中", "找出两张一样的图片点一下\n其中"},
                    WrapCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedWrap, NeverSplitsASurrogatePair) {
    // Eleven letters, then an emoji (two units) at indices 11 and 12.
    std::string out = FixedWrap("abcdefghijk\xF0\x9F\x98\x80z");
    EXPECT_EQ(out, "abcdefghijk\xF0\x9F\x98\x80\nz");
}

class ReverseCases : public testing::TestWithParam<WrapCase> {};

TEST_P(ReverseCases, PutsTheLastCharacterFirst) {
    EXPECT_EQ(ReverseText(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReverseCases,
                         testing::Values(WrapCase{"Latin", "abc", "cba"}, WrapCase{"Empty", "", ""},
                                         WrapCase{"Arabic", "سلام", "مالس"},
                                         WrapCase{"Emoji",
                                                  "a\xF0\x9F\x98\x80"
                                                  "b",
                                                  "b\xF0\x9F\x98\x80"
                                                  "a"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeArabic, JoinsDropsMarksUsesArabicDigitsAndOrdersVisually) {
    // beh with kasra, seen, meem, a space, 2 and 5.
    std::u16string got = Units(ShapeArabic("\u0628\u0650\u0633\u0645 25"));
    // Visual order for a left-to-right label: the number first (still read left
    // to right), then meem final, seen medial, beh initial.
    EXPECT_EQ(got, (std::u16string{0x0662, 0x0665, 0x0020, 0xFEE2, 0xFEB4, 0xFE91}));
}

TEST(ShapeArabic, DropsEveryMarkIncludingShadda) {
    // hah with damma, lam with shadda and fatha: only the two joined letters remain.
    EXPECT_EQ(Units(ShapeArabic("\u062D\u064F\u0644\u0651\u064E")), (std::u16string{0xFEDE, 0xFEA3}));
    // Tanween (fathatan) on the last letter of "shukran" goes too.
    EXPECT_EQ(Units(ShapeArabic("\u0634\u0643\u0631\u064B\u0627")),
              (std::u16string{0xFE8D, 0xFEAE, 0xFEDC, 0xFEB7}));
}

TEST(ShapeArabic, MakesTheLamAlefLigature) {
    // "salam": seen initial, lam-alef final ligature, meem isolated; reversed for display.
    EXPECT_EQ(Units(ShapeArabic("سلام")), (std::u16string{0xFEE1, 0xFEFC, 0xFEB3}));
}

TEST(ShapeArabic, OptionsKeepMarksAndWesternDigits) {
    std::u16string got = Units(ShapeArabic("\u0628\u0650 7", {.showTashkeel = true, .hinduDigits = false}));
    // The kasra stays, as itself or as its presentation form.
    bool kasra = got.find(0x0650) != std::u16string::npos || got.find(0xFE7A) != std::u16string::npos ||
                 got.find(0xFE7B) != std::u16string::npos;
    EXPECT_TRUE(kasra);
    EXPECT_EQ(got.front(), u'7');
}

TEST(ShapeArabic, EachLineKeepsItsPlaceAndLatinPassesUnchanged) {
    std::u16string got = Units(ShapeArabic("سلام\nسلام"));
    EXPECT_EQ(got, (std::u16string{0xFEE1, 0xFEFC, 0xFEB3, u'\n', 0xFEE1, 0xFEFC, 0xFEB3}));
    EXPECT_EQ(ShapeArabic("Play again"), "Play again");
    EXPECT_EQ(ShapeArabic(""), "");
}

TEST(TextFixer, TutorialJoinsArabicLineByLineAndKeepsTheLinesInReadingOrder) {
    // Four words, the break after the third: the first line must start the message.
    const std::string first =
        "\u0627\u0628\u062D\u062B \u0639\u0646 \u0627\u0644\u0635\u0648\u0631\u062A\u064A\u0646";
    const std::string second = "\u0627\u0644\u0645\u062A\u0634\u0627\u0628\u0647\u062A\u064A\u0646";
    std::array<std::string, 6> poruka{first + " " + second, "", "", "", "", ""};
    ASSERT_EQ(SpaceWrap(poruka[0]), first + "\n" + second);
    engine::TextLabel skip;
    skip.text = "\u062A\u062E\u0637\u064A";
    auto fix = TextFixer::ForTutorial(poruka, &skip);
    fix.SrediSveSemKine();
    fix.SrediArapski();
    EXPECT_EQ(poruka[0], ShapeArabic(first) + "\n" + ShapeArabic(second));
    // Joined letters (presentation forms), not the bare letters turned round.
    EXPECT_NE(poruka[0].find(ShapeArabic("\u0639\u0646")), std::string::npos);
    EXPECT_EQ(poruka[0].find(ReverseText("\u0639\u0646")), std::string::npos);
    EXPECT_EQ(skip.text, ShapeArabic("\u062A\u062E\u0637\u064A"));

    std::array<std::string, 6> other{"aaaaaaaaaaaaaaaa bb"};
    auto fix2 = TextFixer::ForTutorial(other, nullptr);
    fix2.SrediSveSemKine();
    EXPECT_EQ(other[0], "aaaaaaaaaaaaaaaa\nbb");
    fix2.SrediKineski();
    EXPECT_EQ(other[0], "aaaaaaaaaaaa\naaaa\nbb");
}

TEST(TextFixer, OwnersTouchOnlyTheirTargets) {
    std::array<engine::TextLabel, 20> labels;
    std::vector<engine::TextLabel*> textLabels;
    for (auto& l : labels) {
        l.text = "aaaaaaaaaaaaaaaa bb";
        textLabels.push_back(&l);
    }
    TextFixer::ForXMLParser(textLabels).SrediSveSemKine();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(labels[i].text.find('\n') != std::string::npos, i == 5) << i;

    for (auto& l : labels)
        l.text = "سلام 12";
    TextFixer::ForXML4Players4(textLabels).SrediArapski();
    EXPECT_EQ(labels[13].text, ShapeArabic("سلام 12"));
    EXPECT_EQ(labels[14].text, "سلام 12");

    std::array<std::string, 6> poruka{"a", "b", "c", "d", "e", "ab"};
    engine::TextLabel skip;
    skip.text = "سلام";
    auto math = TextFixer::ForTutorialMath(poruka, &skip);
    EXPECT_EQ(math.SpaceWrapTargets().size(), 5u);
    math.SrediKineski();  // no fixed wrap in the math tutorial
    math.SrediArapski();
    EXPECT_EQ(poruka[5], "ab");
    EXPECT_EQ(Units(skip.text), (std::u16string{0xFEE1, 0xFEFC, 0xFEB3}));
}

// Arabic sentences with Latin words, digits and rich-text tags: the sentence
// reads right to left as a whole, and the tags come out untouched and still
// open before they close.
TEST(ShapeArabicMixed, LatinWordsDigitsAndTagsKeepTheirPlaces) {
    using localization::ShapeArabic;
    const std::string game = ShapeArabic("لعبة"), hello = ShapeArabic("مرحبا"), you = ShapeArabic("بك"),
                      points = ShapeArabic("نقاط"), have = ShapeArabic("لديك");
    struct Case {
        const char* name;
        std::string text, expected;
    };
    const Case cases[] = {
        {"a Latin word first", "Face-Off لعبة", game + " Face-Off"},
        {"a Latin word last", "لعبة Face-Off", "Face-Off " + game},
        {"digits in the middle", "لديك 10 نقاط", points + " \u0661\u0660 " + have},
        {"a coloured word", "<color=#ff0000>مرحبا</color> بك", you + " <color=#ff0000>" + hello + "</color>"},
        {"a bold number", "<b>10</b> نقاط", points + " <b>\u0661\u0660</b>"},
        {"nested tags", "<size=40><b>مرحبا</b></size>", "<size=40><b>" + hello + "</b></size>"},
        {"not a tag", "مرحبا < بك", you + " > " + hello},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapeArabic(c.text), c.expected) << c.name;
}
