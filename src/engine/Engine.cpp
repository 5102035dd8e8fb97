// The engine's own work: scene switches, the component life cycle (Awake,
// OnEnable, Start, Update, OnDisable, OnDestroy, deferred destruction), the
// order of a frame, and the application's lifecycle events.
#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Physics.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/TrackedList.h"
#include "engine/storage/Resources.h"
#include "engine/time/Animation.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Drives the game frame by frame: Step takes input and lifecycle events from the backend, runs the
// components' hooks through CallSafely, then destroys, loads and draws. `behaviours` holds a slot
// for each attached component; Teardown only blanks the slot and Compact closes the gaps after the
// updates, so index loops over it survive hooks that add or destroy components. Destruction and
// queued loads wait in the same way until the updates are done. The constructor publishes the
// engine through `current`, which the static facades depend on.
Engine* current = nullptr;

// A dataDir of "/data" gives "/data/prefs.json"; an empty one gives an empty path instead of a
// file in the working directory.
std::string PrefsPath(const EngineConfig& c) {
    return c.dataDir.empty() ? std::string() : (std::filesystem::path(c.dataDir) / "prefs.json").string();
}
}  // namespace

// An engine must exist when this is called; Current returns null when there is none.
Engine& Engine::Get() {
    return *current;
}
Engine* Engine::Current() {
    return current;
}

Engine::Engine(Backend& b, EngineConfig c) : backend(b), config(std::move(c)), prefs(PrefsPath(config)) {
    current = this;
    Time::Reset();
    MainThreadDispatcher::Clear();
    PreferenceStore::SetCurrent(&prefs);
    if (config.seed)
        Random::InitState(*config.seed);
    resourceRoots = config.resourceRoots;
    resourceRoots.push_back(Resources::GeneratedFolder());
    resourceRoots.push_back(Resources::AssetsFolder());
    active = std::make_unique<Scene>("", -1);
    longLived = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    openUrl = [](const std::string& url) { Log::Info("OpenURL " + url); };
    if (!config.recordPath.empty())
        recorder.Open(config.recordPath);
    if (!config.replayPath.empty())
        replayer.Open(config.replayPath);
}

Engine::~Engine() {
    // The OnDestroy hooks run while `current` and the preferences are still in place, and the save
    // follows them so that values they store are kept.
    DestroyAll(*active);
    DestroyAll(*longLived);
    ProcessDestroyQueue();
    prefs.Save();
    active.reset();
    longLived.reset();
    PreferenceStore::SetCurrent(nullptr);
    // An engine constructed later has already taken the pointer over, and it must keep it.
    if (current == this)
        current = nullptr;
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    for (auto& s : sceneInfos) {
        // A known name is replaced in its old position, so an index waiting in queuedLoad still
        // means the same scene.
        if (s.name == name) {
            s.buildIndex = buildIndex;
            s.builder = std::move(builder);
            return;
        }
    }
    sceneInfos.push_back({name, buildIndex, std::move(builder)});
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<const SceneInfo*> sorted;
    for (auto& s : sceneInfos)
        sorted.push_back(&s);
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> out;
    for (auto s : sorted)
        out.push_back(s->name);
    return out;
}

// The pointer leads into sceneInfos, so registering another scene may invalidate it; copy the name
// to keep it. Null means no scene has that index.
const std::string* Engine::SceneNameAt(int buildIndex) const {
    for (auto& s : sceneInfos)
        if (s.buildIndex == buildIndex)
            return &s.name;
    return nullptr;
}

// Only the index is noted; Step makes the switch after the updates. A second request in the same
// frame replaces the first, while an unknown name leaves the earlier request standing.
bool Engine::QueueLoad(const std::string& name) {
    for (std::size_t i = 0; i < sceneInfos.size(); ++i) {
        if (sceneInfos[i].name == name) {
            queuedLoad = i;
            return true;
        }
    }
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    return false;
}

bool Engine::QueueLoad(int buildIndex) {
    for (std::size_t i = 0; i < sceneInfos.size(); ++i) {
        if (sceneInfos[i].buildIndex == buildIndex) {
            queuedLoad = i;
            return true;
        }
    }
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
    return false;
}

// The old scene is destroyed before this returns. A load queued earlier is dropped when the name
// is known, since both use queuedLoad.
bool Engine::LoadNow(const std::string& name) {
    if (!QueueLoad(name))
        return false;
    auto index = *queuedLoad;
    queuedLoad.reset();
    SwitchTo(sceneInfos[index]);
    return true;
}

