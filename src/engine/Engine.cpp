#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Rendering.h"
#include "engine/Time.h"

namespace engine {
namespace {
Engine* current = nullptr;

std::string PrefsPath(const EngineConfig& c) {
    return c.dataDir.empty() ? std::string() : (std::filesystem::path(c.dataDir) / "prefs.json").string();
}

const char* EventTypeName(InputEventType t) {
    switch (t) {
        case InputEventType::PointerDown:
            return "PointerDown";
        case InputEventType::PointerUp:
            return "PointerUp";
        case InputEventType::PointerMove:
            return "PointerMove";
        case InputEventType::FingerDown:
            return "FingerDown";
        case InputEventType::FingerMove:
            return "FingerMove";
        case InputEventType::FingerUp:
            return "FingerUp";
        case InputEventType::FingerCancel:
            return "FingerCancel";
        case InputEventType::KeyDown:
            return "KeyDown";
        case InputEventType::KeyUp:
            return "KeyUp";
    }
    return "PointerMove";
}

std::optional<InputEventType> EventTypeFromName(const std::string& s) {
    for (int i = 0; i <= static_cast<int>(InputEventType::KeyUp); ++i) {
        auto t = static_cast<InputEventType>(i);
        if (s == EventTypeName(t))
            return t;
    }
    return std::nullopt;
}
}  // namespace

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
    resourceRoots.push_back(FACEOFF_GENERATED_DIR);
    resourceRoots.push_back(FACEOFF_ASSETS_DIR);
    active = std::make_unique<Scene>("", -1);
    longLived = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    openUrl = [](const std::string& url) { Log::Info("OpenURL " + url); };
    if (!config.recordPath.empty()) {
        record.open(config.recordPath, std::ios::trunc);
        if (!record)
            Log::Error("Could not open the input record file " + config.recordPath);
    }
    if (!config.replayPath.empty())
        OpenReplay();
}

Engine::~Engine() {
    DestroyAll(*active);
    DestroyAll(*longLived);
    ProcessDestroyQueue();
    prefs.Save();
    active.reset();
    longLived.reset();
    PreferenceStore::SetCurrent(nullptr);
    if (current == this)
        current = nullptr;
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    for (auto& s : sceneInfos) {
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

const std::string* Engine::SceneNameAt(int buildIndex) const {
    for (auto& s : sceneInfos)
        if (s.buildIndex == buildIndex)
            return &s.name;
    return nullptr;
}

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

bool Engine::LoadNow(const std::string& name) {
    if (!QueueLoad(name))
        return false;
    auto index = *queuedLoad;
    queuedLoad.reset();
    SwitchTo(sceneInfos[index]);
    return true;
}

void Engine::SwitchTo(const SceneInfo& info) {
    DestroyAll(*active);
    ProcessDestroyQueue();
    pressedButton = nullptr;
    active = std::make_unique<Scene>(info.name, info.buildIndex);
    active->building = true;
    try {
        info.builder(*active);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene '" + info.name + "': " + e.what());
    }
    active->building = false;
    // Awake and OnEnable run once everything is built and wired. A snapshot of
    // the roots: an Awake may move its object to the long-lived scene.
    std::vector<GameObject*> built;
    for (auto& root : active->roots)
        built.push_back(root.get());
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
    auto owned = from->TakeRoot(object);
    if (owned)
        longLived->AdoptRoot(std::move(owned));
}

void Engine::DestroyAll(Scene& scene) {
    for (auto& root : scene.roots)
        QueueDestroy(root.get());
}

// ---- life cycle ----

template <class F>
void Engine::Safely(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c->TypeName() + "." + hook + " on '" + c->gameObject->Name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + c->TypeName() + "." + hook + " on '" + c->gameObject->Name() +
                   "'");
    }
}

