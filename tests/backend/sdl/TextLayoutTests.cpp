// Where a label's characters go, with made-up fonts: every character 10 pixels
// wide (combining marks 0), Latin, Arabic and CJK each from a face of their
// own, lines 20 pixels high, so each case reads as "so many characters fit".
#include "backend/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include "backend/sdl/FontLibrary.h"

using namespace backend;

namespace {

// Covers the combining marks the cases use, Latin accents such as U+0301 and Arabic vowel signs; a
// mark outside these two ranges would count as a full 10-pixel character.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F);
}

// Runs keep pointers to these four faces and the tests compare them by address, so an instance has
// to outlive any use of a run's face.
class FixedWidths : public TextMeasurer {
public:
    FixedWidths() {
        latin.family = "Latin";
        boldLatin.family = "Latin";
        boldLatin.bold = true;
        arabic.family = "Arabic";
        cjk.family = "Cjk";
    }
    // Bold matters only for Latin. Arabic and CJK return the same face either way, which is how a
    // test gets bold text without a bold face. Combining accents lie below U+0600 and so fall to
    // the Latin face, the same one as the letter they follow.
    const FontFace* FaceFor(char32_t cp, bool bold) override {
        if (cp >= 0x0600 && cp <= 0x06FF)
            return &arabic;
        if (cp >= 0x2E80)
            return &cjk;
        return bold ? &boldLatin : &latin;
    }
    // The run's scale applies to the summed width: two letters at 200% measure 2 * 10 * 2 = 40
    // pixels, and "e" with an accent measures 10, like "e" alone.
    int Width(const TextRun& run) override {
        int w = 0;
        for (char32_t c : run.text)
            w += IsMark(c) ? 0 : 10;
        return static_cast<int>(w * run.scale);
    }
    FontFace latin, boldLatin, arabic, cjk;
};

struct Laid {
    std::vector<std::string> lines;
    TextBlock block;
};

// Lays out one text and also returns each line as plain UTF-8, for easy comparison. The fonts are
// local to this call, so callers may read texts, positions and sizes from the block but must not
// follow a run's face pointer.
Laid LayOut(const std::string& text, int charsWide, bool rtl = false,
            engine::TextAlign align = engine::TextAlign::Left) {
    FixedWidths fonts;
    TextLayoutOptions options;
    options.linePixels = 20;
    // The same font size must reach both the parser and the options. With 20-pixel lines a unit is
    // 20 / 2 = 10 pixels, so a width of 5 gives 50 pixels, exactly "ab cd".
    options.fontSize = 2;  // 10 pixels a unit: the width in characters is the width in units
    options.maxWidth = static_cast<float>(charsWide);
    options.rightToLeft = rtl;
    options.align = align;
    Laid out;
    out.block = LayOutText(ParseRichText(text, true, false, options.fontSize), options, fonts);
    // Joining the runs in their stored order hides where a line was split by face or style, so the
    // expected strings describe line breaks only, in display order.
    for (const TextLine& line : out.block.lines) {
        std::u32string chars;
        for (const TextRun& run : line.runs)
            chars += run.text;
        out.lines.push_back(EncodeUtf8(chars));
    }
    return out;
}

using Lines = std::vector<std::string>;

