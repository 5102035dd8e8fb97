// The running engine: the active scene and the long-lived objects, the frame
// loop, and the registries that picking, drawing, sound and physics work from.
// One engine exists at a time; the static facades (Time, Input, SceneManager,
// PlayerPrefs, ...) reach it through Engine::Get(). The work of a frame is
// done by parts a reader finds by name: RoutineScheduler, TimerQueue,
// InputRecorder and InputReplayer, UiPicker, RenderListBuilder.
//
// Frame order: queued main-thread actions, input and lifecycle events
// (focus, pause, quit), button clicks, Start of new components then Update,
// routines, timers, animations and particles, deferred destruction, queued
// scene loads, drawing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "engine/input/LifecycleEvent.h"
#include "engine/input/UiPicker.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TrackedList.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimerQueue.h"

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
class ScreenLayer;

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
    /// The playback of --replay (how many frames it has driven so far).
    const InputReplayer& Replayer() const { return replayer; }
    /// Raises a focus, pause or quit change (a full-screen overlay reports itself so); applied next frame.
    void QueueLifecycleEvent(LifecycleEvent event) { raisedLifecycle.push_back(event); }
    /// Applies focus and pause changes at once, between frames: a browser page that is hidden may
    /// draw no further frame to apply them in, and its saves must be made before its handler returns.
    void ApplyLifecycleNow(const std::vector<LifecycleEvent>& events) { ApplyLifecycle(events); }
    bool Paused() const { return paused; }
    /// Adds an event the game makes itself (marked synthetic) to the next frame's input.
    void InjectInput(InputEvent event);

    // Layers drawn above every scene (ScreenLayer.h).
    void AddScreenLayer(ScreenLayer* layer);
    void RemoveScreenLayer(ScreenLayer* layer);
    /// True while a layer covers the game: the scene stands still.
    bool GameCovered() const { return covered; }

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
    /// Adds a folder searched for resources after the built-in ones (pictures the game writes).
    void AddResourceRoot(const std::string& dir) { resourceRoots.push_back(dir); }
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
    const TrackedList<Collider>& Colliders() const { return colliders; }
    /// Adds an enabled component to what the frame walks (drawing, picking, layout), or removes it.
    void Track(SpriteRenderer* c, bool on) { renderList.Track(c, on); }
    void Track(Image* c, bool on) { renderList.Track(c, on); }
    void Track(ParticleSystem* c, bool on) { renderList.Track(c, on); }
    void Track(TextLabel* c, bool on) { renderList.Track(c, on); }
    void Track(Button* c, bool on) { picker.Track(c, on); }
    void Track(Canvas* c, bool on);
    void Track(Animation* c, bool on);

    /// What the frame draws, and how often its order had to be sorted.
    const RenderListBuilder& Drawing() const { return renderList; }

    /// The routines and the delayed calls of components.
    RoutineScheduler& Routines() { return routines; }
    TimerQueue& Timers() { return timers; }
    int RunningRoutines() const { return routines.Running(); }

    // Object life cycle (used by GameObject and Component).
    void ComponentAttached(Component* c);
    void ActivationChanged(GameObject* object, bool nowActive);
    void ComponentEnabledChanged(Component* c);
    void QueueDestroy(GameObject* object);

private:
    struct SceneInfo {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    void SwitchTo(const SceneInfo& info);
    void Awaken(GameObject* object);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void Teardown(GameObject* object);
    void DestroyAll(Scene& scene);
    void StartAndUpdate();
    void ApplyLifecycle(const std::vector<LifecycleEvent>& events);
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    void ProcessDestroyQueue();
    void Compact();
    /// Hands the frame's input to the screen layers; true when the scene stands still this frame.
    bool StepScreenLayers(std::vector<InputEvent>& events, double dt);
    void DrawFrame();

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
    std::vector<LifecycleEvent> raisedLifecycle;
    std::vector<InputEvent> injected;

    // Every component, in the order they were attached, and beside it (so that a frame reads
    // one small array, not every component) whether its Update is worth calling.
    std::vector<Component*> behaviours;
    std::vector<char> updating;
    std::size_t behaviourHoles = 0;  // destroyed components' places, closed by Compact
    std::size_t unstarted = 0;       // enabled components whose Start has not run yet
    TrackedList<Camera> cameras;
    TrackedList<Collider> colliders;
    TrackedList<Canvas> canvases;
    TrackedList<Animation> animations;
    std::vector<GameObject*> destroyQueue;
    RoutineScheduler routines;
    TimerQueue timers;
    UiPicker picker;
    RenderListBuilder renderList;
    InputRecorder recorder;
    InputReplayer replayer;
    std::vector<ScreenLayer*> screenLayers;
    bool covered = false;
};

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
