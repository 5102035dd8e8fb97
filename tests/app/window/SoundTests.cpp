// Sound that really reaches an audio device. SDL's disk driver stands for the
// sound card: it writes every mixed sample to a file, at the pace a card would
// take them, so the test runs on a machine with no sound hardware (CI). The
// test taps as a player would and reads the samples back: with no music
// playing, the tenth of a second before a button's click, a right answer and
// the win is silent and the tenth after it holds sound; with the sound switch
// off the whole file is zeros. The device keeps real time, so the test waits
// for it to have written a stretch before reading it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneList.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "game/duel/ManagerFruit.h"
#include "game/menu/MainSceneNames.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "game/shared/Sounds.h"

namespace {

namespace fs = std::filesystem;

// The mixer's device: 44100 frames a second of two 16-bit samples.
constexpr long kRate = 44100;
constexpr long kBytesPerFrame = 4;
constexpr long kTenth = kRate / 10;

class DiskSound : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("faceoff-sound-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "device.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        engine.reset();
        window.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// A fresh game on a window with the sound switch as given, at the menu.
    void StartGame(bool soundOn) {
        std::string error;
        window = backend::CreateSdlBackend({.width = 540, .height = 960}, error);
        ASSERT_NE(window, nullptr) << error;
        auto data = folder / (soundOn ? "data-on" : "data-off");
        fs::create_directories(data);
        engine = std::make_unique<engine::Engine>(*window, engine::EngineConfig{.dataDir = data.string()});
        app::RegisterScenes(*engine);
        engine->Prefs().SetInt(shared::PrefKeys::kSound, soundOn ? 1 : 0);
        // The first Play of a new player goes through the tutorial; this one has seen it.
        engine->Prefs().SetString(shared::PrefKeys::kTutorial, "a");
        ASSERT_TRUE(engine->LoadNow(shared::Scenes::kMainScene));
        // The window opens the device once its first frame is on screen, as the second begins.
        engine->Run(3);
        ASSERT_TRUE(WaitForFrames(kTenth * 3)) << "the disk device wrote nothing";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step(1.0 / 60.0);
    }

    /// Frames the device has written so far (it writes ahead of the file by at most a buffer).
    long Written() {
        std::error_code ec;
        auto bytes = fs::file_size(file, ec);
        return ec ? 0 : static_cast<long>(bytes) / kBytesPerFrame;
    }

    /// Waits for the device, which keeps real time, to have written `frames` frames; at most 20 s.
    bool WaitForFrames(long frames) {
        for (int i = 0; i < 20000 && Written() < frames; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Written() >= frames;
    }

    /// Pushes a press or a release of the left button over `name`, as SDL reports a mouse.
    void Mouse(const std::string& name, bool down) {
        engine::GameObject* object = engine->ActiveScene().FindAny(name);
        ASSERT_NE(object, nullptr) << name;
        engine::Vector3 world = object->GetTransform().Position();
        if (auto* collider = object->GetComponent<engine::Collider>())
            world = object->GetTransform().World().MultiplyPoint(collider->center);
        engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = 960 - static_cast<int>(at.y);
        SDL_PushEvent(&e);
    }

    /// Runs frames one at a time until `clip` is played; the frame written when that frame began.
    long FramesUntilPlayed(const std::string& clip, int maxFrames) {
        std::size_t played = engine->SoundsPlayed().size();
        for (int i = 0; i < maxFrames; ++i) {
            long before = Written();
            engine->Step(1.0 / 60.0);
            const auto& sounds = engine->SoundsPlayed();
            for (std::size_t k = played; k < sounds.size(); ++k)
                if (sounds[k] == clip)
                    return before;
            played = sounds.size();
        }
        ADD_FAILURE() << clip << " was not played";
        return -1;
    }

    /// The samples of frames [from, to), both channels, once the device has written them.
    std::vector<std::int16_t> Samples(long from, long to) {
        EXPECT_TRUE(WaitForFrames(to));
        std::vector<std::int16_t> samples(static_cast<std::size_t>((to - from) * 2));
        std::ifstream in(file, std::ios::binary);
        in.seekg(from * kBytesPerFrame);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        samples.resize(static_cast<std::size_t>(in.gcount() / 2));
        return samples;
    }

    static int Loudest(const std::vector<std::int16_t>& samples) {
        int loudest = 0;
        for (std::int16_t s : samples)
            loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        return loudest;
    }

    /// The tenth of a second before `at` is silent and the tenth after it is heard.
    void ExpectHeardAt(long at, const char* what) {
        ASSERT_GE(at, kTenth) << what;
        EXPECT_EQ(Loudest(Samples(at - kTenth, at)), 0) << what << ": the tenth of a second before";
        EXPECT_GT(Loudest(Samples(at, at + kTenth)), 1000) << what << ": the tenth of a second after";
    }

    /// Lets the device play on without the game moving, until the last `frames` it wrote are silent.
    void WaitForSilence(long frames) {
        for (int i = 0; i < 200; ++i) {
            long now = Written();
            if (now > frames && Loudest(Samples(now - frames, now)) == 0)
                return;
            WaitForFrames(now + kTenth);
        }
        ADD_FAILURE() << "the sound never stopped";
    }

    duel::ManagerFruit& Duel() {
        return *engine->ActiveScene().FindAny("ManagerFruit")->GetComponent<duel::ManagerFruit>();
    }

    /// Presses the right answer of the bottom player's panel.
    void PressRightAnswer() { Mouse("DugmeRez" + std::to_string(Duel().pozGenerisanogResenja), true); }
    void ReleaseRightAnswer() { Mouse("DugmeRez" + std::to_string(Duel().pozGenerisanogResenja), false); }

    /// Plays a duel from the menu as a player would, up to the win, noting where each sound began.
    void PlayToTheWin(long& click, long& answer, long& win) {
        Mouse(menu::names::kPlayButton, true);
        Frames(2);
        WaitForSilence(kTenth * 2);
        Mouse(menu::names::kPlayButton, false);
        click = FramesUntilPlayed(shared::Sounds::kClick, 10);
        Frames(2);
        Mouse(menu::names::kOptionsPlayButton, true);
        Frames(2);
        Mouse(menu::names::kOptionsPlayButton, false);
        Frames(4);
        ASSERT_EQ(engine->ActiveScene().Name(), shared::Scenes::kGamePlayScene);
        // The count-down, then a quiet moment before the first right answer.
        Frames(290);
        WaitForSilence(kTenth * 2);
        PressRightAnswer();
        answer = FramesUntilPlayed(shared::Sounds::kCorrect, 10);
        Frames(1);
        ReleaseRightAnswer();
        for (int point = 2; point <= 10; ++point) {
            Frames(40);
            PressRightAnswer();
            Frames(2);
            ReleaseRightAnswer();
        }
        // The win comes half a second of game time after the tenth point: the game waits here
        // while the last right answer fades.
        Frames(2);
        WaitForSilence(kTenth * 2);
        win = FramesUntilPlayed(shared::Sounds::kWin, 60);
    }

    fs::path folder, file;
    std::unique_ptr<engine::Backend> window;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(DiskSound, AClickARightAnswerAndTheWinAreHeardAndNothingBefore) {
    StartGame(true);
    long click = 0, answer = 0, win = 0;
    PlayToTheWin(click, answer, win);
    ExpectHeardAt(click, "the Play button's click");
    ExpectHeardAt(answer, "a right answer");
    ExpectHeardAt(win, "the win");
}

TEST_F(DiskSound, WithTheSoundSwitchOffTheDeviceGetsOnlyZeros) {
    StartGame(false);
    long click = 0, answer = 0, win = 0;
    PlayToTheWin(click, answer, win);
    long end = win + kRate;
    ASSERT_TRUE(WaitForFrames(end));
    engine.reset();
    window.reset();
    auto all = Samples(0, Written());
    EXPECT_GE(static_cast<long>(all.size()), end * 2);
    EXPECT_EQ(Loudest(all), 0) << "a sound reached the device with the switch off";
}

}  // namespace
