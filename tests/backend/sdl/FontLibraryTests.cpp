// Every script the game is translated into gets a face that really has its
// glyphs, and a mixed text picks a face per character.
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace backend;

namespace {

// Checks how a font library picks a face for a character, opens it at a size and measures text
// with it. The tests go from FaceFor to Open and then ask the opened font for a glyph or a width,
// and a null from either call fails the test. The library is built with the fixture, before
// TTF_Init runs, and is destroyed before TTF_Quit, because SDL_ttf must still be running when its
// fonts are closed.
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
        OpenedFont* font = library->Open(face, 24, TTF_STYLE_NORMAL, 0);
        ASSERT_NE(font, nullptr) << c.script << " " << face->file;
        EXPECT_TRUE(font->Provides(c.cp)) << c.script << " drawn with " << face->family;
    }
}

TEST_F(Fonts, BoldAndHintedFamiliesFallBackWhenTheyLackAGlyph) {
    const FontFace* latin = library->FaceFor(U'a', true, "DejaVu Sans");
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->family, "DejaVu Sans") << "the hint is used when it has the glyph";
    // The hint is a preference, not a demand: U+3042 is hiragana, so the search has to move on to
    // another family rather than return null.
    const FontFace* kana = library->FaceFor(0x3042, true, "DejaVu Sans");
    ASSERT_NE(kana, nullptr);
    EXPECT_NE(kana->family, "DejaVu Sans") << "DejaVu has no kana";
    const FontFace* unknown = library->FaceFor(U'a', false, "No Such Family 123");
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(unknown->family, "No Such Family 123");
    EXPECT_GT(library->LineHeightPerPoint(), 0.9f);
}

TEST_F(Fonts, EachSizeOpensOnceAndIsSharedByEveryThread) {
    const FontFace* face = library->FaceFor(U'A', false, "");
    ASSERT_NE(face, nullptr);
    constexpr int kThreads = 8;
    // Every thread writes its own slot of seen and widths, so the arrays need no lock; they are
    // read after the joins.
    OpenedFont* seen[kThreads] = {};
    int widths[kThreads] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            seen[i] = library->Open(face, 24, TTF_STYLE_NORMAL, 0);
            // A failed Open is recorded as -1 instead of being dereferenced on the worker thread.
            widths[i] = seen[i] ? seen[i]->Width(U"Face-Off Math") : -1;
        });
    for (auto& t : threads)
        t.join();
    ASSERT_NE(seen[0], nullptr);
    for (int i = 1; i < kThreads; ++i) {
        // Equal pointers mean the eight calls shared one opened font. As seen[0] is known not to
        // be null, this also rules out a null in the other slots.
        EXPECT_EQ(seen[i], seen[0]) << "thread " << i;
        EXPECT_EQ(widths[i], widths[0]) << "thread " << i;
    }
    OpenedFont* larger = library->Open(face, 48, TTF_STYLE_NORMAL, 0);
    ASSERT_NE(larger, nullptr);
    EXPECT_NE(larger, seen[0]);
    EXPECT_GT(larger->Width(U"Face-Off Math"), widths[0]);
}