void Engine::SwitchTo(const SceneInfo& info) {
    // The old scene is torn down completely before the new one exists, so its OnDestroy hooks
    // still find it as the active scene.
    DestroyAll(*active);
    ProcessDestroyQueue();
    picker.Reset();
    active = std::make_unique<Scene>(info.name, info.buildIndex);
    // While this is set, attaching, activating and enabling return early, so the builder can wire
    // objects in whatever order it likes without a hook seeing a half-built scene.
    active->building = true;
    try {
        info.builder(*active);
    } catch (const std::exception& e) {
        // Whatever was built before the exception stays in the scene and is woken below.
        Log::Error("Exception while building scene '" + info.name + "': " + e.what());
    }
    active->building = false;
    // Awake and OnEnable run once everything is built and wired. A snapshot of
    // the roots: an Awake may move its object to the long-lived scene.
    std::vector<GameObject*> built;
    for (auto& root : active->roots)
        built.push_back(root.get());
    // The raw pointers hold even if an Awake destroys one of these objects, because QueueDestroy
    // only queues; Awaken then passes it over.
    for (GameObject* root : built)
        Awaken(root);
}

void Engine::MakeLongLived(GameObject* object) {
    if (!object || object->LongLived())
        return;
    if (object->parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->Name() + "'");
        return;
    }
    Scene* from = object->scene;
    // Ownership moves from one scene's roots to the other's, which is what keeps the object out of
    // DestroyAll when SwitchTo clears the active scene.
    auto owned = from->TakeRoot(object);
    if (owned)
        longLived->AdoptRoot(std::move(owned));
}

// Nothing is freed until ProcessDestroyQueue runs. Queuing the roots is enough, as Teardown
// descends to their children.
void Engine::DestroyAll(Scene& scene) {
    for (auto& root : scene.roots)
        QueueDestroy(root.get());
}

// ---- life cycle ----

void Engine::ComponentAttached(Component* c) {
    c->registryIndex = behaviours.size();
    behaviours.push_back(c);
    updating.push_back(1);
    GameObject* go = c->gameObject;
    if (go->scene && go->scene->building)
        return;
    if (go->activeInHierarchy && !go->pendingDestroy) {
        if (!c->awoken) {
            c->awoken = true;
            CallSafely(c, "Awake", [&] { c->Awake(); });
        }
        if (c->enabled && !go->pendingDestroy)
            EnableComponent(c);
    }
}

// Works parent first, and stops at an inactive object, whose components are woken when it is
// activated. ActivationChanged comes through here too: components already awake then get just
// OnEnable.
void Engine::Awaken(GameObject* object) {
    if (!object->activeInHierarchy || object->pendingDestroy)
        return;
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (!c->awoken) {
            c->awoken = true;
            CallSafely(c, "Awake", [&] { c->Awake(); });
        }
        // Tested anew for each component, since a hook of an earlier one may have deactivated or
        // destroyed the object.
        if (c->enabled && object->activeInHierarchy && !object->pendingDestroy)
            EnableComponent(c);
    }
    for (std::size_t i = 0; i < object->children.size(); ++i)
        Awaken(object->children[i].get());
}

