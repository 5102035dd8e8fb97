// The simulated networks' banner strips at the bottom of the window: one per
// banner unit, drawn only while loaded and shown, sized in points as a phone
// of the window's size would size them. They never cover the game; a press
// on a shown strip stays with the strip, as it would on a phone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/overlay/OverlayPainter.h"
#include "ads/sdk/AdMobTypes.h"
#include "engine/input/InputEvent.h"

namespace ads::sdk {

class TestAdBanners {
public:
    /// A strip for an ad unit, hidden and empty until loaded and shown; returns its id.
    int Add(std::string network, std::string adUnitId, AdSize size);
    void SetLoaded(int id, bool loaded);
    void SetVisible(int id, bool visible);
    void Remove(int id);
    /// The strip's place on screen when it is drawn.
    std::optional<PixelRect> Rect(int id, int screenWidth, int screenHeight) const;
    /// Screen points per density-independent point, as a phone of this size would have.
    static float Density(int screenWidth, int screenHeight);

    /// Takes the presses that land on a shown strip out of `events`.
    void KeepPresses(std::vector<engine::InputEvent>& events, int screenWidth, int screenHeight) const;
    void Draw(engine::RenderList& list, int screenWidth, int screenHeight) const;

private:
    struct Banner {
        int id;
        std::string network, adUnitId;
        AdSize size;
        bool loaded = false, visible = false;
        std::string badge, caption;
    };
    static std::optional<PixelRect> RectOn(const Banner& b, int screenWidth, int screenHeight);

    std::vector<Banner> banners;
    int nextId = 1;
    mutable LabelPool labels;
};

}  // namespace ads::sdk
