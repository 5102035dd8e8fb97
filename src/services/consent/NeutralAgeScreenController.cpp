// The year wheel. Wheel values run 0 .. yearRange-1 and wrap around: every
// year from startYear to endYear once, with the placeholder between the year
// of someone turning initilAge this year and the year before it. Each label's
// opacity and scale fall off with its distance from the middle label; a step
// slides every label one slot over, then the list is rotated and the labels
// snap back to their slots with new texts. A drag moves the labels with the
// finger and shifts the list each time they pass a whole slot; a flick spins
// on with friction, and the wheel then glides to the nearest slot.
#include "services/consent/NeutralAgeScreenController.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/time/Time.h"

namespace consent {

namespace {

// One source shared by all wheels. The function-local static is built on first use, so it doesn't
// depend on the order of static initialisation; while it is empty, the system clock is used.
NeutralAgeScreenController::YearSource& YearSourceSlot() {
    static NeutralAgeScreenController::YearSource source;
    return source;
}

// Steps get shorter while an arrow is held, approaching this many seconds.
constexpr float kShortestStep = 0.6f;
// Share of the remaining difference removed per frame: a step time of 1.0 becomes 1.0 + (0.6 -
// 1.0) * 0.015 = 0.994 on the next frame.
constexpr float kStepShortening = 0.015f;

// A flick: its speed falls by this factor every second, and below this many
// slots a second the wheel glides to the nearest slot; the fastest flick is capped.
constexpr float kFlingFriction = 3.0f;
constexpr float kSettleSlotsPerSecond = 3.0f;
constexpr float kFastestSlotsPerSecond = 40.0f;
// A glide closes this share of the distance to its slot each second (about 0.3 s).
constexpr float kSettleRate = 14.0f;
// Where a turn by wheel or page key starts its glide: most of a slot away.
constexpr float kTurnGlideSlots = 0.45f;

engine::TextLabel* LabelOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}

float Power(float factor, int distance) {
    return std::pow(factor, static_cast<float>(distance));
}

}  // namespace

// Has to be called before a controller is constructed, since the constructor reads CurrentYear
// into endYear once.
void NeutralAgeScreenController::SetYearSource(YearSource source) {
    YearSourceSlot() = std::move(source);
}

