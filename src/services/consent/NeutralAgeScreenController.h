// The neutral age screen: a circular wheel of birth years with a placeholder
// ("----") in the middle at first, up and down arrows that step the wheel (the
// steps get shorter while an arrow is held) and a confirm button that stays
// disabled while the placeholder is chosen. The wheel never hints at which
// answer unlocks what; it only turns the chosen year into an age.
//
// The wheel also follows a finger or the mouse dragged over it, and a flick
// lets it spin on, slowing down, until it settles on a year; the mouse wheel
// turns it a year a notch, Page Up and Page Down ten years. Like the arrows,
// nothing of this chooses a year until the wheel has moved.
//
// Usage (scene builder): fill TransformsArray with an odd number of label
// objects in wheel order (first at the top), set confirmBtn, alphaFactor and
// scaleFactor, bind the arrows' press and release to the four arrow methods,
// set dragArea to an object with a collider over the wheel, and set
// acceptBtnAction to receive the age.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace consent {

class NeutralAgeScreenController : public engine::Component {
public:
    NeutralAgeScreenController();

    bool LerpYearsUp = false;
    bool LerpYearDown = false;
    float initialLerpTime = 2.0f;
    int endYear = 0;
    std::vector<engine::GameObject*> TransformsArray;
    engine::Button* confirmBtn = nullptr;
    float alphaFactor = 0.6f;
    float scaleFactor = 0.8f;
    int initilAge = 18;
    int startYear = 1900;
    std::vector<engine::Vector2> initialPositions;
    std::vector<engine::Vector2> initialScales;
    std::vector<float> initialAlphas;
    int ScrollerSize = 0;
    int ScrollerMiddleIndex = 0;
    int currentIndex = 0;
    int initialIndex = 0;
    int yearRange = 0;
    float lerpTime = 2.0f;
    std::function<void(int)> acceptBtnAction;
    bool continueLerpDown = false;
    bool continueLerpUp = false;
    float currentLerpTime = 0;
    /// The object (with a collider) over the wheel that takes drags and the mouse wheel.
    engine::GameObject* dragArea = nullptr;
    /// Years one Page Up or Page Down turns the wheel.
    static constexpr int kPageYears = 10;

    /// Where the current calendar year comes from (tests fix it; empty: the system clock).
    using YearSource = std::function<int()>;
    static void SetYearSource(YearSource source);
    static int CurrentYear();

    void Start() override;
    void Update() override;

    void ActivateScreen();
    void DeactivateScreen();
    void DownArrowPressed();
    void DownArrowReleased();
    void UpArrowPressed();
    void UpArrowReleased();
    void ConfirmBtnClicked();
    /// Turns the wheel by `steps` values at once (positive: later years, as the up arrow), then lets
    /// it glide into place.
    void Turn(int steps);
    /// How far the labels stand from their slots while dragged or gliding, in slots (positive: up).
    float Offset() const { return slotSpacing > 0 ? dragOffset / slotSpacing : 0; }
    bool Gliding() const { return dragging || flinging || dragOffset != 0; }

    /// The text wheel value `r` shows: a year, or the placeholder.
    std::string ValueText(int r) const;
    /// The year of wheel value `r`; 0 for the placeholder.
    int YearOf(int r) const;
    void SetupValues();

private:
    void MoveLabel(int label, int slot);
    bool ArrowsMoving() const;
    /// The pointer's height in the wheel's own units.
    std::optional<float> PointerHeight() const;
    void FollowPointer();
    void Glide(float dt);
    /// Shifts whole slots out of the offset, then lays the labels out where it puts them.
    void ApplyOffset();
    void StopGliding();

    bool dragging = false;
    bool flinging = false;
    float dragOffset = 0;
    float slotSpacing = 0;
    float lastPointerHeight = 0;
    float flingVelocity = 0;
    void RestoreLayout();
    void ShiftUp();
    void ShiftDown();
};

/// What the wheel shows in place of a year until the player picks one.
inline constexpr char kYearPlaceholder[] = "----";

}  // namespace consent
