// Text as the front end measures it, against HarfBuzz's own shaping of the
// same face: a Devanagari and a Thai word come out as wide as HarfBuzz lays
// them out (conjuncts and marks joined), which drawing each character on its
// own would not be; and a longer text measures wider.
#include <gtest/gtest.h>

#include <hb-ft.h>
#include <hb.h>

#include <cstdlib>
#include <string>

#include "backend/sdl/RichText.h"
#include "backend/sdl/TextMeasure.h"

namespace {

constexpr float kLinePixels = 60;

/// Total advance in pixels of `utf8` shaped by HarfBuzz in `face` at `pointSize` (72 dpi, as SDL_ttf).
int HarfBuzzWidth(const backend::TextMeasure::Face& face, int pointSize, const std::string& utf8,
                  hb_script_t script) {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, face.file.c_str(), face.index, &ftFace) != 0)
        return -1;
    FT_Set_Char_Size(ftFace, 0, pointSize * 64, 0, 0);
    hb_font_t* font = hb_ft_font_create_referenced(ftFace);
    hb_ft_font_set_load_flags(font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long advance = 0;
    for (unsigned i = 0; i < count; ++i)
        advance += positions[i].x_advance;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    FT_Done_FreeType(library);
    return static_cast<int>((advance + 32) / 64);
}

struct Sample {
    const char* name;
    const char* text;
    const char* family;
    hb_script_t script;
};

class ShapedWidth : public testing::TestWithParam<Sample> {};

TEST_P(ShapedWidth, MatchesHarfBuzzAndNotTheLettersOneByOne) {
    const Sample& sample = GetParam();
    backend::TextMeasure measure;
    backend::TextMeasure::Face face = measure.FaceOf(sample.text, sample.family, false);
    ASSERT_FALSE(face.file.empty()) << "no font for " << sample.name;
    int ours = measure.Width(sample.text, sample.family, false, kLinePixels);
    int harfBuzz = HarfBuzzWidth(face, measure.PointSize(kLinePixels), sample.text, sample.script);
    ASSERT_GT(harfBuzz, 0);
    EXPECT_NEAR(ours, harfBuzz, 2) << sample.name << " as HarfBuzz shapes it";

    // Each character measured on its own: the marks stand alone (with their dotted circles).
    int oneByOne = 0;
    for (char32_t c : backend::DecodeUtf8(sample.text))
        oneByOne +=
            measure.Width(backend::EncodeUtf8(std::u32string(1, c)), sample.family, false, kLinePixels);
    EXPECT_GT(std::abs(oneByOne - harfBuzz), 4) << "the sample would not show missing shaping";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ShapedWidth,
    testing::Values(Sample{"Hindi", "हिन्दी", "Noto Sans Devanagari", HB_SCRIPT_DEVANAGARI},
                    Sample{"Thai", "น้ำใจ", "Noto Sans Thai", HB_SCRIPT_THAI}),
    [](const testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

TEST(TextMeasure, LongerTextIsWiderAndNothingIsNothing) {
    backend::TextMeasure measure;
    int play = measure.Width("Spielen", "Noto Sans", true, kLinePixels);
    EXPECT_GT(play, 0);
    EXPECT_GT(measure.Width("Nochmal spielen", "Noto Sans", true, kLinePixels), play);
    EXPECT_GT(measure.Width("Spielen", "Noto Sans", true, 2 * kLinePixels), play);
    EXPECT_EQ(measure.Width("", "Noto Sans", true, kLinePixels), 0);
}

}  // namespace
