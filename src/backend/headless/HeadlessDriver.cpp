/*
 * Turns actions on named objects into input events: FindAnywhere finds the object, ScreenPointOf
 * gives its place on screen, and the event is queued in the backend until a poll takes it. Press,
 * Release, MoveTo and the finger and key up or down calls run no frame, so the caller must step
 * before looking for an effect. Tap, Drag, PressKey and Scroll step frames themselves. The reading
 * calls look the object up afresh, so they show the state as of the last frame run.
 */
#include "backend/headless/HeadlessDriver.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <random>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Physics.h"

namespace backend {

using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;

HeadlessDriver::HeadlessDriver(DriverOptions o) : backend(o.width, o.height, o.step) {
    engine::Log::SetEcho(o.echoLog);
    dataDir = o.dataDir;
    if (dataDir.empty()) {
        // The process id and a random number keep folders apart when several drivers or test
        // processes run at once.
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() /
                   ("faceoff-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        dataDir = dir.string();
        ownsDataDir = true;
    }
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.seed = o.seed;
    config.resourceRoots = o.resourceRoots;
    engine = std::make_unique<engine::Engine>(backend, config);
    engine->SetOpenUrlHandler([this](const std::string& url) { openedUrls.push_back(url); });
    if (o.registerScenes)
        o.registerScenes(*engine);
}

HeadlessDriver::~HeadlessDriver() {
    // The engine goes first, so that it no longer exists when its data folder is deleted; the
    // error code keeps a failed removal from throwing out of the destructor.
    engine.reset();
    if (ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    engine::Log::SetEcho(true);
}

bool HeadlessDriver::LoadScene(const std::string& name) {
    if (!engine->LoadNow(name))
        return false;
    Step();
    return true;
}

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine->Frame();
}

void HeadlessDriver::Advance(float seconds) {
    // Rounds to the nearest frame: at 1/60 a step, 0.5 seconds is 30 frames, and 0.005 seconds
    // (0.3 of a frame) runs none.
    int frames = static_cast<int>(std::lround(seconds / backend.Step()));
    Step(frames);
}

// Tests the condition before each frame and once more after the last, so one that already holds
// costs no frame and a zero limit still checks once.
bool HeadlessDriver::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    int frames = static_cast<int>(std::lround(maxSeconds / backend.Step()));
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        engine->Frame();
    }
    return done();
}

engine::GameObject* HeadlessDriver::FindAnywhere(const std::string& n) {
    // The active scene wins when a long-lived object has the same name.
    if (auto o = engine->ActiveScene().FindAny(n))
        return o;
    return engine->LongLived().FindAny(n);
}

engine::GameObject* HeadlessDriver::Find(const std::string& n) {
    return FindAnywhere(n);
}

