// The simulated networks' full-screen test ad (interstitial, rewarded or app
// open): a card in the network's colour, a badge, and a close button that a
// rewarded ad holds back, showing its count-down, until the reward is earned.
// It covers the game while open; taps follow the overlays' shared rule.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/overlay/OverlayPainter.h"
#include "engine/input/InputEvent.h"

namespace ads::sdk {

struct TestAdSpec {
    std::string network;  // "AdMob" or "Yandex"
    std::string kind;     // "Interstitial", "Rewarded", "App open"
    std::string adUnitId;
    /// Seconds of count-down before the reward and the close button; 0 for non-rewarded ads.
    double rewardSeconds = 0;
};

class FullScreenTestAd {
public:
    /// `onReward` runs when a rewarded count-down ends, `onClosed` when the player closes the ad.
    void Open(TestAdSpec spec, std::function<void()> onReward, std::function<void()> onClosed);
    bool Shown() const { return ad.has_value(); }
    bool CanClose() const;
    /// The count-down still to run, in whole seconds shown (0 when done or not rewarded).
    int CountdownShown() const;
    /// Where the player taps to close the ad; empty while it cannot be closed yet.
    std::optional<engine::Vector2> CloseButtonPoint(int screenWidth, int screenHeight) const;

    /// Runs the count-down by `realDelta` seconds.
    void Advance(double realDelta);
    /// Answers one frame's taps and the back key (Escape closes once closable).
    void Input(const std::vector<engine::InputEvent>& events, int screenWidth, int screenHeight);
    void Draw(engine::RenderList& list, int screenWidth, int screenHeight) const;

private:
    // The texts the ad shows, from the service-text tables when it opens.
    struct Shown_ {
        TestAdSpec spec;
        std::function<void()> onReward, onClosed;
        double elapsed = 0;
        bool rewarded = false;
        std::string badge, kind, note, rewardIn, rewardEarned, unit;
    };
    static constexpr int kNone = 0, kClose = 1;
    struct Layout {
        PixelRect card, close, badge;
        float unit = 1;
    };
    static Layout Lay(int screenWidth, int screenHeight);
    int HitTest(float x, float y, int screenWidth, int screenHeight) const;
    void Close();

    std::optional<Shown_> ad;
    int pressed = kNone;
    mutable LabelPool labels;
};

}  // namespace ads::sdk
