// UI canvas and buttons. A canvas lays its children out in reference pixels
// (1080 x 1920 unless told otherwise, origin at the centre) and scales them to the
// screen by width, height or a mix, like a canvas scaler. Buttons click when a
// press and its release both land on the same button.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height, in between mixes them.
    float matchWidthOrHeight = 0.5f;
    /// Distance in front of the camera where the canvas stands.
    float planeDistance = 5.0f;
    /// Screen pixels per reference pixel for the current screen.
    float ScaleFactor() const;
    /// Places the canvas in front of the main camera (called by the engine each frame).
    void Layout();
    /// Canvas units visible across the screen.
    Vector2 VisibleSize() const;

private:
    void Registration(bool on) override;
};

class Button : public Component {
public:
    Vector2 size{1, 1};  // hit rectangle in local units, centred on the object
    /// Only the ellipse inside the hit rectangle counts (round pieces and buttons).
    bool round = false;
    bool interactable = true;
    /// Tint for the button's sprite or image while it is held.
    Color pressedTint = Color(0.82f, 0.82f, 0.82f, 1);
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    /// Runs the click listeners as a release on the button would.
    void Click();
    bool Contains(Vector3 world) const;
    bool Held() const { return held; }

private:
    friend class UiPicker;
    void Registration(bool on) override;
    void SetHeld(bool on);
    bool held = false;
    Color savedTint;
};

}  // namespace engine