void Engine::EnableComponent(Component* c) {
    if (c->enableNotified)
        return;
    c->enableNotified = true;
    if (!c->started)
        ++unstarted;
    c->Registration(true);
    CallSafely(c, "OnEnable", [&] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
    if (!c->enableNotified)
        return;
    c->enableNotified = false;
    if (!c->started)
        --unstarted;
    CallSafely(c, "OnDisable", [&] { c->OnDisable(); });
    c->Registration(false);
    if (c->hadRoutine)
        routines.StopAll(c);
    picker.Forget(c);
}

void Engine::ActivationChanged(GameObject* object, bool nowActive) {
    if (object->scene && object->scene->building)
        return;
    if (nowActive) {
        Awaken(object);
    } else {
        for (auto& c : object->components)
            DisableComponent(c.get());
        for (auto& child : object->children)
            ActivationChanged(child.get(), false);
    }
}

// Enabling a component of an inactive object lands in the else branch, where DisableComponent has
// nothing to undo; Awaken enables it once the object is active.
void Engine::ComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject;
    if (go->scene && go->scene->building)
        return;
    if (c->enabled && go->activeInHierarchy && !go->pendingDestroy) {
        if (!c->awoken) {
            c->awoken = true;
            CallSafely(c, "Awake", [&] { c->Awake(); });
        }
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

// The object stays in memory until the queue is processed, so pointers to it last through the
// current updates. The pendingDestroy test keeps it from being queued twice.
void Engine::QueueDestroy(GameObject* object) {
    if (!object || object->pendingDestroy)
        return;
    object->MarkDestroyed();
    destroyQueue.push_back(object);
}

void Engine::Teardown(GameObject* object) {
    for (auto& child : object->children)
        Teardown(child.get());
    for (auto& cp : object->components) {
        Component* c = cp.get();
        DisableComponent(c);
        if (c->awoken) {
            c->awoken = false;
            CallSafely(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        // Most components never start a routine or a delayed call: looking them up in the
        // schedulers' owner tables would cost a far memory access each.
        if (c->hadRoutine)
            routines.StopAll(c);
        if (c->hadTimer)
            timers.Cancel(c, nullptr);
        if (c->registryIndex < behaviours.size() && behaviours[c->registryIndex] == c) {
            behaviours[c->registryIndex] = nullptr;
            ++behaviourHoles;
        }
        c->registryIndex = static_cast<std::size_t>(-1);
    }
}

void Engine::ProcessDestroyQueue() {
    // Destroying may queue more (OnDestroy hooks); loop until quiet.
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        // OnDestroy hooks now add to the emptied queue and not to the vector being walked.
        batch.swap(destroyQueue);
        // The whole batch is marked first, because the ancestor test below relies on the marks of
        // objects later in the batch.
        for (GameObject* o : batch)
            o->inDestroyBatch = true;
        // Every hook of the batch runs before anything is freed, so an OnDestroy can still read
        // another object of the same batch.
        for (GameObject* o : batch)
            Teardown(o);
        // Each object leaves the list that holds it (its parent's children or its scene's roots),
        // one pass per list. Objects whose ancestor is also in the batch go with the ancestor.
        std::vector<GameObject*> parents;
        std::vector<Scene*> scenes;
        for (GameObject* o : batch) {
            bool ancestorQueued = false;
            for (GameObject* p = o->parent; p && !ancestorQueued; p = p->parent)
                ancestorQueued = p->inDestroyBatch;
            // With a parent and its child both queued, erasing the parent frees the child too.
            // Noting the parent as a list to clean would mean touching its children after it is
            // gone.
            if (ancestorQueued)
                continue;
            if (o->parent)
                parents.push_back(o->parent);
            else if (o->scene)
                scenes.push_back(o->scene);
        }
        auto leaving = [](const std::unique_ptr<GameObject>& k) { return k->inDestroyBatch; };
        // Sorting brings duplicates together for unique: three queued siblings note their parent
        // three times but cost one pass.
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        for (GameObject* p : parents)
            std::erase_if(p->children, leaving);
        std::sort(scenes.begin(), scenes.end());
        scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
        for (Scene* scene : scenes)
            std::erase_if(scene->roots, leaving);
    }
}

// ---- frame ----

void Engine::InjectInput(InputEvent event) {
    event.synthetic = true;
    injected.push_back(event);
}

void Engine::Frame() {
    double dt = backend.NextFrameDelta();
    Step(dt);
}

void Engine::Step(double dt) {
    std::vector<InputEvent> events;
    std::vector<LifecycleEvent> lifecycle;
    backend.PollEvents(events, lifecycle);
    // A replay drives input and timing; live input is ignored until it ends.
    replayer.Next(events, dt);
    recorder.Write(Time::FrameCount() + 1, dt, events);
    // After the record: a replay runs the game that makes these events again.
    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
    Time::BeginFrame(dt, covered);
    MainThreadDispatcher::Drain();
    // Layers above the scene take their input first; one may cover the game.
    bool sceneStill = StepScreenLayers(events, dt);
    input.BeginFrame(events);
    // What the game raised (an action drained above may have) comes before what the platform reported.
    std::vector<LifecycleEvent> raised;
    raised.swap(raisedLifecycle);
    ApplyLifecycle(raised);
    ApplyLifecycle(lifecycle);
    if (sceneStill) {
        ProcessDestroyQueue();
        DrawFrame();
        return;
    }
    // Canvases are laid out twice: here for the screen the taps were made on
    // (the window may have been resized), and before drawing for a camera that
    // moved in Update or a scene that was just loaded.
    for (Canvas* c : canvases)
        c->Layout();
    picker.Process(input, MainCamera());
    StartAndUpdate();
    routines.StepAll();
    timers.RunDue(Time::TimeAsDouble());
    float sdt = Time::DeltaTime();
    for (Animation* a : animations)
        a->Advance(sdt);
    for (ParticleSystem* p : renderList.ParticleSystems())
        p->Simulate(sdt);
    ProcessDestroyQueue();
    if (queuedLoad) {
        auto index = *queuedLoad;
        queuedLoad.reset();
        SwitchTo(sceneInfos[index]);
    }
    Compact();
    for (Canvas* c : canvases)
        c->Layout();
    DrawFrame();
}

// Quit is tested between frames, so the frame that asks for it still finishes. With maxFrames 0 no
// frame runs, but the preferences are saved.
void Engine::Run(long maxFrames) {
    long frames = 0;
    while (!quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        Frame();
        ++frames;
    }
    prefs.Save();
}

// A steady frame must not touch every component: with many objects each one is a far memory
// access, and the frame's cost per object grows with the scene. So the Start pass runs only while
// some enabled component has not started, and Update is skipped, from a small array beside the
// component list, for components whose Update is the base one; the components that are called
// are asked for from memory a few places ahead.
void Engine::StartAndUpdate() {
    std::size_t n = behaviours.size();
    for (std::size_t i = 0; unstarted > 0 && i < n; ++i) {
        Component* c = behaviours[i];
        if (!c || c->started || !c->enableNotified)
            continue;
        c->started = true;
        --unstarted;
        CallSafely(c, "Start", [&] { c->Start(); });
    }
    n = behaviours.size();
    constexpr std::size_t kAhead = 8;  // components asked for before the walk reaches them
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n && updating[i + kAhead] && behaviours[i + kAhead])
            __builtin_prefetch(behaviours[i + kAhead]);
        if (!updating[i])
            continue;
        Component* c = behaviours[i];
        if (!c || !c->started || !c->enableNotified)
            continue;
        CallSafely(c, "Update", [&] { c->Update(); });
        if (behaviours[i] == c && c->baseUpdate)
            updating[i] = 0;
    }
}

void Engine::Compact() {
    // Only when components went: rewriting every component's place would touch them all.
    if (behaviourHoles > 0) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < behaviours.size(); ++r) {
            if (!behaviours[r])
                continue;
            behaviours[r]->registryIndex = w;
            updating[w] = updating[r];
            behaviours[w++] = behaviours[r];
        }
        behaviours.resize(w);
        updating.resize(w);
        behaviourHoles = 0;
    }
    routines.Compact();
    timers.Compact();
    cameras.Compact();
    colliders.Compact();
    canvases.Compact();
    animations.Compact();
    picker.Compact();
    renderList.Compact();
}

