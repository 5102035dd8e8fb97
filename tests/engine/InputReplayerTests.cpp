// A recorded session replays to the same result: the same taps on the same
// frames, and the same random numbers drawn for them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "backend/headless/HeadlessDriver.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"

using namespace engine;

namespace {
// Counts taps and draws a random number per tap: a replay must match both.
struct TapLog : Component {
    // A press adds "frame:x:random", so a replay that is a frame late, a pixel off or one draw out
    // of step gives a different list.
    std::vector<std::string> entries;
    void Update() override {
        for (auto& t : Input::Touches())
            if (t.phase == TouchPhase::Began)
                entries.push_back(std::to_string(Time::FrameCount()) + ":" +
                                  std::to_string(int(t.position.x)) + ":" +
                                  std::to_string(Random::Range(0, 1000)));
        // The key draws no random number, so it doesn't shift the numbers of later taps.
        if (Input::GetKeyDown(KeyCode::Escape))
            entries.push_back("esc@" + std::to_string(Time::FrameCount()));
    }
};

void Tapping(Engine& e) {
    e.RegisterScene("Taps", 0, [](Scene& s) {
        auto cam = s.CreateObject("Camera");
        cam->GetTransform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        s.CreateObject("Log")->AddComponent<TapLog>();
    });
}

// Runs 40 frames with the same seed each time. With act set, presses go in on passes 3, 10, 17,
// 24, 31 and 38, releases on 5, 12, 19, 26 and 33, and Escape on 20. Without it the loop adds no
// input of its own.
std::vector<std::string> RunSession(const std::string& record, const std::string& replay, bool act) {
    backend::DriverOptions o;
    o.seed = 77;
    o.registerScenes = Tapping;
    backend::HeadlessBackend backend;
    EngineConfig config;
    config.seed = 77;
    config.recordPath = record;
    config.replayPath = replay;
    Engine engine(backend, config);
    Tapping(engine);
    engine.LoadNow("Taps");
    for (int f = 0; f < 40; ++f) {
        if (act && f % 7 == 3)
            backend.Push({InputEventType::PointerDown, 0, float(f * 10), 100});
        if (act && f % 7 == 5)
            backend.Push({InputEventType::PointerUp, 0, float(f * 10), 100});
        if (act && f == 20)
            backend.Push({InputEventType::KeyDown, 0, 0, 0, KeyCode::Escape});
        engine.Frame();
    }
    // The entries are copied into the result before the engine and its scene are destroyed.
    return engine.ActiveScene().FindAny("Log")->GetComponent<TapLog>()->entries;
}
}  // namespace

TEST(InputReplay, ARecordedSessionReplaysExactly) {
    auto file =
        std::filesystem::temp_directory_path() / ("faceoff-replay-" + std::to_string(::getpid()) + ".jsonl");
    auto live = RunSession(file.string(), "", true);
    // Two empty lists would be equal too, so the live run must first show that taps arrived.
    ASSERT_GE(live.size(), 5u);
    auto replayed = RunSession("", file.string(), false);
    EXPECT_EQ(replayed, live);
    std::filesystem::remove(file);
}
