// Rich text tags split a label into styled spans; broken tags stay as text.
#include "backend/sdl/RichText.h"

#include <gtest/gtest.h>

#include "backend/sdl/TextRenderer.h"

using namespace backend;

// Tests how a label's UTF-8 text becomes styled spans, along with the UTF-8 conversion and the
// rounding of text sizes. Spans come out in text order, and tags nest: a span carries the styles
// of the tags open around it. Text that does not form a usable tag is kept as it was typed.
TEST(RichText, TagsMakeStyledSpans) {
    auto spans = ParseRichText("a<b>b<color=#ff0000>c</color></b><size=150%>d</size><size=1>e</size><i>f</i>",
                               true, false, 0.5f);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, U"a");
    EXPECT_FALSE(spans[0].bold);
    EXPECT_EQ(spans[1].text, U"b");
    EXPECT_TRUE(spans[1].bold);
    EXPECT_FALSE(spans[1].color.has_value());
    EXPECT_EQ(spans[2].text, U"c");
    // The colour tag sits inside the bold one, so c has both; d comes after the closing tags and
    // has neither weight nor colour from them.
    EXPECT_TRUE(spans[2].bold);
    ASSERT_TRUE(spans[2].color.has_value());
    EXPECT_EQ(*spans[2].color, engine::Color::Hex(0xff0000));
    EXPECT_EQ(spans[3].text, U"d");
    EXPECT_FALSE(spans[3].bold);
    EXPECT_FLOAT_EQ(spans[3].sizeScale, 1.5f);
    EXPECT_FLOAT_EQ(spans[4].sizeScale, 2.0f) << "size in label units, relative to its font size of 0.5";
    EXPECT_TRUE(spans[5].italic);
}

TEST(RichText, PlainAndBrokenTagsStayText) {
    struct Case {
        const char* text;
        bool rich;
        const char32_t* expected;
    } cases[] = {
        {"<b>x</b>", false, U"<b>x</b>"},
        {"1 < 2 > 0", true, U"1 < 2 > 0"},
        {"<color=red>x", true, U"<color=red>x"},
        {"<size=-3>x", true, U"<size=-3>x"},
        {"a <b", true, U"a <b"},
        {"</b>x", true, U"x"},
    };
    // The spans are joined before comparing, so these cases check which characters survive and not
    // how they are split. A closing tag with no opening one is dropped, as in the last case.
    for (const Case& c : cases) {
        std::u32string all;
        for (auto& s : ParseRichText(c.text, c.rich, false, 1))
            all += s.text;
        EXPECT_EQ(all, c.expected) << c.text;
    }
}

TEST(RichText, Utf8RoundTripsAndBadBytesBecomeReplacement) {
    std::string mixed = "Zdravo Здраво Γειά مرحبا สวัสดี こんにちは 안녕 नमस्ते 🎉";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(mixed)), mixed);
    // The literal is split because a b straight after \xff would be read as another hex digit.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    // A three-byte sequence cut after two bytes gives one replacement character for each byte. In
    // the next case the bracket after the lone lead byte is kept.
    EXPECT_EQ(DecodeUtf8("\xe2\x82"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xc3("), U"\uFFFD(");
}

TEST(TextSizes, StepsCoverTheSizeAndGrowSlowly) {
    int previous = 0;
    // For a size of 100 the step must lie between 100 and 111, and it may not shrink as the size
    // grows.
    for (float v = 4; v < 600; v *= 1.03f) {
        int s = SizeStep(v);
        EXPECT_GE(s, v);
        EXPECT_LE(s, v * 1.1f + 1);
        EXPECT_GE(s, previous);
        previous = s;
    }
}
