// The desktop review service's rating dialog: a card over the game with a
// title, five stars the player taps (every star up to the tapped one lights),
// a Submit button that answers once a star is chosen, and "Not now". It
// covers the game while shown, so the engine holds the scene still, and it
// tells its owner once when the player submits or declines. Sizes follow a
// 1080th of the shorter screen side; everything is placed from the centre.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/overlay/OverlayPainter.h"
#include "engine/render/ScreenLayer.h"

namespace services::review {

struct RatingDialogTexts {
    std::string title, submit, notNow;
};

class RatingDialog : public engine::ScreenLayer {
public:
    /// Shows the dialog; `onAnswer` gets the stars given (0 when declined).
    void Open(RatingDialogTexts texts, std::function<void(int stars)> onAnswer);
    bool Shown() const { return open.has_value(); }
    /// Stars lit now (0 before a tap).
    int StarsChosen() const { return open ? open->stars : 0; }
    /// Runs on every tap the dialog answers (the click sound).
    std::function<void()> onClick;

    /// Screen points a player taps: star 1 to 5, Submit, "Not now"; empty while closed.
    std::optional<engine::Vector2> StarPoint(int star) const;
    std::optional<engine::Vector2> SubmitPoint() const;
    std::optional<engine::Vector2> NotNowPoint() const;

    bool CoversGame() const override { return open.has_value(); }
    void Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
               int screenHeight) override;
    void Draw(engine::RenderList& list) const override;

private:
    struct Open_ {
        RatingDialogTexts texts;
        std::function<void(int)> onAnswer;
        int stars = 0;
    };
    // Targets: 1..5 the stars, then these.
    static constexpr int kNone = 0, kSubmit = 6, kNotNow = 7;
    struct Layout {
        ads::sdk::PixelRect card, stars[5], submit, notNow;
        float unit = 1;
    };
    Layout Lay() const;
    int HitTest(float x, float y) const;
    void Activate(int target);

    std::optional<Open_> open;
    int width = 1080, height = 1920;
    int pressed = kNone;
    mutable ads::sdk::LabelPool labels;
};

}  // namespace services::review
