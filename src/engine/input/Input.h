// Per-frame input state built from raw events: up to 20 touches with phases,
// the primary pointer and keys.
//
// The mouse acts as the primary pointer and also as a touch, so that touch-driven
// scenes play with a mouse; the first finger of a touch screen also drives the
// pointer. A press and a release of the same touch, button or key that arrive in
// one frame are spread over two frames, so no tap is ever lost.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    static constexpr int kMaxTouches = 20;
    static constexpr float kMaxScrollPerFrame = 20;

    /// Applies the events of a new frame.
    void BeginFrame(const std::vector<InputEvent>& events);
    void Reset();

    const std::vector<Touch>& Touches() const { return touches; }
    bool PointerDown() const { return pointerDown; }
    bool PointerHeld() const { return pointerHeld; }
    bool PointerUp() const { return pointerUp; }
    Vector2 PointerPosition() const { return pointerPosition; }
    bool KeyDown(KeyCode k) const { return keyDown[Index(k)]; }
    bool KeyHeld(KeyCode k) const { return keyHeld[Index(k)]; }
    bool KeyUp(KeyCode k) const { return keyUp[Index(k)]; }
    bool AnyKeyDown() const;
    /// Mouse wheel notches turned this frame (positive away from the player).
    float ScrollDelta() const { return scrollDelta; }

private:
    struct Source {
        bool mouse;
        long long id;
        int fingerId;
    };
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    bool Apply(const InputEvent& e);
    Touch* FindTouch(int fingerId);
    int FingerFor(bool mouse, long long id, bool create);
    void TouchDown(bool mouse, long long id, Vector2 pos);
    bool TouchUp(bool mouse, long long id, Vector2 pos, bool cancel);
    void TouchMove(bool mouse, long long id, Vector2 pos);

    std::vector<Touch> touches;
    std::vector<Source> sources;
    std::deque<InputEvent> deferred;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    bool pointerFromFinger = false;
    long long pointerFinger = 0;
    Vector2 pointerPosition;
    float scrollDelta = 0;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyDown{}, keyHeld{}, keyUp{};
};

/// Input queries in the style game code expects.
class Input {
public:
    static int TouchCount();
    static const std::vector<Touch>& Touches();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    /// Mouse wheel notches turned this frame (positive away from the player, as scrolling up).
    static float MouseScrollDelta();
};

}  // namespace engine
