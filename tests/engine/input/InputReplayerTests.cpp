// A recorded session replays to the same result: the same taps on the same
// frames, and the same random numbers drawn for them. The file is outside input:
// it is read a line at a time, and every number in a line is checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backend/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/InputReplayer.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Counts taps and draws a random number per tap: a replay must match both.
struct TapLog : Component {
    // Holds "frame:x:random" for a press and "esc@frame" for the key, in the order they happened,
    // so one comparison covers timing, position and random draws.
    std::vector<std::string> entries;
    void Update() override {
        for (auto& t : Input::Touches())
            if (t.phase == TouchPhase::Began)
                entries.push_back(std::to_string(Time::FrameCount()) + ":" +
                                  std::to_string(int(t.position.x)) + ":" +
                                  std::to_string(Random::Range(0, 1000)));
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

// Both runs share the seed, the scene and the 40 frames; only the source of input differs. With
// act set, the loop makes six presses, five releases and one Escape, so the press on pass 38 is
// still held at the end.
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
    return engine.ActiveScene().FindAny("Log")->GetComponent<TapLog>()->entries;
}
}  // namespace

TEST(InputReplay, ARecordedSessionReplaysExactly) {
    auto file =
        std::filesystem::temp_directory_path() / ("faceoff-replay-" + std::to_string(::getpid()) + ".jsonl");
    auto live = RunSession(file.string(), "", true);
    ASSERT_GE(live.size(), 5u);
    // No live input goes in here, so whatever this list holds came from the file. The recording
    // engine was destroyed when its call returned, before this read.
    auto replayed = RunSession("", file.string(), false);
    EXPECT_EQ(replayed, live);
    std::filesystem::remove(file);
}

namespace {
// The tag keeps tests of one process apart and the process id keeps runs apart. Only a path is
// made; the caller writes and removes the file.
std::filesystem::path ReplayFile(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("faceoff-replay-" + tag + "-" + std::to_string(::getpid()) + ".jsonl");
}

// Plays `path` for `frames` frames with nothing live; returns the frames the replay drove.
std::size_t Play(const std::string& path, int frames) {
    backend::HeadlessBackend backend;
    EngineConfig config;
    // No scene is loaded, since only the replayer's own count is wanted.
    config.replayPath = path;
    Engine engine(backend, config);
    for (int f = 0; f < frames; ++f)
        engine.Frame();
    return engine.Replayer().FrameCount();
}

// A valid line without its line break, which the writers add. Tests repeat it with the same frame
// number, and each copy played counts as a frame.
constexpr char kFrame[] = R"({"frame":1,"dt":0.016,"events":[{"type":"PointerDown","x":10,"y":20}]})";
}  // namespace

TEST(InputReplay, EveryRecordedNumberIsCheckedBeforeTheFrameIsUsed) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Numbers fail when their target can't hold them: 1e300 is finite as a double but too large
    // for a float, and 18446744073709551615 is above the signed 64-bit maximum. Each error is
    // matched by part of its text.
    const Case bad[] = {
        {R"({"dt":0.016,"events":[{"type":"FingerDown","id":1e300}]})", "'id' is not a whole number"},
        {R"({"dt":0.016,"events":[{"type":"FingerDown","id":1.5}]})", "'id' is not a whole number"},
        {R"({"dt":0.016,"events":[{"type":"FingerDown","id":18446744073709551615}]})", "'id' is not a whole"},
        {R"({"dt":0.016,"events":[{"type":"PointerDown","x":1e300}]})", "'x' is not a finite number"},
        {R"({"dt":0.016,"events":[{"type":"PointerDown","y":"up"}]})", "'y' is not a finite number"},
        {R"({"dt":0.016,"events":[{"type":"KeyDown","key":7}]})", "'key' is not a key name"},
        {R"({"dt":0.016,"events":[{"type":"Shake"}]})", "unknown event type"},
        {R"({"dt":0.016,"events":[5]})", "an event has no type"},
        {R"({"dt":-1,"events":[]})", "the time step is not between 0 and 3600"},
        {R"({"dt":1e300,"events":[]})", "the time step is not between 0 and 3600"},
        {R"({"dt":0.016})", "no time step and events"},
        {R"({"dt":0.016,"events":[[[[[[[[[[]]]]]]]]]]})", "nested deeper than 8 levels"},
        {"not json", "parse error"},
    };
    for (const Case& c : bad) {
        // Marker values: a rejected line must leave the caller's time step and events as they
        // were, so a half-read frame is never passed on.
        double dt = 0.5;
        std::vector<InputEvent> events(1);
        std::string error;
        EXPECT_FALSE(InputReplayer::ParseFrame(c.line, dt, events, error)) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
        EXPECT_EQ(dt, 0.5);
        EXPECT_EQ(events.size(), 1u);
    }
    double dt = 0;
    std::vector<InputEvent> events;
    std::string error;
    // Extreme but valid: the largest signed 64-bit id, which a detour through a double would
    // round, and 2e38, which still fits a float. The line has no frame number, so that field isn't
    // required.
    ASSERT_TRUE(InputReplayer::ParseFrame(
        R"({"dt":0.5,"events":[{"type":"FingerMove","id":9223372036854775807,"x":-3.5,"y":2e38},{"type":"KeyUp","key":"Escape"}]})",
        dt, events, error))
        << error;
    EXPECT_EQ(dt, 0.5);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, 9223372036854775807LL);
    EXPECT_FLOAT_EQ(events[0].y, 2e38f);
    EXPECT_EQ(events[1].key, KeyCode::Escape);
}

TEST(InputReplay, AFileIsReadALineAtATimeAndAnOverlongLineEndsTheReplay) {
    auto file = ReplayFile("long");
    {
        // The block closes the stream, so the file is complete before it is played.
        std::ofstream out(file);
        out << kFrame << "\n\n"
            << kFrame << "\n"
            << std::string(InputReplayer::kMaxLineBytes + 1, ' ') << "\n"
            << kFrame << "\n";
    }
    LogCapture logs;
    EXPECT_EQ(Play(file.string(), 10), 2u);
    EXPECT_EQ(logs.Count("line 4 is longer than 1048576 bytes; replay stops there"), 1);
    std::filesystem::remove(file);
}

TEST(InputReplay, AnEndlessFileCostsOneLineOfMemory) {
    LogCapture logs;
    // The device gives zero bytes without end and no line break, so the reader has to give up at
    // the length limit instead of looking for the end of the line. Three frames run, yet the
    // message comes once.
    EXPECT_EQ(Play("/dev/zero", 3), 0u);
    EXPECT_EQ(logs.Count("line 1 is longer than"), 1);
}

TEST(InputReplay, ALongReplayPlaysEveryFrameAndThenHandsBackToLiveInput) {
    auto file = ReplayFile("many");
    {
        std::ofstream out(file);
        for (int i = 0; i < 5000; ++i)
            out << kFrame << "\n";
    }
    LogCapture logs;
    // The last five frames find nothing left to replay: the count stays at 5000 and the end is
    // logged once.
    EXPECT_EQ(Play(file.string(), 5005), 5000u);
    EXPECT_EQ(logs.Count("Replay finished after 5000 frames; live input resumes"), 1);
    std::filesystem::remove(file);
}