void Engine::ApplyLifecycle(const std::vector<LifecycleEvent>& events) {
    for (LifecycleEvent e : events) {
        switch (e) {
            case LifecycleEvent::FocusGained:
            case LifecycleEvent::FocusLost:
                SetApplicationFocus(e == LifecycleEvent::FocusGained);
                break;
            case LifecycleEvent::Paused:
            case LifecycleEvent::Resumed:
                SetApplicationPaused(e == LifecycleEvent::Paused);
                break;
            case LifecycleEvent::Quit:
                // The remaining events and the rest of the frame still run; Run reads the flag
                // before the next frame.
                quitRequested = true;
                break;
        }
    }
}

void Engine::SetApplicationPaused(bool p) {
    paused = p;
    // Disabled components are told too. The size is read anew each time, so a component added by a
    // hook is also reached.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Component* c = behaviours[i])
            CallSafely(c, "OnApplicationPause", [&] { c->OnApplicationPause(p); });
    // Saved after the hooks, so that what they store on pausing is included; a paused Android app
    // may be ended without further notice.
    if (p)
        prefs.Save();
}

void Engine::SetApplicationFocus(bool f) {
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Component* c = behaviours[i])
            CallSafely(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(f); });
}

void Engine::SetListenerVolume(float v) {
    listenerVolume = v;
    backend.Audio().SetMasterVolume(v);
}

void Engine::OpenURL(const std::string& url) {
    // The constructor installs a handler that only logs; setting an empty one makes this call do
    // nothing.
    if (openUrl)
        openUrl(url);
}

// ---- registries ----

void Engine::RegisterCamera(Camera* c) {
    cameras.Set(c, true);
}
void Engine::UnregisterCamera(Camera* c) {
    cameras.Set(c, false);
}
// A camera of the current scene wins over a long-lived one, whichever was registered first. The
// first long-lived camera is the fallback, and the result is null when there is no camera.
Camera* Engine::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        if (!c->gameObject->LongLived())
            return c;
        if (!first)
            first = c;
    }
    return first;
}
void Engine::RegisterCollider(Collider* c) {
    colliders.Set(c, true);
}
void Engine::UnregisterCollider(Collider* c) {
    colliders.Set(c, false);
}

void Engine::Track(Canvas* c, bool on) {
    canvases.Set(c, on);
}
void Engine::Track(Animation* c, bool on) {
    animations.Set(c, on);
}

}  // namespace engine