// Most cases sit right at the limit, so one character more or less changes the result. In the full
// stop case three characters fill the 30 pixels and the stop would start line two, so the third
// character moves down with it. In the combining mark case the accent adds no width, so "e", its
// accent and "f" still fit in 20 pixels.
TEST(TextLayout, LineBreaking) {
    struct Case {
        const char* what;
        std::string text;
        int charsWide;  // 0: no wrapping
        bool rtl;
        Lines lines;
    } cases[] = {
        {"empty text: one empty line", "", 5, false, {""}},
        {"fits on one line", "ab cd", 5, false, {"ab cd"}},
        {"wraps at the space that no longer fits", "ab cd ef", 5, false, {"ab cd", "ef"}},
        {"no width: one line per paragraph", "ab cd ef\ngh", 0, false, {"ab cd ef", "gh"}},
        {"a line break starts a line", "ab\ncd", 5, false, {"ab", "cd"}},
        {"an empty paragraph keeps its line", "ab\n\ncd", 5, false, {"ab", "", "cd"}},
        {"a word wider than the line is cut", "abcdefghij", 4, false, {"abcd", "efgh", "ij"}},
        {"a cut word's last part shares its line", "abcdef gh", 4, false, {"abcd", "ef", "gh"}},
        {"trailing spaces are dropped", "ab   ", 9, false, {"ab"}},
        {"a paragraph's leading spaces stay", "  ab", 9, false, {"  ab"}},
        {"the space at a wrap starts no line", "ab cd", 2, false, {"ab", "cd"}},
        {"a cut word keeps a combining mark with its letter", "abe\u0301f", 2, false, {"ab", "e\u0301f"}},
        {"a cut word keeps every mark of a letter", "abe\u0301\u0302f", 2, false, {"ab", "e\u0301\u0302f"}},
        {"CJK breaks between characters",
         "\u732B\u732B\u732B\u732B\u732B",
         3,
         false,
         {"\u732B\u732B\u732B", "\u732B\u732B"}},
        {"a full stop never starts a line",
         "\u732B\u732B\u732B\u3002",
         3,
         false,
         {"\u732B\u732B", "\u732B\u3002"}},
        {"an opening bracket never ends a line",
         "\u732B\u732B\u300C\u732B",
         3,
         false,
         {"\u732B\u732B", "\u300C\u732B"}},
        {"small kana stay with the one before",
         "\u732B\u732B\u30C1\u30E3",
         3,
         false,
         {"\u732B\u732B", "\u30C1\u30E3"}},
        {"CJK beside Latin breaks at the script change", "ab\u732B", 2, false, {"ab", "\u732B"}},
        // Right-to-left text arrives in display order: the first words read are on the right.
        {"right to left fills lines from the visual end", "cc bb aa", 5, true, {"bb aa", "cc"}},
        {"right to left, one line", "\u0628\u0627 \u0633", 9, true, {"\u0628\u0627 \u0633"}},
        // A cut right-to-left word still reads in order: f e on the first line, then d c b a.
        {"a right-to-left word cut keeps its reading order", "abcdef", 4, true, {"ef", "abcd"}},
        {"tags are not text", "<b>ab</b> <color=#ff0000>cd</color>", 5, false, {"ab cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayOut(c.text, c.charsWide, c.rtl).lines, c.lines);
    }
}

// Alignment is relative to the widest line, not to the width allowed. The lines measure 20 and 40
// pixels, which leaves the short one 20 to spare: it starts at 0, at 10 when centred, and at 20
// when right-aligned.
TEST(TextLayout, LinesAreAlignedInTheBlock) {
    struct Case {
        engine::TextAlign align;
        std::vector<int> x;
    } cases[] = {
        {engine::TextAlign::Left, {0, 0}},
        {engine::TextAlign::Center, {10, 0}},
        {engine::TextAlign::Right, {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        TextBlock block = LayOut("ab\nabcd", 9, false, c.align).block;
        // The block shrinks to its widest line, 40 pixels, although 90 were available.
        EXPECT_EQ(block.width, 40);
        ASSERT_EQ(block.lines.size(), 2u);
        EXPECT_EQ(block.lines[0].x, c.x[0]);
        EXPECT_EQ(block.lines[1].x, c.x[1]);
    }
}

// Each line moves the next one down by its own height times the spacing: 20 * 1.5 = 30 for the
// first, then 40 * 1.5 = 60 for the doubled one, so the third starts at 90. The last line adds its
// bare 20, giving 110.
TEST(TextLayout, LineHeightsFollowSpacingAndTheLargestRun) {
    FixedWidths fonts;
    TextLayoutOptions options;
    options.linePixels = 20;
    options.fontSize = 2;
    options.lineSpacing = 1.5f;
    TextBlock block =
        LayOutText(ParseRichText("ab\n<size=200%>cd</size>\nef", true, false, 2), options, fonts);
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_FLOAT_EQ(block.lines[0].top, 0);
    EXPECT_FLOAT_EQ(block.lines[1].top, 30);
    EXPECT_FLOAT_EQ(block.lines[1].scale, 2);
    EXPECT_FLOAT_EQ(block.lines[2].top, 90);
    EXPECT_FLOAT_EQ(block.height, 110) << "no spacing under the last line";
    // The doubled "cd" is the widest line: 20 pixels at scale 2.
    EXPECT_EQ(block.width, 40);
}

// Five neighbouring letters each differ from the one before in face, style or colour, so none may
// share a run.
TEST(TextLayout, RunsSplitByFaceStyleAndColour) {
    FixedWidths fonts;
    TextLayoutOptions options;
    options.linePixels = 20;
    options.lineHeightPerPoint = 2;
    // Black has no red, so a red of 0 in the first run shows the options' colour and a red of 1 in
    // the last shows the tag's.
    options.color = engine::Color::Black();
    TextBlock block = LayOutText(
        ParseRichText("a\u0628<b>c</b><i>d</i><color=#ff0000>e</color>", true, false, 1), options, fonts);
    ASSERT_EQ(block.lines.size(), 1u);
    const std::vector<TextRun>& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].face, &fonts.latin);
    EXPECT_EQ(runs[1].face, &fonts.arabic);
    EXPECT_EQ(runs[2].face, &fonts.boldLatin);
    EXPECT_FALSE(runs[2].bold) << "a bold face is not emboldened again";
    EXPECT_TRUE(runs[3].italic);
    EXPECT_FLOAT_EQ(runs[4].color.r, 1);
    EXPECT_FLOAT_EQ(runs[0].color.r, 0);
    EXPECT_EQ(runs[0].point, 10) << "20-pixel lines at 2 pixels a point";
}

// The CJK face is not marked bold even when bold is asked for, so the run itself must carry the
// flag for the drawing code to thicken it. This is the counterpart of the bold Latin run above,
// whose face is already bold.
TEST(TextLayout, BoldWithoutABoldFaceIsEmboldened) {
    FixedWidths fonts;
    TextLayoutOptions options;
    TextBlock block = LayOutText(ParseRichText("<b>\u732B</b>", true, false, 1), options, fonts);
    ASSERT_EQ(block.lines.at(0).runs.size(), 1u);
    EXPECT_TRUE(block.lines[0].runs[0].bold);
}

}  // namespace