int NeutralAgeScreenController::CurrentYear() {
    if (YearSourceSlot())
        return YearSourceSlot()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

NeutralAgeScreenController::NeutralAgeScreenController() : endYear(CurrentYear()) {}

void NeutralAgeScreenController::Start() {
    yearRange = endYear - startYear + 2;
    currentIndex = initialIndex = endYear - startYear - initilAge;
    ScrollerSize = static_cast<int>(TransformsArray.size());
    lerpTime = initialLerpTime;
    ScrollerMiddleIndex = ScrollerSize / 2;
    initialPositions.clear();
    initialScales.clear();
    initialAlphas.clear();
    for (int i = 0; i < ScrollerSize; ++i) {
        engine::GameObject* label = TransformsArray[static_cast<std::size_t>(i)];
        engine::Vector3 p = label->GetTransform().LocalPosition();
        initialPositions.push_back({p.x, p.y});
        int distance = std::abs(ScrollerMiddleIndex - i);
        float scale = Power(scaleFactor, distance);
        // The depth scale stays 1 so that the label's matrix keeps an inverse.
        label->GetTransform().SetLocalScale({scale, scale, 1});
        initialScales.push_back({scale, scale});
        float alpha = Power(alphaFactor, distance);
        if (auto* text = LabelOf(label))
            text->color.a = alpha;
        initialAlphas.push_back(alpha);
    }
    slotSpacing = ScrollerSize >= 2 ? std::abs(initialPositions[0].y - initialPositions[1].y) : 0;
    SetupValues();
    if (confirmBtn)
        confirmBtn->AddListener([this] { ConfirmBtnClicked(); });
    if (ScrollerSize % 2 == 0)
        engine::Log::Error("Scroller has to have odd number of elements!!!");
}

// Values above the placeholder are one ahead of their year, hence the -1: in a range from 1900
// with the placeholder at 80, value 81 is 1980. The result 0 means no year, and ConfirmBtnClicked
// relies on that.
int NeutralAgeScreenController::YearOf(int r) const {
    if (r == initialIndex)
        return 0;
    return r < initialIndex ? startYear + r : startYear + r - 1;
}

std::string NeutralAgeScreenController::ValueText(int r) const {
    return r == initialIndex ? kYearPlaceholder : std::to_string(YearOf(r));
}

void NeutralAgeScreenController::SetupValues() {
    if (yearRange <= 0)
        return;
    for (int i = 0; i < ScrollerSize; ++i) {
        // Higher labels show later years: with nine labels and currentIndex 80, label 0 gets 84
        // and label 8 gets 76. The double modulo keeps the value within 0 .. yearRange-1 even when
        // the sum is negative.
        int value =
            ((yearRange + currentIndex + ScrollerMiddleIndex - i) % yearRange + yearRange) % yearRange;
        if (auto* text = LabelOf(TransformsArray[static_cast<std::size_t>(i)]))
            text->text = ValueText(value);
    }
    if (confirmBtn)
        confirmBtn->interactable = currentIndex != initialIndex;
}

void NeutralAgeScreenController::ActivateScreen() {
    GetGameObject()->SetActive(true);
}

void NeutralAgeScreenController::DeactivateScreen() {
    GetGameObject()->SetActive(false);
}

// The labels will slide up, and the top one has to travel to the bottom slot. It is hidden first
// so that it isn't seen crossing the wheel.
void NeutralAgeScreenController::DownArrowPressed() {
    continueLerpDown = continueLerpUp = false;
    currentLerpTime = 0;
    lerpTime = initialLerpTime;
    if (!TransformsArray.empty())
        TransformsArray.front()->SetActive(false);
    LerpYearsUp = true;
}

// The step in progress is finished rather than cut off, so even a short tap moves the wheel a full
// slot. Update clears the flag when the step ends.
void NeutralAgeScreenController::DownArrowReleased() {
    LerpYearsUp = false;
    continueLerpDown = true;
}

// Mirror of DownArrowPressed: the labels slide down, so the bottom one wraps to the top and is
// hidden.
void NeutralAgeScreenController::UpArrowPressed() {
    continueLerpDown = continueLerpUp = false;
    currentLerpTime = 0;
    lerpTime = initialLerpTime;
    if (!TransformsArray.empty())
        TransformsArray.back()->SetActive(false);
    LerpYearDown = true;
}

void NeutralAgeScreenController::UpArrowReleased() {
    LerpYearDown = false;
    continueLerpUp = true;
}

void NeutralAgeScreenController::Update() {
    if (ScrollerSize == 0 || static_cast<int>(initialPositions.size()) != ScrollerSize)
        return;
    // The arrows win over a drag or a glide: the wheel snaps to its slots and the arrow steps.
    if (ArrowsMoving()) {
        if (Gliding())
            StopGliding();
    } else if (slotSpacing > 0) {
        FollowPointer();
        if (!dragging) {
            int notches = static_cast<int>(std::lround(engine::Input::MouseScrollDelta()));
            if (notches != 0)
                Turn(notches);
            if (engine::Input::GetKeyDown(engine::KeyCode::PageUp))
                Turn(kPageYears);
            if (engine::Input::GetKeyDown(engine::KeyCode::PageDown))
                Turn(-kPageYears);
            if (flinging || dragOffset != 0)
                Glide(engine::Time::DeltaTime());
        }
        return;
    }
    if (LerpYearsUp || continueLerpDown) {
        lerpTime += (kShortestStep - lerpTime) * kStepShortening;
        if (currentLerpTime >= lerpTime) {
            continueLerpDown = false;
            currentLerpTime = lerpTime;
            ShiftUp();
        } else {
            for (int i = 0; i < ScrollerSize; ++i)
                MoveLabel((i + 1) % ScrollerSize, i);
        }
    }
    if (LerpYearDown || continueLerpUp) {
        lerpTime += (kShortestStep - lerpTime) * kStepShortening;
        if (currentLerpTime >= lerpTime) {
            continueLerpUp = false;
            currentLerpTime = lerpTime;
            ShiftDown();
        } else {
            for (int i = 0; i < ScrollerSize; ++i)
                MoveLabel(i, (i + 1) % ScrollerSize);
        }
    }
}

void NeutralAgeScreenController::MoveLabel(int label, int slot) {
    // The step clock advances once per label and frame.
    currentLerpTime += engine::Time::DeltaTime();
    // With nine labels at 60 frames per second the clock gains 9/60 = 0.15 per frame, so a step of
    // 0.6 takes about four frames. A step time of zero counts as finished instead of dividing by
    // it.
    float f = engine::Clamp01(lerpTime > 0 ? currentLerpTime / lerpTime : 1);
    auto s = static_cast<std::size_t>(slot);
    engine::Transform& t = TransformsArray[static_cast<std::size_t>(label)]->GetTransform();
    engine::Vector3 p = t.LocalPosition();
    // Interpolates from the label's current place, not from where the step began, so a press
    // during a step carries on without a jump.
    t.SetLocalPosition(
        {engine::Lerp(p.x, initialPositions[s].x, f), engine::Lerp(p.y, initialPositions[s].y, f), p.z});
    engine::Vector3 sc = t.LocalScale();
    t.SetLocalScale(
        {engine::Lerp(sc.x, initialScales[s].x, f), engine::Lerp(sc.y, initialScales[s].y, f), 1});
    if (auto* text = LabelOf(TransformsArray[static_cast<std::size_t>(label)]))
        text->color.a = engine::Lerp(text->color.a, initialAlphas[s], f);
}

// Puts element i exactly into slot i, so it must run after the list has been rotated. It also
// shows every label again, which is why the shifts hide theirs afterwards.
void NeutralAgeScreenController::RestoreLayout() {
    for (int i = 0; i < ScrollerSize; ++i) {
        auto s = static_cast<std::size_t>(i);
        engine::GameObject* label = TransformsArray[s];
        engine::Transform& t = label->GetTransform();
        t.SetLocalPosition({initialPositions[s].x, initialPositions[s].y, t.LocalPosition().z});
        t.SetLocalScale({initialScales[s].x, initialScales[s].y, 1});
        if (auto* text = LabelOf(label))
            text->color.a = initialAlphas[s];
        label->SetActive(true);
    }
}

void NeutralAgeScreenController::ShiftUp() {
    // The old top label becomes the last element. As currentIndex drops by one too, the other
    // labels keep the text they had while sliding.
    std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
    RestoreLayout();
    TransformsArray.front()->SetActive(false);
    currentLerpTime = 0;
    currentIndex = currentIndex - 1 < 0 ? yearRange - 1 : currentIndex - 1;
    SetupValues();
}

void NeutralAgeScreenController::ShiftDown() {
    // Reverse iterators rotate the other way: the last element becomes the first.
    std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
    RestoreLayout();
    TransformsArray.back()->SetActive(false);
    currentLerpTime = 0;
    // Wraps from yearRange-1 back to 0.
    currentIndex = (currentIndex + 1) % yearRange;
    SetupValues();
}

bool NeutralAgeScreenController::ArrowsMoving() const {
    return LerpYearsUp || LerpYearDown || continueLerpDown || continueLerpUp;
}

std::optional<float> NeutralAgeScreenController::PointerHeight() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    engine::Vector3 screen = engine::Input::MousePosition();
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, common::kPickDepth});
    return GetGameObject()->GetTransform().WorldInverse().MultiplyPoint(world).y;
}