std::optional<Vector2> HeadlessDriver::ScreenPointOf(const std::string& n) {
    engine::GameObject* o = FindAnywhere(n);
    engine::Camera* cam = engine::Camera::Main();
    if (!o || !cam) {
        engine::Log::Warning("HeadlessDriver: no object '" + n + "' (or no camera) to act on");
        return std::nullopt;
    }
    engine::Vector3 world = o->GetTransform().Position();
    // The collider's centre is in the object's own space, so the world matrix takes it to where
    // the object can be hit, which may lie away from the transform's position.
    if (auto c = o->GetComponent<engine::Collider>())
        world = o->GetTransform().World().MultiplyPoint(c->center);
    auto s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

// Moves the pointer there before pressing, so the press does not come from a stale position.
void HeadlessDriver::PressAt(Vector2 p) {
    pointer = p;
    backend.Push({InputEventType::PointerMove, 0, p.x, p.y});
    backend.Push({InputEventType::PointerDown, 0, p.x, p.y});
}

void HeadlessDriver::MoveTo(Vector2 p) {
    pointer = p;
    backend.Push({InputEventType::PointerMove, 0, p.x, p.y});
}

void HeadlessDriver::ReleaseAt(Vector2 p) {
    pointer = p;
    backend.Push({InputEventType::PointerMove, 0, p.x, p.y});
    backend.Push({InputEventType::PointerUp, 0, p.x, p.y});
}

void HeadlessDriver::TapAt(Vector2 p) {
    PressAt(p);
    // A poll hands over everything queued, so without this frame the press and the release would
    // arrive together.
    Step();
    ReleaseAt(p);
    Step();
}

bool HeadlessDriver::Press(const std::string& n) {
    auto p = ScreenPointOf(n);
    if (p)
        PressAt(*p);
    return p.has_value();
}

bool HeadlessDriver::Release(const std::string& n) {
    auto p = ScreenPointOf(n);
    if (p)
        ReleaseAt(*p);
    return p.has_value();
}

bool HeadlessDriver::Tap(const std::string& n) {
    auto p = ScreenPointOf(n);
    if (p)
        TapAt(*p);
    return p.has_value();
}

bool HeadlessDriver::Drag(const std::string& from, const std::string& to) {
    // Both ends are resolved before anything is queued: a missing target leaves no half-finished
    // press, and the drop point stays where the target was at the start.
    auto a = ScreenPointOf(from), b = ScreenPointOf(to);
    if (!a || !b)
        return false;
    PressAt(*a);
    Step();
    MoveTo(*b);
    Step();
    ReleaseAt(*b);
    Step();
    return true;
}

void HeadlessDriver::FingerDown(long long f, Vector2 p) {
    backend.Push({InputEventType::FingerDown, f, p.x, p.y});
}
void HeadlessDriver::FingerMove(long long f, Vector2 p) {
    backend.Push({InputEventType::FingerMove, f, p.x, p.y});
}
void HeadlessDriver::FingerUp(long long f, Vector2 p) {
    backend.Push({InputEventType::FingerUp, f, p.x, p.y});
}

bool HeadlessDriver::FingerDownOn(long long f, const std::string& n) {
    auto p = ScreenPointOf(n);
    if (p)
        FingerDown(f, *p);
    return p.has_value();
}

bool HeadlessDriver::FingerUpOn(long long f, const std::string& n) {
    auto p = ScreenPointOf(n);
    if (p)
        FingerUp(f, *p);
    return p.has_value();
}

void HeadlessDriver::KeyDown(engine::KeyCode k) {
    // The three zeros fill the pointer id and the position, which a key event does not use.
    backend.Push({InputEventType::KeyDown, 0, 0, 0, k});
}
void HeadlessDriver::KeyUp(engine::KeyCode k) {
    backend.Push({InputEventType::KeyUp, 0, 0, 0, k});
}

void HeadlessDriver::Scroll(float notches) {
    // The notches travel in the event's y slot.
    backend.Push({InputEventType::Scroll, 0, 0, notches, engine::KeyCode::None});
    Step();
}

void HeadlessDriver::PressKey(engine::KeyCode k) {
    KeyDown(k);
    Step();
    KeyUp(k);
    Step();
}

bool HeadlessDriver::IsShown(const std::string& n) {
    engine::GameObject* o = FindAnywhere(n);
    if (!o || !o->ActiveInHierarchy())
        return false;
    // The first component found decides, in the order sprite, label, image; an active object with
    // none of them counts as shown.
    if (auto s = o->GetComponent<engine::SpriteRenderer>())
        return s->Enabled();
    if (auto t = o->GetComponent<engine::TextLabel>())
        return t->Enabled();
    if (auto i = o->GetComponent<engine::Image>())
        return i->Enabled();
    return true;
}

std::string HeadlessDriver::Label(const std::string& n) {
    engine::GameObject* o = FindAnywhere(n);
    if (!o)
        return {};
    // The object's own label comes before one on a child. No object, no label and an empty label
    // all read as an empty string.
    if (auto t = o->GetComponent<engine::TextLabel>())
        return t->text;
    if (auto t = o->GetComponentInChildren<engine::TextLabel>())
        return t->text;
    return {};
}

std::optional<engine::Color> HeadlessDriver::ColorOf(const std::string& n) {
    engine::GameObject* o = FindAnywhere(n);
    if (!o)
        return std::nullopt;
    // A sprite gives the colour as drawn, while an image or label gives its stored colour.
    if (auto s = o->GetComponent<engine::SpriteRenderer>())
        return s->DrawnColor();
    if (auto i = o->GetComponent<engine::Image>())
        return i->color;
    if (auto t = o->GetComponent<engine::TextLabel>())
        return t->color;
    return std::nullopt;
}

std::string HeadlessDriver::CurrentScene() {
    return engine->ActiveScene().Name();
}

}  // namespace backend
