// A picture of loaded game texts in four scripts (Arabic shaped into visual
// order, Japanese, Russian, Greek) drawn by the SDL front end, for a person to
// look at. It runs on the display the window tests use, a private Xvfb server
// when none is set.
// The picture goes to $FACEOFF_LOC_SCREENSHOT, or /tmp/loc-scripts.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/XvfbEnvironment.h"

using namespace localization;

namespace {

struct Sample {
    const char* language;
    const char* caption;
    const char* font;
    bool shape;
};

void BuildSamples(engine::Scene& s) {
    auto* cam = s.CreateObject("Main Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    auto* back = s.CreateObject("Background")->AddComponent<engine::SpriteRenderer>();
    back->shape = engine::SpriteShape::Rectangle;
    back->size = {40, 40};
    back->color = engine::Color(0.98f, 0.95f, 0.86f, 1);
    back->sorting.sortingLayer = -1;

    const Sample samples[] = {{kArabic, "Arapski", kFontArabic, true},
                              {kJapanese, "Japanski", kFontCjkJapanese, false},
                              {kRussian, "Ruski", kFontWideLatin, false},
                              {kGreek, "Grcki", kFontWideLatin, false}};
    float y = 8.6f;
    for (const Sample& sample : samples) {
        auto table = TextTable::LoadGame(sample.language);
        auto* caption = s.CreateObject(std::string("Caption") + sample.caption);
        caption->GetTransform().SetLocalPosition({0, y, 0});
        auto* captionLabel = caption->AddComponent<engine::TextLabel>();
        captionLabel->text = sample.caption;
        captionLabel->fontSize = 0.55f;
        captionLabel->color = engine::Color(0.45f, 0.35f, 0.25f, 1);
        for (int line = 0; line < 2; ++line) {
            // Arabic shows its digits (entry 21) and a long line with vowel marks (entry 6).
            int entry = sample.shape ? (line == 0 ? 21 : 6) : (line == 0 ? 1 : 21);
            std::string text = table ? table->Entry(entry) : "";
            // The first Arabic line is broken by the game's own space wrap, the
            // second by the label, which fills right-to-left lines from the start.
            if (sample.shape)
                text = ShapeArabic(line == 0 ? SpaceWrap(text) : text);
            auto* object = s.CreateObject(std::string(sample.caption) + std::to_string(line));
            object->GetTransform().SetLocalPosition({0, y - 0.7f - line * (sample.shape ? 2.7f : 1.0f), 0});
            auto* label = object->AddComponent<engine::TextLabel>();
            label->text = text;
            label->font = sample.font;
            label->fontSize = 0.7f;
            label->verticalAlign = engine::TextVerticalAlign::Top;
            label->maxWidth = sample.shape && line == 0 ? 0 : 9.8f;
            label->rightToLeft = sample.shape;
            label->color = engine::Color(0.15f, 0.2f, 0.45f, 1);
        }
        y -= sample.shape ? 5.6f : 4.2f;
    }
}

}  // namespace

TEST(ScriptSamples, Screenshot) {
    std::string error;
    auto backend = backend::CreateSdlBackend({.width = 540, .height = 960}, error);
    ASSERT_TRUE(backend) << "no display: " << error;
    engine::Engine engine(*backend);
    engine.RegisterScene("ScriptSamples", 0, BuildSamples);
    ASSERT_TRUE(engine.LoadNow("ScriptSamples"));
    for (int i = 0; i < 5; ++i)
        engine.Step(1.0 / 60.0);
    const char* env = std::getenv("FACEOFF_LOC_SCREENSHOT");
    std::string path = env && *env ? env : "/tmp/loc-scripts.png";
    ASSERT_TRUE(engine::Screen::CaptureScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}