void NeutralAgeScreenController::FollowPointer() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0) && dragArea && dragArea->ActiveInHierarchy() &&
        common::NameUnderPointer() == dragArea->Name()) {
        if (auto height = PointerHeight()) {
            dragging = true;
            flinging = false;
            flingVelocity = 0;
            lastPointerHeight = *height;
        }
        return;
    }
    if (!dragging)
        return;
    if (auto height = PointerHeight()) {
        float moved = *height - lastPointerHeight;
        lastPointerHeight = *height;
        dragOffset += moved;
        // The flick's speed is the recent motion's, so a finger that stops before lifting stops the wheel.
        float dt = engine::Time::DeltaTime();
        if (dt > 0)
            flingVelocity = engine::Lerp(flingVelocity, moved / dt, 0.5f);
        ApplyOffset();
    }
    if (!Input::GetMouseButton(0)) {
        dragging = false;
        float fastest = kFastestSlotsPerSecond * slotSpacing;
        flingVelocity = std::clamp(flingVelocity, -fastest, fastest);
        flinging = std::abs(flingVelocity) > kSettleSlotsPerSecond * slotSpacing;
    }
}

void NeutralAgeScreenController::Glide(float dt) {
    if (flinging) {
        dragOffset += flingVelocity * dt;
        flingVelocity *= std::exp(-kFlingFriction * dt);
        flinging = std::abs(flingVelocity) > kSettleSlotsPerSecond * slotSpacing;
    } else {
        float target = std::round(dragOffset / slotSpacing) * slotSpacing;
        dragOffset += (target - dragOffset) * std::min(1.0f, dt * kSettleRate);
        if (std::abs(target - dragOffset) < 0.01f * slotSpacing)
            dragOffset = target;
    }
    ApplyOffset();
}

