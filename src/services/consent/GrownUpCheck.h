// The grown-up check in front of every way out of the game (a web page, the
// store, another app) for a child or a user of unknown age: a card over the
// game asks to type a two-digit number written out in words in the player's
// language ("forty-seven") on a keypad of digits. A young reader cannot do it
// by chance (one in a hundred), and holding a button does nothing. A wrong
// digit closes the card, as does Back or Escape; the two right digits let the
// player out. While it is up it takes every input, so nothing under it is
// tapped, and every key clicks. Sizes follow the screen so the card fits in
// portrait and landscape alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/overlay/OverlayPainter.h"
#include "engine/render/ScreenLayer.h"

namespace consent {

struct GrownUpCheckTexts {
    std::string title, prompt, back;
};

class GrownUpCheck : public engine::ScreenLayer {
public:
    /// Shows the card for `answer` (two digits), written as `words`; `done` gets whether the
    /// player typed it.
    void Open(GrownUpCheckTexts texts, std::string words, int answer, std::function<void(bool passed)> done);
    bool Shown() const { return open.has_value(); }
    /// The number in words on show (empty while closed).
    std::string Words() const { return open ? open->words : std::string(); }
    /// The digits typed so far.
    std::string Typed() const { return open ? open->typed : std::string(); }

    /// Runs on every key the card answers (the click sound); `onWrong` on a wrong digit.
    std::function<void()> onClick, onWrong;

    /// Screen points a player taps: a digit's key, Back; empty while closed.
    std::optional<engine::Vector2> KeyPoint(int digit) const;
    std::optional<engine::Vector2> BackPoint() const;

    /// Where the card's parts stand on screen, in pixels (y up): on a screen wider
    /// than tall the words and the answer boxes on the left of a wide card, the
    /// keypad and Back on its right; otherwise one column.
    struct Layout {
        ads::sdk::PixelRect card, keys[10], back, boxes[2];
        float unit = 1, titleY = 0, promptY = 0, wordsY = 0;
        /// The texts' centre line and wrap width.
        float textX = 0, textWidth = 0;
    };
    Layout Lay() const;

    /// The card takes every input while it is up, but the game goes on under it: it is no
    /// other window, so the application is not paused (nor an app-open ad brought on return).
    bool CoversGame() const override { return false; }
    void Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
               int screenHeight) override;
    void Draw(engine::RenderList& list) const override;

private:
    struct Open_ {
        GrownUpCheckTexts texts;
        std::string words;
        std::string answer;
        std::string typed;
        std::function<void(bool)> done;
    };
    // Targets: 0..9 the digit keys, then Back.
    static constexpr int kNone = -1, kBack = 10;
    int HitTest(float x, float y) const;
    void Activate(int target);
    void Close(bool passed);

    std::optional<Open_> open;
    int width = 1080, height = 1920;
    int pressed = kNone;
    mutable ads::sdk::LabelPool labels;
};

}  // namespace consent
