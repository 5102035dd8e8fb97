// The simulated consent module's form: a card with the privacy title and
// text and two buttons, consent and no consent. It covers the game while
// open, answers once, and its taps follow the overlays' shared rule.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/overlay/OverlayPainter.h"
#include "engine/input/InputEvent.h"

namespace ads::sdk {

class TestConsentForm {
public:
    /// Shows the form; `onChoice` gets true for consent.
    void Open(std::function<void(bool consented)> onChoice);
    bool Shown() const { return form.has_value(); }
    std::optional<engine::Vector2> ButtonPoint(bool consent, int screenWidth, int screenHeight) const;

    void Input(const std::vector<engine::InputEvent>& events, int screenWidth, int screenHeight);
    void Draw(engine::RenderList& list, int screenWidth, int screenHeight) const;

private:
    struct Shown_ {
        std::function<void(bool)> onChoice;
        std::string title, body, note, consent, noConsent;
    };
    static constexpr int kNone = 0, kConsent = 1, kNoConsent = 2;
    struct Layout {
        PixelRect card, consent, noConsent;
        float unit = 1;
    };
    static Layout Lay(int screenWidth, int screenHeight);
    int HitTest(float x, float y, int screenWidth, int screenHeight) const;
    void Choose(bool consented);

    std::optional<Shown_> form;
    int pressed = kNone;
    mutable LabelPool labels;
};

}  // namespace ads::sdk
