// Opening, filling, taps and closing of the native interstitial. The screen
// is the controller's object: activating it opens the dialog, deactivating it
// closes it. While it is up the overlay covers the game, so the delayed
// close runs on the overlay's real-time frames, not on scene time.
#include "ads/native/NativeInterstitialController.h"

#include <cmath>
#include <sstream>

#include "ads/Komunikacija.h"
#include "ads/native/NativeAdPicture.h"
#include "ads/native/NativeInterstitialLayer.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"

namespace ads {
namespace {
// Parts of the dialog that play the press animation.
constexpr const char* kAnimated[] = {
    NativeInterstitialController::kXButton,  NativeInterstitialController::kCloseButton,
    NativeInterstitialController::kBigImage, NativeInterstitialController::kLogo,
    NativeInterstitialController::kTitle,    NativeInterstitialController::kDescription,
    NativeInterstitialController::kInstall,  NativeInterstitialController::kAdChoices};

// A picture Komunikacija holds, checked on disk: it must still be a PNG.
bool Usable(const NativeAdTexture& t, const char* what) {
    // ReadNativeAdPicture fills this with the reason for a refusal, which completes the warning
    // below. PodesiDijalog2 runs this check on the logo and the big image before it fills anything
    // in.
    std::string error;
    auto read = ReadNativeAdPicture(t.path, error);
    if (!read) {
        engine::Log::Warning(std::string("Native interstitial not shown: the ") + what + " '" + t.path +
                             "' " + error);
        return false;
    }
    return true;
}
}  // namespace

NativeInterstitialController::NativeInterstitialController()
    : layer(std::make_unique<NativeInterstitialLayer>(*this)) {
    // Each animated part needs its entry here, because SetPressedFlag and PressedFlag only look
    // names up. A part left out of kAnimated would never report as pressed.
    for (const char* name : kAnimated)
        animatorFlags[name] = false;
}

// The engine holds a plain pointer to the layer this object owns, so it has to be withdrawn before
// the layer is freed. Unlike OnDestroy, this may run when no engine exists any more, hence the
// check first.
NativeInterstitialController::~NativeInterstitialController() {
    if (engine::Engine::Current())
        engine::Engine::Get().RemoveScreenLayer(layer.get());
}

void NativeInterstitialController::Awake() {
    engine::Engine::Get().AddScreenLayer(layer.get());
}

void NativeInterstitialController::OnDestroy() {
    engine::Engine::Get().RemoveScreenLayer(layer.get());
}

void NativeInterstitialController::OnEnable() {
    if (Komunikacija::isIphoneX) {
        closeDugmed2 = {0.0003905327f, -830, 0};
        slikaBigNative2.anchoredPosition = {0, -112};
        slikaAdSence2.anchoredPosition = {0, -112};
    }
    // Saved before the registration can refuse the dialog, because OnDisable writes this value
    // back. Saved later, a refused opening could restore a volume left from an earlier showing.
    prethodniVolume = engine::AudioListener::Volume();
    auto* orchestration = Komunikacija::instance;
    if (orchestration && !orchestration->RegisterForDialog2()) {
        GetGameObject()->SetActive(false);
        return;
    }
    engine::AudioListener::SetVolume(0);
    ponovi = true;
    // Drops a countdown and a pressed part left from an earlier showing, so neither can close or
    // tap the new one.
    closeIn = -1;
    rez2dKamera.clear();
    if (!PodesiDijalog2())
        GetGameObject()->SetActive(false);
}

// Both pictures are checked before any field changes, so a false return leaves the dialog's
// contents as they were. OnEnable answers false by deactivating the object.
bool NativeInterstitialController::PodesiDijalog2() {
    auto* orchestration = Komunikacija::instance;
    if (!orchestration || (!orchestration->icon && orchestration->textures.empty())) {
        engine::Log::Warning("Native interstitial not shown: no native ad picture");
        return false;
    }
    // An ad without an icon uses its first texture as the logo, and the same texture then also
    // fills the big image.
    const NativeAdTexture& logo =
        orchestration->icon ? *orchestration->icon : orchestration->textures.front();
    if (!Usable(logo, "logo"))
        return false;
    if (orchestration->textures.empty() || !Usable(orchestration->textures.front(), "big image")) {
        if (orchestration->textures.empty())
            engine::Log::Warning("Native interstitial not shown: the ad has no big image");
        return false;
    }
    prikazanDijalog = 2;
    // Without data the three texts keep what they held before, and the dialog still opens.
    if (dijalogData2) {
        titleTXTd2.text = dijalogData2->adtitleFaceInterstitial;
        callToActionTXTd2.text = dijalogData2->adCalltoActionFaceInterstitial;
        descriptionTXTd2.text = dijalogData2->adDescriptionInterstitial;
    }
    slikaNative2.sprite = logo.resource;
    slikaNative2.textureWidth = logo.width;
    slikaNative2.textureHeight = logo.height;
    slikaNative2.pivot = {0.5f, 0.5f};

    const NativeAdTexture& big = orchestration->textures.front();
    slikaBigNative2.sprite = big.resource;
    slikaBigNative2.textureWidth = big.width;
    slikaBigNative2.textureHeight = big.height;
    slikaBigNative2.pivot = {0.5f, 0.5f};
    // The casts keep the fraction: 1200 by 800 gives 1.5, where integer division would give 1.
    float r = static_cast<float>(big.width) / static_cast<float>(big.height);
    std::ostringstream line;
    line << "textureOdnos : " << r;
    engine::Log::Info(line.str());
    slikaBigNative2.sizeDelta = FitBigImage(r);
    if (!dijalozi.empty())
        dijalozi.front().shown = true;
    return true;
}

// Keeps the picture's proportions and makes it touch the box on one axis. The default box of 1536
// by 642 has a ratio of about 2.39. A ratio of 1.5 is narrower, so the height stays 642 and the
// width becomes 963. A ratio of 3 is wider, so the width stays 1536 and the height becomes 512.
// Fractions are cut off, so the result never exceeds the box.
engine::Vector2 NativeInterstitialController::FitBigImage(float r) const {
    if (sirinaBigImage2 / visinaBigImage2 > r)
        return {std::trunc(r * visinaBigImage2), visinaBigImage2};
    return {sirinaBigImage2, std::trunc(sirinaBigImage2 / r)};
}

void NativeInterstitialController::UpaliOdgovarajuciDijalog() {
    PodesiDijalog2();
}

void NativeInterstitialController::OnDisable() {
    engine::AudioListener::SetVolume(prethodniVolume);
    // Cleared before the next ad is requested, so a value the request itself writes to the flag is
    // not overwritten.
    if (dijalogData2)
        dijalogData2->imaVelikuSlikuNativeIntersititial = false;
    if (engine::GameObject::Find("Komunikacija"))
        if (auto* orchestration = Komunikacija::instance)
            orchestration->UcitajNoviNativeInterstitialAd2();
    if (!dijalozi.empty())
        dijalozi.front().shown = false;
    closeIn = -1;
    // pom outlives the release, and the screen can close while a part is still held. Clearing the
    // flag here keeps that part from appearing pressed at the next opening.
    if (!pom.empty())
        SetPressedFlag(pom, false);
}

// The check makes a second close do nothing, for example when a close button and the delayed close
// both ask for it.
void NativeInterstitialController::Close() {
    if (GetGameObject()->ActiveSelf())
        GetGameObject()->SetActive(false);
}

void NativeInterstitialController::ZatvoriSve() {
    engine::Log::Info("zatvara native ad");
    Close();
}

void NativeInterstitialController::KlikNaAdchoice() {
    engine::Log::Info("otvara adchoices1");
}

void NativeInterstitialController::KlikNaAdchoice2() {
    engine::Log::Info("otvara adchoices2");
}

// Uses find because operator[] would add unknown names, and is not available in a const method.
bool NativeInterstitialController::PressedFlag(const std::string& name) const {
    auto it = animatorFlags.find(name);
    return it != animatorFlags.end() && it->second;
}

void NativeInterstitialController::SetPressedFlag(const std::string& name, bool on) {
    auto it = animatorFlags.find(name);
    if (it != animatorFlags.end())
        it->second = on;
}

void NativeInterstitialController::Press(const std::string& name) {
    rez2dKamera = name;
    pom = name;
    SetPressedFlag(pom, true);
}

// A tap needs the same non-empty name at press and release. Pressing the logo and releasing over
// the title does nothing but clear the logo's flag. The name is copied first, so the flag cleared
// at the end belongs to the part held when the release arrived, whatever the tap changes.
void NativeInterstitialController::Release(const std::string& name) {
    std::string pressed = pom;
    if (!name.empty() && name == rez2dKamera)
        TapOnPart(name);
    SetPressedFlag(pressed, false);
}

void NativeInterstitialController::TapOnPart(const std::string& name) {
    engine::Log::Info("KlikNa2DObjekat native ad: " + name);
    if (name == kXButton || name == kCloseButton) {
        ZatvoriSve();
    } else if (name == kBigImage || name == kLogo || name == kTitle || name == kDescription ||
               name == kInstall) {
        // Only the first tap starts the countdown; more taps on the ad do not prolong it. A close
        // button still closes at once, and OnDisable then cancels the countdown.
        if (closeIn < 0)
            closeIn = 1.0;  // UgasiSebe
    } else if (name == kAdChoices) {
        KlikNaAdchoice2();
    }
}

void NativeInterstitialController::Tick(double realDelta) {
    if (closeIn < 0)
        return;
    // With 1.0 second left and steps of 0.4, the value goes 0.6, 0.2, -0.2 and the third step
    // closes. It is reset before Close, so a leftover of exactly zero cannot count as a running
    // countdown.
    closeIn -= realDelta;
    if (closeIn <= 0) {
        closeIn = -1;
        Close();
    }
}

}  // namespace ads