void Engine::ComponentAttached(Component* c) {
    c->registryIndex = behaviours.size();
    behaviours.push_back(c);
    GameObject* go = c->gameObject;
    if (go->scene && go->scene->building)
        return;
    if (go->activeInHierarchy && !go->pendingDestroy) {
        if (!c->awoken) {
            c->awoken = true;
            Safely(c, "Awake", [&] { c->Awake(); });
        }
        if (c->enabled && !go->pendingDestroy)
            EnableComponent(c);
    }
}

void Engine::Awaken(GameObject* object) {
    if (!object->activeInHierarchy || object->pendingDestroy)
        return;
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (!c->awoken) {
            c->awoken = true;
            Safely(c, "Awake", [&] { c->Awake(); });
        }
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
    c->Registration(true);
    Safely(c, "OnEnable", [&] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
    if (!c->enableNotified)
        return;
    c->enableNotified = false;
    Safely(c, "OnDisable", [&] { c->OnDisable(); });
    c->Registration(false);
    StopRoutines(c);
    if (pressedButton == c)
        pressedButton = nullptr;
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

void Engine::ComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject;
    if (go->scene && go->scene->building)
        return;
    if (c->enabled && go->activeInHierarchy && !go->pendingDestroy) {
        if (!c->awoken) {
            c->awoken = true;
            Safely(c, "Awake", [&] { c->Awake(); });
        }
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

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
            Safely(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        StopRoutines(c);
        CancelTimers(c, nullptr);
        if (c->registryIndex < behaviours.size() && behaviours[c->registryIndex] == c)
            behaviours[c->registryIndex] = nullptr;
        c->registryIndex = static_cast<std::size_t>(-1);
    }
}

void Engine::ProcessDestroyQueue() {
    // Destroying may queue more (OnDestroy hooks); loop until quiet.
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue);
        // Skip objects whose ancestor is also in the batch: the ancestor takes them along.
        for (GameObject* o : batch)
            Teardown(o);
        for (GameObject* o : batch) {
            bool ancestorQueued = false;
            for (GameObject* p = o->parent; p; p = p->parent)
                if (std::find(batch.begin(), batch.end(), p) != batch.end())
                    ancestorQueued = true;
            if (ancestorQueued)
                continue;
            if (o->parent) {
                auto& kids = o->parent->children;
                kids.erase(std::remove_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == o; }),
                           kids.end());
            } else if (o->scene) {
                o->scene->TakeRoot(o).reset();
            }
        }
    }
}

// ---- frame ----

void Engine::Frame() {
    double dt = backend.NextFrameDelta();
    Step(dt);
}

void Engine::GatherEvents(std::vector<InputEvent>& events, double& dt) {
    backend.PollEvents(events);
    if (replayPos < replay.size()) {
        // A replay drives input and timing; live input is ignored until it ends.
        events = replay[replayPos].events;
        dt = replay[replayPos].dt;
        if (++replayPos == replay.size())
            Log::Info("Replay finished; live input resumes");
    }
    if (record.is_open()) {
        nlohmann::json line = {{"frame", Time::FrameCount() + 1}, {"dt", dt}};
        auto list = nlohmann::json::array();
        for (auto& e : events) {
            nlohmann::json j = {{"type", EventTypeName(e.type)}, {"x", e.x}, {"y", e.y}};
            if (e.id)
                j["id"] = e.id;
            if (e.key != KeyCode::None)
                j["key"] = KeyName(e.key);
            list.push_back(j);
        }
        line["events"] = list;
        record << line.dump() << '\n';
        record.flush();
    }
}

void Engine::OpenReplay() {
    std::ifstream in(config.replayPath);
    if (!in) {
        Log::Error("Could not open the replay file " + config.replayPath);
        return;
    }
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (text.empty())
            continue;
        try {
            auto j = nlohmann::json::parse(text);
            ReplayFrame f{j.at("dt").get<double>(), {}};
            for (auto& ev : j.at("events")) {
                auto type = EventTypeFromName(ev.at("type").get<std::string>());
                if (!type)
                    throw std::runtime_error("unknown event type");
                InputEvent e;
                e.type = *type;
                e.x = ev.value("x", 0.0f);
                e.y = ev.value("y", 0.0f);
                e.id = ev.value("id", 0LL);
                e.key = KeyFromName(ev.value("key", std::string("None")));
                f.events.push_back(e);
            }
            replay.push_back(std::move(f));
        } catch (const std::exception& e) {
            Log::Error("Replay file " + config.replayPath + " line " + std::to_string(lineNo) +
                       " is not a recorded frame (" + e.what() + "); replay stops there");
            break;
        }
    }
    Log::Info("Replaying " + std::to_string(replay.size()) + " frames from " + config.replayPath);
}

