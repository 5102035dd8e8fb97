// What the simulated networks put on screen, as one screen layer: a
// full-screen test ad (FullScreenTestAd), banner strips at the bottom of the
// window (TestAdBanners) and the consent form (TestConsentForm). The
// full-screen ad and the consent form cover the game: input goes to them
// only and the engine holds the scene still. Main thread only; the networks
// reach it through the main-thread queue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/simulated/FullScreenTestAd.h"
#include "ads/simulated/TestAdBanners.h"
#include "ads/simulated/TestConsentForm.h"
#include "engine/render/ScreenLayer.h"

namespace ads::sdk {

class TestAdOverlay : public engine::ScreenLayer {
public:
    /// Shows a full-screen test ad. `onReward` runs when a rewarded count-down
    /// ends, `onClosed` when the player closes the ad.
    void OpenFullScreen(TestAdSpec spec, std::function<void()> onReward, std::function<void()> onClosed) {
        fullScreen.Open(std::move(spec), std::move(onReward), std::move(onClosed));
    }
    bool FullScreenShown() const { return fullScreen.Shown(); }
    /// Where the player taps to close the ad; empty while it cannot be closed yet.
    std::optional<engine::Vector2> CloseButtonPoint() const {
        return fullScreen.CloseButtonPoint(width, height);
    }
    /// The count-down still to run, in whole seconds shown (0 when done or not rewarded).
    int CountdownShown() const { return fullScreen.CountdownShown(); }

    /// A banner strip for an ad unit, hidden and empty until loaded and shown.
    int AddBanner(std::string network, std::string adUnitId, AdSize size) {
        return banners.Add(std::move(network), std::move(adUnitId), size);
    }
    void SetBannerLoaded(int id, bool loaded) { banners.SetLoaded(id, loaded); }
    void SetBannerVisible(int id, bool visible) { banners.SetVisible(id, visible); }
    void RemoveBanner(int id) { banners.Remove(id); }
    /// The strip's place on screen when it is drawn.
    std::optional<PixelRect> BannerRect(int id) const { return banners.Rect(id, width, height); }
    /// Screen points per density-independent point, as a phone of this size would have.
    static float Density(int screenWidth, int screenHeight) {
        return TestAdBanners::Density(screenWidth, screenHeight);
    }

    /// Shows the consent form; `onChoice` gets true for consent.
    void OpenConsentForm(std::function<void(bool consented)> onChoice) {
        consentForm.Open(std::move(onChoice));
    }
    bool ConsentFormShown() const { return consentForm.Shown(); }
    std::optional<engine::Vector2> ConsentButtonPoint(bool consent) const {
        return consentForm.ButtonPoint(consent, width, height);
    }

    bool CoversGame() const override { return fullScreen.Shown() || consentForm.Shown(); }
    void Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
               int screenHeight) override;
    void Draw(engine::RenderList& list) const override;

private:
    FullScreenTestAd fullScreen;
    TestAdBanners banners;
    TestConsentForm consentForm;
    int width = 1080, height = 1920;
};

}  // namespace ads::sdk
