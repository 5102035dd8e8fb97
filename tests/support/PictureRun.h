// What the picture tests share: they run only when an environment variable
// names a folder for the pictures, open an SDL window of each phone, tablet
// and landscape shape in turn (or only the one another variable names, for a
// display that opens few windows), step the engine a frame at a time and save
// what it drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"

namespace support {

struct PictureShape {
    int w, h;
};

/// The shapes a screen is looked at in: 9:16, 9:20, 9:21 phones, a 3:4 tablet, 16:9 and 20:9 landscape.
inline const std::vector<PictureShape>& PictureShapes() {
    static const std::vector<PictureShape> shapes = {{540, 960},  {540, 1200}, {540, 1260},
                                                     {768, 1024}, {1280, 720}, {2400, 1080}};
    return shapes;
}

inline void StepFrames(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i)
        e.Step(1.0 / 60.0);
}

/// Saves the frame as `prefix`-`state`.png.
inline void SavePicture(const std::string& prefix, const std::string& state) {
    EXPECT_TRUE(engine::Screen::CaptureScreenshot(prefix + "-" + state + ".png")) << state;
}

/// Runs `take` on an engine of every wanted shape in each language, handing it the pictures'
/// path prefix; "" when it ran, otherwise why it could not (no folder asked for, no display).
inline std::string TakePictures(const std::string& what, const std::vector<std::string>& languages,
                                const std::function<void(engine::Engine&, const std::string&)>& take) {
    std::string upper;
    for (char c : what)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* folder = std::getenv(("FACEOFF_" + upper + "_SCREENSHOTS").c_str());
    const char* only = std::getenv(("FACEOFF_" + upper + "_SHAPE").c_str());
    if (!folder || !*folder)
        return "set FACEOFF_" + upper + "_SCREENSHOTS to a folder to take the pictures";
    std::filesystem::create_directories(folder);
    for (const std::string& language : languages) {
        for (const PictureShape& s : PictureShapes()) {
            std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
            if (only && size != only)
                continue;
            std::string error;
            auto backend = backend::CreateSdlBackend({.width = s.w, .height = s.h}, error);
            if (!backend)
                return "no display: " + error;
            engine::Engine e(*backend, {.seed = 7});
            e.Prefs().SetString("jezik", language);
            take(e, std::string(folder) + "/" + what + "-" + size + "-" + language);
            if (::testing::Test::HasFatalFailure())
                return "";
        }
    }
    return "";
}

}  // namespace support