void Engine::Step(double dt) {
    std::vector<InputEvent> events;
    GatherEvents(events, dt);
    Time::BeginFrame(dt);
    MainThreadDispatcher::Drain();
    input.BeginFrame(events);
    // Canvases are laid out twice: here for the screen the taps were made on
    // (the window may have been resized), and before drawing for a camera that
    // moved in Update or a scene that was just loaded.
    for (Canvas* c : canvases)
        c->Layout();
    ProcessButtons();
    StartAndUpdate();
    StepRoutines();
    StepTimers();
    float sdt = Time::DeltaTime();
    for (std::size_t i = 0; i < animations.size(); ++i)
        animations[i]->Advance(sdt);
    for (std::size_t i = 0; i < particleSystems.size(); ++i)
        particleSystems[i]->Simulate(sdt);
    ProcessDestroyQueue();
    if (queuedLoad) {
        auto index = *queuedLoad;
        queuedLoad.reset();
        SwitchTo(sceneInfos[index]);
    }
    Compact();
    for (Canvas* c : canvases)
        c->Layout();
    backend.Draw(BuildRenderList());
}

void Engine::Run(long maxFrames) {
    long frames = 0;
    while (!quitRequested && !backend.CloseRequested() && (maxFrames < 0 || frames < maxFrames)) {
        Frame();
        ++frames;
    }
    prefs.Save();
}

void Engine::StartAndUpdate() {
    std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours[i];
        if (!c || c->started || !c->enableNotified)
            continue;
        c->started = true;
        Safely(c, "Start", [&] { c->Start(); });
    }
    n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours[i];
        if (!c || !c->started || !c->enableNotified)
            continue;
        Safely(c, "Update", [&] { c->Update(); });
    }
}

void Engine::Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < behaviours.size(); ++r) {
        if (!behaviours[r])
            continue;
        behaviours[r]->registryIndex = w;
        behaviours[w++] = behaviours[r];
    }
    behaviours.resize(w);
    routines.erase(
        std::remove_if(routines.begin(), routines.end(), [](auto& s) { return s->dead && !s->running; }),
        routines.end());
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](auto& t) { return t.dead; }), timers.end());
}

void Engine::SetApplicationPaused(bool p) {
    paused = p;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Component* c = behaviours[i])
            Safely(c, "OnApplicationPause", [&] { c->OnApplicationPause(p); });
    if (p)
        prefs.Save();
}

void Engine::SetApplicationFocus(bool f) {
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Component* c = behaviours[i])
            Safely(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(f); });
}

void Engine::SetListenerVolume(float v) {
    listenerVolume = v;
    backend.Audio().SetMasterVolume(v);
}

void Engine::OpenURL(const std::string& url) {
    if (openUrl)
        openUrl(url);
}

// ---- routines and timers ----

void Engine::LogRoutineEnd(RoutineSlot& slot) {
    if (auto err = slot.routine.Error()) {
        std::string where =
            slot.owner ? slot.owner->TypeName() + " on '" + slot.owner->gameObject->Name() + "'" : "?";
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Error("Exception in routine '" + slot.name + "' of " + where + ": " + e.what());
        } catch (...) {
            Log::Error("Unknown exception in routine '" + slot.name + "' of " + where);
        }
    }
}