void NeutralAgeScreenController::Turn(int steps) {
    if (dragging || ScrollerSize == 0 || slotSpacing <= 0)
        return;
    flinging = false;
    dragOffset = 0;
    // Later years stand above: their labels come down into the middle.
    for (int i = 0; i < steps; ++i)
        ShiftDown();
    for (int i = 0; i > steps; --i)
        ShiftUp();
    dragOffset = (steps > 0 ? kTurnGlideSlots : -kTurnGlideSlots) * slotSpacing;
    ApplyOffset();
}

void NeutralAgeScreenController::ApplyOffset() {
    // Labels one whole slot up show the next earlier year in the middle: that is a shift up.
    while (dragOffset >= slotSpacing) {
        dragOffset -= slotSpacing;
        ShiftUp();
    }
    while (dragOffset <= -slotSpacing) {
        dragOffset += slotSpacing;
        ShiftDown();
    }
    if (dragOffset == 0) {
        RestoreLayout();
        return;
    }
    float f = std::abs(dragOffset) / slotSpacing;
    int toward = dragOffset > 0 ? -1 : 1;
    for (int i = 0; i < ScrollerSize; ++i) {
        auto s = static_cast<std::size_t>(i);
        int next = i + toward;
        engine::GameObject* label = TransformsArray[s];
        engine::Transform& t = label->GetTransform();
        engine::Vector2 position{initialPositions[s].x, initialPositions[s].y + dragOffset};
        engine::Vector2 scale = initialScales[s];
        float alpha = initialAlphas[s];
        // The label leaving past the card's edge is hidden, as during an arrow's step.
        bool leaving = next < 0 || next >= ScrollerSize;
        if (!leaving) {
            auto n = static_cast<std::size_t>(next);
            position = {engine::Lerp(initialPositions[s].x, initialPositions[n].x, f), position.y};
            scale = {engine::Lerp(scale.x, initialScales[n].x, f),
                     engine::Lerp(scale.y, initialScales[n].y, f)};
            alpha = engine::Lerp(initialAlphas[s], initialAlphas[n], f);
        }
        t.SetLocalPosition({position.x, position.y, t.LocalPosition().z});
        t.SetLocalScale({scale.x, scale.y, 1});
        if (auto* text = LabelOf(label))
            text->color.a = alpha;
        label->SetActive(!leaving);
    }
}

void NeutralAgeScreenController::StopGliding() {
    dragging = flinging = false;
    flingVelocity = 0;
    if (dragOffset == 0)
        return;
    dragOffset = 0;
    RestoreLayout();
    // The arrow that is stepping keeps its label hidden, as its press did.
    if (LerpYearsUp || continueLerpDown)
        TransformsArray.front()->SetActive(false);
    if (LerpYearDown || continueLerpUp)
        TransformsArray.back()->SetActive(false);
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
    int year = YearOf(currentIndex);
    if (year == 0) {
        // The button is disabled on the placeholder; a stray call has no year to offer.
        engine::Log::Warning("Age screen: no year chosen yet");
        return;
    }
    // Counts this year's birthday as still to come, giving the lowest age possible: with endYear
    // 2000, 1987 gives 12 and 1986 gives 13. endYear itself gives -1.
    int age = endYear - year - 1;
    engine::Log::Error("User age is " + std::to_string(age));
    // GDPRController::Awake sets this action; it stores the age, hides this screen and asks the
    // consent module.
    if (acceptBtnAction)
        acceptBtnAction(age);
}

}  // namespace consent
