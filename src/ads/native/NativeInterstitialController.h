// The native interstitial screen: a full-screen dialog built from the native
// ad Komunikacija holds (title, description, call to action, logo and big
// image), drawn above every scene while its object is active. Opening mutes
// the game and fills the dialog; the close buttons close it at once, a tap on
// the ad closes it a second later (the ad itself opens nothing); closing
// brings the volume back and asks Komunikacija for the next native ad. Taps
// are resolved to the dialog's named parts in screen pixels, a press and its
// release must land on the same part to count as a click.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/NativeInterstitialData.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace ads {

class NativeInterstitialLayer;

class NativeInterstitialController : public engine::Component {
public:
    /// An image element of the dialog: which picture it shows and how big.
    struct ImageElement {
        std::string sprite;  // resource path of the picture; empty for none
        int textureWidth = 0, textureHeight = 0;
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 sizeDelta;
        engine::Vector2 anchoredPosition;
    };
    struct TextElement {
        std::string text;
    };
    struct Dialog {
        std::string name;
        bool shown = false;
    };

    // Dialog part names: the ones a tap resolves to.
    static constexpr const char* kXButton = "xDugmeNativeInterstitial";
    static constexpr const char* kCloseButton = "closeDugme2";
    static constexpr const char* kBigImage = "bigImage2Dugme";
    static constexpr const char* kLogo = "logoImage2Dugme";
    static constexpr const char* kTitle = "TittleText2Dugme";
    static constexpr const char* kDescription = "DescriptionText2Dugme";
    static constexpr const char* kInstall = "Install2Dugme";
    static constexpr const char* kAdChoices = "AdChoice2Dugme";
    static constexpr const char* kPressedFlag = "dugmePritisnuto";

    /// Taps are resolved through the overlay's screen pixels; kept for scenes that assign one.
    engine::Camera* HudCamera = nullptr;
    std::string rez2dKamera;
    /// The location ("entry", "gameOver") the screen was opened for; set by Komunikacija.
    static inline std::string currentLocation;
    ImageElement slikaNative2, slikaBigNative2, slikaAdSence2;
    TextElement callToActionTXTd2, titleTXTd2, descriptionTXTd2;
    /// Local position of the close button.
    engine::Vector3 closeDugmed2{0, -760, 0};
    float visinaBigImage2 = 642;
    float sirinaBigImage2 = 1536;
    std::vector<Dialog> dijalozi{{"NativeInterstitialDialog"}};
    int prikazanDijalog = 0;
    float prethodniVolume = 1;
    NativeInterstitialData* dijalogData2 = nullptr;
    bool ponovi = true;
    std::string pom;
    bool vratiZvuk = false;

    NativeInterstitialController();
    ~NativeInterstitialController() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bound to the dialog's buttons.
    void ZatvoriSve();
    void KlikNaAdchoice();
    void KlikNaAdchoice2();
    void OtvoriNativeAd() {}
    void UkljuciX() {}
    void TestirajImplementaciju() {}
    void UpaliOdgovarajuciDijalog();

    /// Fills the dialog from the asset and Komunikacija's pictures; false when
    /// there is no usable picture to show.
    bool PodesiDijalog2();
    /// The size the big image takes in the box for an aspect ratio width / height.
    engine::Vector2 FitBigImage(float ratio) const;

    // Input from the overlay, in dialog part names ("" for none).
    void Press(const std::string& name);
    void Release(const std::string& name);
    /// Runs the delayed close; called with real seconds while the screen is up.
    void Tick(double realDelta);
    bool Shown() const { return !dijalozi.empty() && dijalozi.front().shown; }
    /// The "dugmePritisnuto" flag of a part (false for one without animator).
    bool PressedFlag(const std::string& name) const;
    NativeInterstitialLayer& Layer() { return *layer; }

private:
    void TapOnPart(const std::string& name);
    void SetPressedFlag(const std::string& name, bool on);
    void Close();

    std::unique_ptr<NativeInterstitialLayer> layer;
    std::map<std::string, bool> animatorFlags;
    double closeIn = -1;  // seconds to the delayed close; negative when none is due
    bool opening = false;
};

}  // namespace ads