RoutineId Engine::StartRoutine(Component* owner, Routine routine, std::string name) {
    if (!owner->IsActiveAndEnabled()) {
        Log::Warning("Routine '" + name + "' couldn't be started because '" + owner->gameObject->Name() +
                     "' is inactive or disabled");
        return {};
    }
    if (!routine.Valid())
        return {};
    routines.push_back(std::make_unique<RoutineSlot>(
        RoutineSlot{nextRoutineId++, owner, std::move(name), std::move(routine)}));
    RoutineSlot* slot = routines.back().get();
    slot->running = true;
    slot->routine.Begin();
    slot->running = false;
    if (slot->routine.Done()) {
        LogRoutineEnd(*slot);
        slot->dead = true;
    }
    if (slot->dead)
        slot->routine = Routine();
    return RoutineId{slot->id};
}

void Engine::StopRoutine(Component* owner, RoutineId id) {
    for (auto& s : routines) {
        if (s->id == id.value && s->owner == owner && !s->dead) {
            s->dead = true;
            if (!s->running)
                s->routine = Routine();
        }
    }
}

void Engine::StopRoutines(Component* owner) {
    for (auto& s : routines) {
        if (s->owner == owner && !s->dead) {
            s->dead = true;
            if (!s->running)
                s->routine = Routine();
        }
    }
}

int Engine::RunningRoutines() const {
    return static_cast<int>(
        std::count_if(routines.begin(), routines.end(), [](auto& s) { return !s->dead; }));
}

void Engine::StepRoutines() {
    std::size_t n = routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot* slot = routines[i].get();
        if (slot->dead)
            continue;
        slot->running = true;
        bool alive = slot->routine.Step();
        slot->running = false;
        if (!alive && !slot->dead) {
            LogRoutineEnd(*slot);
            slot->dead = true;
        }
        if (slot->dead)
            slot->routine = Routine();
    }
}

void Engine::AddTimer(Component* owner, std::function<void()> fn, float delay, float every,
                      std::string name) {
    timers.push_back({owner, std::move(fn), Time::TimeAsDouble() + delay, every, std::move(name)});
}

void Engine::CancelTimers(Component* owner, const std::string* name) {
    for (auto& t : timers)
        if (t.owner == owner && (!name || t.name == *name))
            t.dead = true;
}

bool Engine::HasTimer(const Component* owner, const std::string& name) const {
    return std::any_of(timers.begin(), timers.end(),
                       [&](auto& t) { return !t.dead && t.owner == owner && t.name == name; });
}

void Engine::StepTimers() {
    constexpr double eps = 1e-6;
    std::size_t n = timers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timers[i].dead || Time::TimeAsDouble() + eps < timers[i].due)
            continue;
        // Copy the call: it may add timers and move the vector.
        auto fn = timers[i].fn;
        Component* owner = timers[i].owner;
        if (timers[i].every > 0)
            timers[i].due += timers[i].every;
        else
            timers[i].dead = true;
        Safely(owner, "Invoke", [&] { fn(); });
    }
}

// ---- buttons ----

void Engine::ProcessButtons() {
    if (!input.PointerDown() && !input.PointerUp())
        return;
    Camera* cam = MainCamera();
    if (!cam)
        return;
    Vector2 p = input.PointerPosition();
    Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
    // The button drawn on top wins: highest sorting, then nearest.
    Button* top = nullptr;
    auto key = [](Button* b) {
        SortKey k;
        if (auto sr = b->gameObject->GetComponent<SpriteRenderer>())
            k = sr->sorting;
        else if (auto im = b->gameObject->GetComponent<Image>())
            k = im->sorting;
        return std::make_tuple(k.sortingLayer, k.sortingOrder, -b->GetTransform().Position().z);
    };
    for (Button* b : buttons) {
        if (!b->interactable || !b->Contains({world.x, world.y, b->GetTransform().Position().z}))
            continue;
        if (!top || key(b) >= key(top))
            top = b;
    }
    if (input.PointerDown()) {
        if (pressedButton)
            pressedButton->SetHeld(false);
        pressedButton = top;
        if (top)
            top->SetHeld(true);
    }
    if (input.PointerUp()) {
        Button* pressed = pressedButton;
        pressedButton = nullptr;
        if (pressed)
            pressed->SetHeld(false);
        if (pressed && pressed == top)
            pressed->Click();
    }
}

