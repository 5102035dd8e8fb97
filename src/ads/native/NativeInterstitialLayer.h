// How the native interstitial looks on screen: a dark backdrop, a white card
// with the "Ad" badge (a service text) and the ad-choices mark, the logo and title, the big
// image fitted into its box, the description, the call-to-action button and
// two close buttons. Everything is placed from the window's edges in one
// unit (a 1080th of the shorter side) and the dialog's box is scaled to fit,
// so portrait phones, tablets and landscape windows all get a tidy card.
#pragma once

#include <string>
#include <vector>

#include "ads/overlay/OverlayPainter.h"
#include "engine/render/ScreenLayer.h"

namespace ads {

class NativeInterstitialController;

class NativeInterstitialLayer : public engine::ScreenLayer {
public:
    explicit NativeInterstitialLayer(NativeInterstitialController& owner) : owner(owner) {}

    struct Part {
        std::string name;
        sdk::PixelRect rect;
    };
    /// The dialog's tappable parts on a screen of this size, top-most last.
    std::vector<Part> Parts(int screenWidth, int screenHeight) const;
    /// The centre of a named part on the last drawn screen size.
    engine::Vector2 PointOf(const std::string& name) const;

    bool CoversGame() const override;
    void Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
               int screenHeight) override;
    void Draw(engine::RenderList& list) const override;

private:
    struct Layout {
        float unit = 1;
        sdk::PixelRect card, badge, adChoices, x, logo, title, big, description, install, close;
        float boxScale = 1;
    };
    Layout Lay(int screenWidth, int screenHeight) const;
    std::string HitTest(float x, float y) const;

    NativeInterstitialController& owner;
    int width = 1080, height = 1920;
    mutable sdk::LabelPool labels;
    /// The badge's text, read from the service texts each time the dialog appears.
    mutable std::string badge;
};

}  // namespace ads
