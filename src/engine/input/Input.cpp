/*
 * Turns each frame's raw mouse, finger, key and wheel events into state that game code can poll.
 * BeginFrame clears what lasted one frame, then feeds waiting events and new ones to Apply in
 * order. Apply refuses an event that would hide an earlier one, such as a release in the same
 * frame as its press, and that event waits with all that follow it. Mouse and fingers both produce
 * touches, while one of them at a time drives the single pointer. The static Input functions read
 * the running engine's state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

// Waiting events go as well, so nothing from before the reset is applied later.
void InputState::Reset() {
    *this = InputState();
}

// The pointer refers into the touches vector and is valid only until a touch is added or removed.
Touch* InputState::FindTouch(int fingerId) {
    for (auto& t : touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

// Maps a device's own id to a small finger id. The mouse flag is part of the key, so mouse id 0
// and finger id 0 stay apart. Gives -1 for an unknown source when create is false.
int InputState::FingerFor(bool mouse, long long id, bool create) {
    for (auto& s : sources)
        if (s.mouse == mouse && s.id == id)
            return s.fingerId;
    if (!create)
        return -1;
    // The lowest finger id not in use, as touch screens number fingers.
    int finger = 0;
    // With ids 0 and 2 in use, the search passes 0 and stops at 1.
    while (std::any_of(sources.begin(), sources.end(), [&](const Source& s) { return s.fingerId == finger; }))
        ++finger;
    sources.push_back({mouse, id, finger});
    return finger;
}

void InputState::TouchDown(bool mouse, long long id, Vector2 pos) {
    if (FingerFor(mouse, id, false) >= 0)
        return;  // already down
    // A press over the limit gets no source and no touch, so its later moves and release find
    // nothing to change.
    if (static_cast<int>(sources.size()) >= kMaxTouches)
        return;
    int finger = FingerFor(mouse, id, true);
    touches.push_back({finger, pos, {}, TouchPhase::Began});
}

void InputState::TouchMove(bool mouse, long long id, Vector2 pos) {
    int finger = FingerFor(mouse, id, false);
    Touch* t = finger >= 0 ? FindTouch(finger) : nullptr;
    // A touch that has ended keeps its last position until BeginFrame removes it.
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
        return;
    // Several moves in one frame add up: going from x 10 to 14 and then 17 leaves a delta of 7.
    t->deltaPosition = t->deltaPosition + (pos - t->position);
    t->position = pos;
    // A touch that moves in its first frame stays Began, otherwise the press would never be
    // reported.
    if (t->phase != TouchPhase::Began)
        t->phase = TouchPhase::Moved;
}

// False asks the caller to hold the event back. An unknown touch gives true, since there is
// nothing to wait for.
bool InputState::TouchUp(bool mouse, long long id, Vector2 pos, bool cancel) {
    int finger = FingerFor(mouse, id, false);
    Touch* t = finger >= 0 ? FindTouch(finger) : nullptr;
    if (!t)
        return true;
    if (t->phase == TouchPhase::Began)
        return false;  // show the press for a frame first
    t->deltaPosition = t->deltaPosition + (pos - t->position);
    t->position = pos;
    t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    return true;
}

// Applies one event; false when it must wait for the next frame.
bool InputState::Apply(const InputEvent& e) {
    Vector2 pos{e.x, e.y};
    switch (e.type) {
        case InputEventType::PointerDown:
            // A new press waits until the release already reported this frame has been seen.
            if (pointerUp)
                return false;
            pointerDown = pointerHeld = true;
            pointerFromFinger = false;
            pointerPosition = pos;
            TouchDown(true, 0, pos);
            return true;
        case InputEventType::PointerUp:
            // pointerDown is tested first so that a release that has to wait leaves the touch
            // unchanged.
            if (pointerDown || !TouchUp(true, 0, pos, false))
                return false;
            // Releasing the mouse does not end a press that a finger is driving.
            if (pointerHeld && !pointerFromFinger) {
                pointerHeld = false;
                pointerUp = true;
            }
            pointerPosition = pos;
            return true;
        case InputEventType::PointerMove:
            if (!pointerFromFinger)
                pointerPosition = pos;
            TouchMove(true, 0, pos);
            return true;
        case InputEventType::FingerDown: {
            // A lifted finger stays in sources until the next BeginFrame, so pressing again with
            // the same id in that frame has to wait.
            if (FingerFor(false, e.id, false) >= 0)
                return false;
            // Only a real finger arriving while the pointer is idle takes it over; further fingers
            // and synthetic ones produce touches alone.
            bool first = !e.synthetic && !pointerHeld && !pointerUp;
            TouchDown(false, e.id, pos);
            if (first) {
                pointerDown = pointerHeld = true;
                pointerFromFinger = true;
                pointerFinger = e.id;
                pointerPosition = pos;
            }
            return true;
        }
        case InputEventType::FingerMove:
            TouchMove(false, e.id, pos);
            if (pointerFromFinger && pointerFinger == e.id)
                pointerPosition = pos;
            return true;
        case InputEventType::FingerUp:
        case InputEventType::FingerCancel: {
            bool isPointer = pointerFromFinger && pointerFinger == e.id && pointerHeld;
            // This is checked apart from TouchUp because a finger over the touch limit has no
            // touch, yet its pointer press must still last a frame.
            if (isPointer && pointerDown)
                return false;
            if (!TouchUp(false, e.id, pos, e.type == InputEventType::FingerCancel))
                return false;
            if (isPointer) {
                pointerHeld = false;
                pointerUp = true;
                pointerPosition = pos;
            }
            return true;
        }
        case InputEventType::KeyDown:
            if (keyUp[Index(e.key)])
                return false;
            // Repeated down events from a held key do not count as new presses.
            if (!keyHeld[Index(e.key)])
                keyDown[Index(e.key)] = true;
            keyHeld[Index(e.key)] = true;
            return true;
        case InputEventType::KeyUp:
            if (keyDown[Index(e.key)])
                return false;
            // A release without a known press reports no key-up.
            if (keyHeld[Index(e.key)])
                keyUp[Index(e.key)] = true;
            keyHeld[Index(e.key)] = false;
            return true;
        // Infinite and NaN turns are dropped, since a NaN would pass through the clamp and spoil
        // the sum.
        case InputEventType::Scroll:
            // A frame's turns add up; a runaway device (or a doctored recording) cannot make one frame
            // jump far.
            if (std::isfinite(e.y))
                scrollDelta = std::clamp(scrollDelta + e.y, -kMaxScrollPerFrame, kMaxScrollPerFrame);
            return true;
    }
    return true;
}

// Down, up and down again of one key in a single batch spread over three frames: the press shows
// in the first, the release in the second and the new press in the third.
void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    // Touches that ended last frame go away; the rest are stationary until they move.
    for (auto it = touches.begin(); it != touches.end();) {
        if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
            int finger = it->fingerId;
            // Removing the source frees the finger id for the next press.
            sources.erase(std::remove_if(sources.begin(), sources.end(),
                                         [&](const Source& s) { return s.fingerId == finger; }),
                          sources.end());
            it = touches.erase(it);
        } else {
            it->phase = TouchPhase::Stationary;
            it->deltaPosition = {};
            ++it;
        }
    }
    pointerDown = pointerUp = false;
    scrollDelta = 0;
    keyDown.fill(false);
    keyUp.fill(false);

    std::deque<InputEvent> pending;
    // Swapping empties deferred, so events refused below can be queued there again while pending
    // is walked. The older events go in ahead of the new ones.
    pending.swap(deferred);
    for (const auto& e : events)
        pending.push_back(e);
    // Once an event has to wait, every later event waits too, so the order holds.
    bool holding = false;
    for (const auto& e : pending) {
        if (holding || !Apply(e)) {
            holding = true;
            deferred.push_back(e);
        }
    }
}

// A pointer press counts as a key here, so a tap also satisfies a wait for any key.
bool InputState::AnyKeyDown() const {
    return std::any_of(keyDown.begin(), keyDown.end(), [](bool b) { return b; }) || pointerDown;
}

int Input::TouchCount() {
    return static_cast<int>(Engine::Get().GetInput().Touches().size());
}
const std::vector<Touch>& Input::Touches() {
    return Engine::Get().GetInput().Touches();
}
// Only button 0 exists, driven by the mouse or the leading finger; other numbers give false.
bool Input::GetMouseButtonDown(int b) {
    return b == 0 && Engine::Get().GetInput().PointerDown();
}
bool Input::GetMouseButton(int b) {
    return b == 0 && Engine::Get().GetInput().PointerHeld();
}
float Input::MouseScrollDelta() {
    return Engine::Get().GetInput().ScrollDelta();
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && Engine::Get().GetInput().PointerUp();
}
Vector3 Input::MousePosition() {
    auto p = Engine::Get().GetInput().PointerPosition();
    return {p.x, p.y, 0};
}
bool Input::GetKeyDown(KeyCode k) {
    return Engine::Get().GetInput().KeyDown(k);
}
bool Input::GetKey(KeyCode k) {
    return Engine::Get().GetInput().KeyHeld(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return Engine::Get().GetInput().KeyUp(k);
}
bool Input::AnyKeyDown() {
    return Engine::Get().GetInput().AnyKeyDown();
}

}  // namespace engine
