// The driver every scene test stands on: exact time in whole frames of its
// step, a data folder of its own that goes with it (and a given one that
// stays), acting on a name that is not there refused with a log line, and
// StepUntil stopping at its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

// The camera is the scene's one object: enough to load and step, and a name that does exist when a
// test needs one beside a missing one.
void BuildCameraOnly(engine::Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
}

// The options come by value, so a step or folder the caller chose is kept and only the scene
// registration is replaced.
backend::DriverOptions WithScene(backend::DriverOptions o = {}) {
    o.registerScenes = [](engine::Engine& e) { e.RegisterScene("Empty", 0, BuildCameraOnly); };
    return o;
}

TEST(HeadlessDriver, AdvanceRunsTheWholeFramesOfItsStep) {
    struct Case {
        double step;
        float seconds;
        long frames;
    };
    // Frames are seconds divided by the step: 0.5 s at 1/30 is 15. In the last case 0.005 s is
    // only 0.3 of a step, so no frame runs.
    const Case cases[] = {
        {1.0 / 60, 1.0f, 60}, {1.0 / 60, 0.1f, 6}, {1.0 / 30, 0.5f, 15}, {1.0 / 60, 0.005f, 0}};
    for (const Case& c : cases) {
        backend::DriverOptions o;
        o.step = c.step;
        backend::HeadlessDriver d(WithScene(o));
        ASSERT_TRUE(d.LoadScene("Empty"));
        // Read after the load and compared as a difference, so frames counted earlier do not
        // matter.
        const long before = engine::Time::FrameCount();
        d.Advance(c.seconds);
        EXPECT_EQ(engine::Time::FrameCount() - before, c.frames) << c.seconds << " s at " << c.step;
    }
}

TEST(HeadlessDriver, ItsOwnDataFolderGoesWithItAGivenOneStays) {
    std::string own;
    {
        // The inner block ends the driver's life before the folder is looked for, and the path is
        // copied out because the driver is gone by then.
        backend::HeadlessDriver d;
        own = d.DataDir();
        ASSERT_TRUE(std::filesystem::is_directory(own));
        // A file inside makes the clean-up prove that it removes a folder with contents, not just
        // an empty one.
        std::ofstream(std::filesystem::path(own) / "prefs.json") << "{}";
    }
    EXPECT_FALSE(std::filesystem::exists(own));

    auto given = std::filesystem::temp_directory_path() /
                 ("faceoff-given-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The test makes this folder itself, so it also has to remove it at the end.
    std::filesystem::create_directories(given);
    {
        backend::DriverOptions o;
        o.dataDir = given.string();
        backend::HeadlessDriver d(o);
        EXPECT_EQ(d.DataDir(), given.string());
    }
    EXPECT_TRUE(std::filesystem::is_directory(given));
    std::filesystem::remove_all(given);
}

TEST(HeadlessDriver, ActingOnAMissingNameIsRefusedWithALogLine) {
    backend::HeadlessDriver d(WithScene());
    ASSERT_TRUE(d.LoadScene("Empty"));
    EXPECT_FALSE(d.Tap("Nowhere"));
    // Here the start of the drag exists and only its end is missing, which must be refused as
    // well.
    EXPECT_FALSE(d.Drag("Camera", "Nowhere"));
    EXPECT_FALSE(d.ScreenPointOf("Nowhere").has_value());
    EXPECT_TRUE(d.Logs().Contains("HeadlessDriver: no object 'Nowhere' (or no camera) to act on"));
    // Questions about a missing name get a plain answer, false or an empty label, so a test can
    // ask without checking first.
    EXPECT_FALSE(d.IsShown("Nowhere"));
    EXPECT_EQ(d.Label("Nowhere"), "");
}

TEST(HeadlessDriver, StepUntilStopsAtItsLimit) {
    backend::HeadlessDriver d(WithScene());
    ASSERT_TRUE(d.LoadScene("Empty"));
    const long start = engine::Time::FrameCount();
    // The condition never holds, so the limit decides: 0.5 s at the default step is 30 frames.
    EXPECT_FALSE(d.StepUntil([] { return false; }, 0.5f));
    EXPECT_EQ(engine::Time::FrameCount() - start, 30);
    // Counting goes on from the same start, so this needs 10 more frames of the 60 the limit
    // allows. Ending at exactly 40 shows that the condition is looked at after every frame.
    EXPECT_TRUE(d.StepUntil([&] { return engine::Time::FrameCount() - start >= 40; }, 1.0f));
    EXPECT_EQ(engine::Time::FrameCount() - start, 40);
}

TEST(HeadlessBackend, WritesNoScreenshotAndSaysSo) {
    backend::HeadlessDriver d(WithScene());
    // The path lies in the driver's own data folder, which exists, so a missing folder cannot be
    // why no file appears.
    const auto path = std::filesystem::path(d.DataDir()) / "shot.png";
    EXPECT_FALSE(d.Backend().CaptureScreenshot(path.string(), 1));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(d.Logs().Contains("Headless mode draws nothing; no screenshot written to"));
}

}  // namespace
