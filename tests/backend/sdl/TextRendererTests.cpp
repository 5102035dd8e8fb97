// Spaces in a label's text: the ones a paragraph starts with are drawn (they
// leave room in front of a text, as a result message does for its icon);
// the ones a wrap leaves at the edge of a line are not.
#include "backend/sdl/TextRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

using namespace backend;

namespace {

class Texts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        textures = std::make_unique<TextureCalls>(renderer);
        texts = std::make_unique<TextRenderer>(*textures);
    }
    void TearDown() override {
        texts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    int Width(const std::string& text, float maxWidth = 0) {
        engine::TextLabel label;
        label.text = text;
        label.fontSize = 1;
        label.maxWidth = maxWidth;
        label.align = engine::TextAlign::Left;
        const TextImage* image = texts->Render(label, engine::Color::Black(), 40);
        return image ? image->width : 0;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCalls> textures;
    std::unique_ptr<TextRenderer> texts;
};

}  // namespace

TEST_F(Texts, LeadingSpacesOfAParagraphAreKeptAndWrapSpacesDropped) {
    int word = Width("wins!");
    ASSERT_GT(word, 0);
    EXPECT_GT(Width("          wins!"), word + 40) << "ten leading spaces";
    EXPECT_EQ(Width("wins!   "), word) << "trailing spaces";
    // Wrapped into lines one word wide: the space at the wrap starts no line.
    EXPECT_EQ(Width("wins! wins!", 3.0f), word);
}

// Japanese wraps between any two characters, but a full stop or a closing
// bracket never starts a line and an opening bracket never ends one: the wrap
// moves the character beside them to the next line instead.
TEST_F(Texts, JapaneseMarksStayWithTheirNeighbour) {
    int three = Width("あああ");
    ASSERT_GT(three, 0);
    float threeWide = (three + three / 6.0f) / 40.0f;
    ASSERT_EQ(Width("あああ", threeWide), three) << "three kana fit on one line";
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c : {Case{"あああ。", "a full stop takes the last kana along"},
                          Case{"あああ」", "a closing bracket takes the last kana along"},
                          Case{"ああ「あ", "an opening bracket goes with the kana after it"}}) {
        EXPECT_LT(Width(c.text, threeWide), three) << c.why;
    }
}

// The same words at the same pixel size share one texture, even when one label
// measures in world units and the other in canvas pixels (the loader's title
// and the menu's): each is drawn at its own scale, never at the first one's.
TEST_F(Texts, LabelsOfDifferentUnitsSharingATextureKeepTheirOwnScale) {
    engine::TextLabel world;
    world.text = "Face-Off";
    world.fontSize = 1.7f;
    engine::TextLabel canvas = world;
    canvas.fontSize = 180;
    const TextImage* first = texts->Render(world, engine::Color::White(), 97);
    ASSERT_NE(first, nullptr);
    float worldWidth = static_cast<float>(first->width) / first->pixelsPerUnit;
    EXPECT_NEAR(first->pixelsPerUnit, static_cast<float>(SizeStep(97)) / 1.7f, 0.01f);
    const TextImage* second = texts->Render(canvas, engine::Color::White(), 97);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(texts->CachedCount(), 1) << "one texture for both";
    EXPECT_NEAR(second->pixelsPerUnit, static_cast<float>(SizeStep(97)) / 180.0f, 0.001f);
    // In its own units the canvas label is as much wider as its font is larger.
    EXPECT_NEAR(static_cast<float>(second->width) / second->pixelsPerUnit, worldWidth * 180 / 1.7f, 1.0f);
    EXPECT_NEAR(texts->Render(world, engine::Color::White(), 97)->pixelsPerUnit,
                static_cast<float>(SizeStep(97)) / 1.7f, 0.01f);
}
