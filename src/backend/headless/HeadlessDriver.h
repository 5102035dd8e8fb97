// Plays the game without a window, as a player would: loads a scene, advances
// exact time, presses and releases at named objects (at their place on screen,
// so picking really runs), several fingers, keys; and reads what a player sees
// and what is stored. Tests, simulations and benchmarks use it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace backend {

struct DriverOptions {
    /// Empty: a fresh temporary folder, removed with the driver.
    std::string dataDir;
    std::uint64_t seed = 1;
    int width = 1080, height = 1920;
    double step = 1.0 / 60.0;
    /// Registers the scenes the test needs.
    std::function<void(engine::Engine&)> registerScenes;
    bool echoLog = false;
    /// Extra resource folders searched before the built-in ones.
    std::vector<std::string> resourceRoots;
};

class HeadlessDriver {
public:
    explicit HeadlessDriver(DriverOptions options = {});
    ~HeadlessDriver();

    engine::Engine& Engine() { return *engine; }
    HeadlessBackend& Backend() { return backend; }
    const std::string& DataDir() const { return dataDir; }

    /// Loads a scene now and runs one frame, so its components have started.
    bool LoadScene(const std::string& name);
    void Step(int frames = 1);
    /// Runs frames covering `seconds` (rounded to whole frames).
    void Advance(float seconds);
    /// Runs frames until `done` holds or `maxSeconds` pass; true when it held.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);

    // Acting. Object names resolve to the object's place on screen.
    std::optional<engine::Vector2> ScreenPointOf(const std::string& objectName);
    bool Press(const std::string& objectName);
    bool Release(const std::string& objectName);
    /// Press, one frame, release, one frame.
    bool Tap(const std::string& objectName);
    void PressAt(engine::Vector2 screen);
    void MoveTo(engine::Vector2 screen);
    void ReleaseAt(engine::Vector2 screen);
    void TapAt(engine::Vector2 screen);
    /// Press on one object, move to another and release there.
    bool Drag(const std::string& from, const std::string& to);
    void FingerDown(long long finger, engine::Vector2 screen);
    void FingerMove(long long finger, engine::Vector2 screen);
    void FingerUp(long long finger, engine::Vector2 screen);
    bool FingerDownOn(long long finger, const std::string& objectName);
    bool FingerUpOn(long long finger, const std::string& objectName);
    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    /// Key down, one frame, key up, one frame.
    void PressKey(engine::KeyCode key);
    /// Turns the mouse wheel by `notches` (positive away from the player) and runs one frame.
    void Scroll(float notches);

    // Reading.
    engine::GameObject* Find(const std::string& objectName);
    /// Active in the hierarchy, and its sprite, label or image (if any) enabled.
    bool IsShown(const std::string& objectName);
    std::string Label(const std::string& objectName);
    /// Colour of the object's sprite, image or label (in that order).
    std::optional<engine::Color> ColorOf(const std::string& objectName);
    std::string CurrentScene();
    engine::PreferenceStore& Prefs() { return engine->Prefs(); }
    const engine::LogCapture& Logs() const { return logs; }
    engine::LogCapture& Logs() { return logs; }
    /// Clips started so far, in order.
    const std::vector<std::string>& SoundsPlayed() { return engine->SoundsPlayed(); }
    /// Opened web addresses (the driver replaces the opener).
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    engine::GameObject* FindAnywhere(const std::string& objectName);

    engine::LogCapture logs;
    std::string dataDir;
    bool ownsDataDir = false;
    HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> openedUrls;
    engine::Vector2 pointer;
};

}  // namespace backend
