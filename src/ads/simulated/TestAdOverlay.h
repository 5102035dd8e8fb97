// What the simulated networks put on screen: a full-screen test ad
// (interstitial, rewarded or app-open) with its close button, banner strips
// at the bottom of the window, and the consent form with its two buttons. The
// full-screen ad and the consent form cover the game: input goes to them
// only and the engine holds the scene still. Main thread only; the networks
// reach it through the main-thread queue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/overlay/OverlayPainter.h"
#include "ads/sdk/AdMobTypes.h"
#include "engine/render/ScreenLayer.h"

namespace ads::sdk {

struct TestAdSpec {
    std::string network;  // "AdMob" or "Yandex"
    std::string kind;     // "Interstitial", "Rewarded", "App open"
    std::string adUnitId;
    /// Seconds of count-down before the reward and the close button; 0 for non-rewarded ads.
    double rewardSeconds = 0;
};

class TestAdOverlay : public engine::ScreenLayer {
public:
    /// Shows a full-screen test ad. `onReward` runs when a rewarded count-down
    /// ends, `onClosed` when the player closes the ad.
    void OpenFullScreen(TestAdSpec spec, std::function<void()> onReward, std::function<void()> onClosed);
    bool FullScreenShown() const { return fullScreen.has_value(); }
    /// Where the player taps to close the ad; empty while it cannot be closed yet.
    std::optional<engine::Vector2> CloseButtonPoint() const;
    /// The count-down still to run, in whole seconds shown (0 when done or not rewarded).
    int CountdownShown() const;

    /// A banner strip for an ad unit, hidden and empty until loaded and shown.
    int AddBanner(std::string network, std::string adUnitId, AdSize size);
    void SetBannerLoaded(int id, bool loaded);
    void SetBannerVisible(int id, bool visible);
    void RemoveBanner(int id);
    /// The strip's place on screen when it is drawn.
    std::optional<PixelRect> BannerRect(int id) const;
    /// Screen points per density-independent point, as a phone of this size would have.
    static float Density(int screenWidth, int screenHeight);

    /// Shows the consent form; `onChoice` gets true for consent.
    void OpenConsentForm(std::function<void(bool consented)> onChoice);
    bool ConsentFormShown() const { return consentForm.has_value(); }
    std::optional<engine::Vector2> ConsentButtonPoint(bool consent) const;

    bool CoversGame() const override { return fullScreen || consentForm; }
    void Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
               int screenHeight) override;
    void Draw(engine::RenderList& list) const override;

private:
    // The texts each part shows, from the service-text tables when it opens.
    struct FullScreen {
        TestAdSpec spec;
        std::function<void()> onReward, onClosed;
        double elapsed = 0;
        bool rewarded = false;
        std::string badge, kind, note, rewardIn, rewardEarned, unit;
    };
    struct Banner {
        int id;
        std::string network, adUnitId;
        AdSize size;
        bool loaded = false, visible = false;
        std::string badge, caption;
    };
    struct ConsentForm {
        std::function<void(bool)> onChoice;
        std::string title, body, note, consent, noConsent;
    };
    enum class Target { None, Close, Consent, NoConsent };

    struct Layout {
        PixelRect card, close, badge, consent, noConsent;
        float unit = 1;
    };
    Layout Lay() const;
    std::optional<PixelRect> BannerRectOn(const Banner& b) const;
    Target HitTest(float x, float y) const;
    bool CanClose() const;
    void Activate(Target target);
    void DrawFullScreen(const OverlayPainter& p, const Layout& l) const;
    void DrawConsent(const OverlayPainter& p, const Layout& l) const;

    std::optional<FullScreen> fullScreen;
    std::vector<Banner> banners;
    std::optional<ConsentForm> consentForm;
    int nextBanner = 1;
    int width = 1080, height = 1920;
    Target pressed = Target::None;
    mutable LabelPool labels;
};

}  // namespace ads::sdk