// ---- registries ----

void Engine::RegisterCamera(Camera* c) {
    Register(cameras, c, true);
}
void Engine::UnregisterCamera(Camera* c) {
    Register(cameras, c, false);
}
Camera* Engine::MainCamera() const {
    for (Camera* c : cameras)
        if (!c->gameObject->LongLived())
            return c;
    return cameras.empty() ? nullptr : cameras.front();
}
void Engine::RegisterCollider(Collider* c) {
    Register(colliders, c, true);
}
void Engine::UnregisterCollider(Collider* c) {
    Register(colliders, c, false);
}

// ---- drawing ----

RenderList Engine::BuildRenderList() const {
    RenderList list;
    list.screenWidth = ScreenWidth();
    list.screenHeight = ScreenHeight();
    Camera* cam = MainCamera();
    if (cam) {
        list.background = cam->backgroundColor;
        list.view = cam->GetTransform().WorldInverse();
        // Undo the camera's own scale: only its position and turn matter.
        Vector3 s = cam->GetTransform().LossyScale();
        for (int i = 0; i < 3; ++i) {
            list.view.m[0][i] *= s.x;
            list.view.m[1][i] *= s.y;
            list.view.m[2][i] *= s.z;
        }
        list.view.t = {list.view.t.x * s.x, list.view.t.y * s.y, list.view.t.z * s.z};
        list.worldPerPixel = cam->WorldPerPixel();
    }
    list.items.reserve(sprites.size() + labels.size() + images.size());
    for (SpriteRenderer* s : sprites) {
        DrawItem d;
        d.world = s->GetTransform().World();
        d.sorting = s->sorting;
        d.depth = d.world.t.z;
        d.color = s->DrawnColor();
        d.texture = s->DrawnTexture();
        d.shape = s->shape;
        d.size = s->size;
        d.cornerRadius = s->cornerRadius;
        d.ringWidth = s->ringWidth;
        d.flipX = s->flipX;
        d.flipY = s->flipY;
        list.items.push_back(std::move(d));
    }
    for (Image* im : images) {
        DrawItem d;
        d.world = im->GetTransform().World();
        d.sorting = im->sorting;
        d.depth = d.world.t.z;
        d.color = im->color;
        d.texture = im->texture;
        d.shape = im->texture.empty() ? im->shape : SpriteShape::Texture;
        d.size = im->size;
        d.cornerRadius = im->cornerRadius;
        d.fillAmount = im->fillAmount;
        d.fillMethod = im->fillMethod;
        list.items.push_back(std::move(d));
    }
    for (ParticleSystem* ps : particleSystems) {
        for (const Particle& p : ps->Particles()) {
            DrawItem d;
            d.world = Matrix::TRS(p.position, {0, 0, p.spin * p.age}, {1, 1, 1});
            d.sorting = ps->sorting;
            d.depth = p.position.z;
            d.color = p.color;
            float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
            d.color.a *= 1 - life * life;
            d.shape = ps->shape;
            d.size = {p.size, p.size};
            d.cornerRadius = 0.3f;
            list.items.push_back(std::move(d));
        }
    }
    for (TextLabel* t : labels) {
        if (t->text.empty())
            continue;
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.world = t->GetTransform().World();
        d.sorting = t->sorting;
        d.depth = d.world.t.z;
        d.color = t->sharedMaterial ? t->color * t->sharedMaterial->color : t->color;
        d.label = t;
        list.items.push_back(std::move(d));
    }
    std::stable_sort(list.items.begin(), list.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sorting.sortingLayer != b.sorting.sortingLayer)
            return a.sorting.sortingLayer < b.sorting.sortingLayer;
        if (a.sorting.sortingOrder != b.sorting.sortingOrder)
            return a.sorting.sortingOrder < b.sorting.sortingOrder;
        return a.depth > b.depth;
    });
    return list;
}

}  // namespace engine
