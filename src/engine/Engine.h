// The running engine: the active scene and the long-lived objects, the frame
// loop, and the registries that routines, timers, picking, drawing and sound
// work from. One engine exists at a time; the static facades (Time, Input,
// SceneManager, PlayerPrefs, ...) reach it through Engine::Get().
//
// Frame order: queued main-thread actions, input, button clicks, Start of new
// components then Update, routines, timers, animations and particles, deferred
// destruction, queued scene loads, drawing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"

namespace engine {

class Camera;
class Collider;
class Canvas;
class Button;
class Animation;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
class Image;

struct EngineConfig {
    /// Folder for preferences, the log file and user settings; empty keeps
    /// everything in memory (tests).
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    /// Extra folders searched for resources before the built-in ones.
    std::vector<std::string> resourceRoots;
    std::string recordPath;
    std::string replayPath;
};

class Engine {
public:
    Engine(Backend& backend, EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    // Scenes.
    void RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder);
    bool QueueLoad(const std::string& name);
    bool QueueLoad(int buildIndex);
    /// Loads a scene at once (start-up and tests; game code queues loads).
    bool LoadNow(const std::string& name);
    Scene& ActiveScene() { return *active; }
    Scene& LongLived() { return *longLived; }
    std::vector<std::string> SceneNames() const;
    const std::string* SceneNameAt(int buildIndex) const;
    int SceneCount() const { return static_cast<int>(sceneInfos.size()); }
    void MakeLongLived(GameObject* object);

    // Frame loop.
    /// One frame covering the backend's next delta.
    void Frame();
    /// One frame covering exactly `dt` seconds.
    void Step(double dt);
    /// Runs frames until quit, window close or `maxFrames` (negative: no limit).
    void Run(long maxFrames = -1);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool Paused() const { return paused; }

    // Services.
    InputState& GetInput() { return input; }
    PreferenceStore& Prefs() { return prefs; }
    AudioDevice& Audio() { return backend.Audio(); }
    Backend& GetBackend() { return backend; }
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float v);
    int ScreenWidth() const { return backend.ScreenWidth(); }
    int ScreenHeight() const { return backend.ScreenHeight(); }
    const std::string& DataDir() const { return config.dataDir; }
    const std::vector<std::string>& ResourceRoots() const { return resourceRoots; }
    void SetOpenUrlHandler(std::function<void(const std::string&)> h) { openUrl = std::move(h); }
    void OpenURL(const std::string& url);
    /// Sounds started since the engine began, by clip (tests read what was heard).
    const std::vector<std::string>& SoundsPlayed() const { return soundsPlayed; }
    void NoteSoundPlayed(const std::string& clip) { soundsPlayed.push_back(clip); }

    // Registries kept by the components themselves.
    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    Camera* MainCamera() const;
    void RegisterCollider(Collider* c);
    void UnregisterCollider(Collider* c);
    const std::vector<Collider*>& Colliders() const { return colliders; }
    template <class T>
    void Register(std::vector<T*>& list, T* item, bool on);
    std::vector<Canvas*> canvases;
    std::vector<Button*> buttons;
    std::vector<Animation*> animations;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextLabel*> labels;
    std::vector<Image*> images;

    // Routines and timers of components.
    RoutineId StartRoutine(Component* owner, Routine routine, std::string name);
    void StopRoutine(Component* owner, RoutineId id);
    void StopRoutines(Component* owner);
    int RunningRoutines() const;
    void AddTimer(Component* owner, std::function<void()> fn, float delay, float every, std::string name);
    void CancelTimers(Component* owner, const std::string* name);
    bool HasTimer(const Component* owner, const std::string& name) const;

    // Object life cycle (used by GameObject and Component).
    void ComponentAttached(Component* c);
    void ActivationChanged(GameObject* object, bool nowActive);
    void ComponentEnabledChanged(Component* c);
    void QueueDestroy(GameObject* object);

    /// Collects what the frame draws, sorted.
    RenderList BuildRenderList() const;

    /// Runs a component hook, logging instead of letting an exception escape.
    template <class F>
    void Safely(Component* c, const char* hook, F&& f);

private:
    struct SceneInfo {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct RoutineSlot {
        long id;
        Component* owner;
        std::string name;
        Routine routine;
        bool running = false;
        bool dead = false;
    };
    struct Timer {
        Component* owner;
        std::function<void()> fn;
        double due;
        double every;
        std::string name;
        bool dead = false;
    };

    void SwitchTo(const SceneInfo& info);
    void Awaken(GameObject* object);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void Teardown(GameObject* object);
    void DestroyAll(Scene& scene);
    void StartAndUpdate();
    void StepRoutines();
    void StepTimers();
    void ProcessButtons();
    void ProcessDestroyQueue();
    void Compact();
    void LogRoutineEnd(RoutineSlot& slot);
    void GatherEvents(std::vector<InputEvent>& events, double& dt);
    void OpenReplay();

    Backend& backend;
    EngineConfig config;
    PreferenceStore prefs;
    InputState input;
    std::vector<std::string> resourceRoots;
    std::vector<SceneInfo> sceneInfos;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> longLived;
    std::optional<std::size_t> queuedLoad;
    bool quitRequested = false;
    bool paused = false;
    float listenerVolume = 1;
    std::function<void(const std::string&)> openUrl;
    std::vector<std::string> soundsPlayed;

    std::vector<Component*> behaviours;
    std::vector<Camera*> cameras;
    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<RoutineSlot>> routines;
    long nextRoutineId = 1;
    std::vector<Timer> timers;
    std::vector<GameObject*> destroyQueue;
    Button* pressedButton = nullptr;

    std::ofstream record;
    struct ReplayFrame {
        double dt;
        std::vector<InputEvent> events;
    };
    std::vector<ReplayFrame> replay;
    std::size_t replayPos = 0;
};

template <class T>
void Engine::Register(std::vector<T*>& list, T* item, bool on) {
    auto it = std::find(list.begin(), list.end(), item);
    if (on && it == list.end())
        list.push_back(item);
    if (!on && it != list.end())
        list.erase(it);
}

/// Calls into the Android side by method name. Every call is logged; the
/// desktop handler does what has a desktop equivalent, tests install doubles.
class HostActivity {
public:
    using Handler =
        std::function<std::string(const std::string& method, const std::vector<std::string>& args)>;
    static std::string Call(const std::string& method, const std::vector<std::string>& args = {});
    static void SetHandler(Handler handler);
};

class Screen {
public:
    static int Width();
    static int Height();
    /// Saves a PNG of the screen, `superSize` times its size.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
};

}  // namespace engine
