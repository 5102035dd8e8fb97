// Every script the game is translated into gets a face that really has its
// glyphs, and a mixed text picks a face per character.
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

using namespace backend;

namespace {

class Fonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        library.reset();
        TTF_Quit();
    }
    std::unique_ptr<FontLibrary> library = std::make_unique<FontLibrary>();
};

}  // namespace

TEST_F(Fonts, EachScriptHasAFaceWithItsGlyphs) {
    struct Case {
        const char* script;
        char32_t cp;
    } cases[] = {
        {"Latin", U'A'},         {"Serbian Latin", U'Đ'}, {"Cyrillic", U'Ж'},  {"Greek", U'Ω'},
        {"Arabic form", 0xFEB3}, {"Arabic", 0x0628},      {"Thai", 0x0E01},    {"Devanagari", 0x0915},
        {"Hiragana", 0x3042},    {"Hangul", 0xD55C},      {"Chinese", 0x4E2D}, {"digits", U'7'},
    };
    for (const Case& c : cases) {
        const FontFace* face = library->FaceFor(c.cp, false, "");
        ASSERT_NE(face, nullptr) << c.script;
        TTF_Font* font = library->Open(face, 24, TTF_STYLE_NORMAL, 0);
        ASSERT_NE(font, nullptr) << c.script << " " << face->file;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.cp)) << c.script << " drawn with " << face->family;
    }
}

TEST_F(Fonts, BoldAndHintedFamiliesFallBackWhenTheyLackAGlyph) {
    const FontFace* latin = library->FaceFor(U'a', true, "DejaVu Sans");
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->family, "DejaVu Sans") << "the hint is used when it has the glyph";
    const FontFace* kana = library->FaceFor(0x3042, true, "DejaVu Sans");
    ASSERT_NE(kana, nullptr);
    EXPECT_NE(kana->family, "DejaVu Sans") << "DejaVu has no kana";
    const FontFace* unknown = library->FaceFor(U'a', false, "No Such Family 123");
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(unknown->family, "No Such Family 123");
    EXPECT_GT(library->LineHeightPerPoint(), 0.9f);
}
