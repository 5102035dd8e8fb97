// The long-lived orchestration through which the game reaches advertising and
// the store. It turns the three placement assets into placements and loads
// them when the ad manager is ready, decides whether an interstitial may
// appear at a moment of play ("entry", "gameOver"), offers the native
// interstitial before or after the network one, shows an app-open ad on a
// long return from the background, mutes the game while a full-screen ad is
// up, and opens the store pages and the review prompt. Scenes reach it by the
// object name "Komunikacija" with named messages (game/shared/Komunikacija.h).
// The class-wide switches are set by remote configuration and read by menus.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdPlacementSettings.h"
#include "ads/BaseAd.h"
#include "ads/GameAdInfo.h"
#include "ads/PlatformType.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace shared {
class GameSettings;
}

namespace ads {

class AdsManager;
struct NativeInterstitialData;

/// A picture the native-ad source delivered (RGBA, rows top first).
struct NativeAdTexture {
    int width = 0;
    int height = 0;
    std::string path;      // the file
    std::string resource;  // the same picture as a resource path, for drawing
};

class Komunikacija : public engine::Component {
public:
    /// What the orchestration asks of the services around it; the services
    /// set-up connects them (tests set their own). Unset ones read as the
    /// values of a fresh start and do nothing.
    struct Services {
        std::function<bool()> showAdsOnGameOver;
        std::function<int()> adsTimeDelay;
        std::function<bool()> showInterstitialFirst;
        std::function<bool()> showOpenAd;
        /// Logs an analytics event with no parameters.
        std::function<void(const std::string&)> logEvent;
        /// The review prompt (CallAppRate).
        std::function<void(bool fromSettings)> callAppRate;
        /// The local date and time now (the first-entry marker).
        std::function<std::chrono::system_clock::time_point()> now;
    };

    static inline Komunikacija* instance = nullptr;
    /// The store this build is made for; the menus hide what does not belong to it.
    static inline PlatformType platformType = PlatformType::GooglePlay;
    /// True on tall screens (height / width above 1.8); read by menu layouts.
    static inline bool isIphoneX = false;
    /// Real-time seconds of the last interstitial shown.
    static inline float vremeZadnjeReklame = -60;
    static inline std::string lokacijaNativeInterstitial;
    static inline bool pozvaoNaPocetku = false;
    /// True: the AdMob network serves; false: the Yandex network.
    static inline bool isDefaultLocation = true;
    /// Whether the start-up loader may show the entry ad in the first session.
    static inline bool showEntryAdsFirstSession = false;
    /// Whether the entry screen may offer the consent-revocation button.
    static inline bool revoke_consent_settings_required = false;

    static constexpr const char* kFirstEntryTimeKey = "FirstEntryTime";
    static constexpr const char* kNextDayEnterLogKey = "NextDayEnterLog";

    // Wired by the services set-up.
    Services services;
    AdsManager* adsManager = nullptr;
    shared::GameSettings* gameSettings = nullptr;
    engine::GameObject* nativeInterstitialObject = nullptr;
    NativeInterstitialData* interstitialData2 = nullptr;
    AdPlacementSettings* interstitialStart = nullptr;
    AdPlacementSettings* interstitialEnd = nullptr;
    AdPlacementSettings* appOpenResume = nullptr;

    std::string interstitialLocation;
    bool isActiveScript = false;
    float pauseTime = -30;
    int secondsInGame = 0;
    bool fiveMinutesPassed = false;
    bool unifiedNativeAdLoaded = false;
    bool unifiedNativeAdFullyLoaded = false;
    bool soundWasOn = true;
    std::optional<GameAdInfo> interstitialInfoEntry;
    std::optional<GameAdInfo> interstitialInfo;
    std::optional<GameAdInfo> appOpenInfo;
    /// The native ad's pictures: the first texture is the big image.
    std::vector<NativeAdTexture> textures;
    std::optional<NativeAdTexture> icon;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void LoadAdsOnStart();
    void LoadOtherAds();
    void SetAndLoadAd(std::optional<GameAdInfo>& placement, const AdPlacementSettings* settings);
    void PrikaziReklamu(const std::string& lokacija);
    void NativePreAdmob(const std::string& lokacija);
    void ReklamePosleAdmob(const std::string& lokacija);
    void ReklamaPrikazana(const std::string& arg);
    void ReklamaSklonjena(const std::string& arg);
    /// Records now as the time of the last interstitial.
    void ReklamaPrikazana();
    bool ProveriSpremnostNativeInterstitial() const { return unifiedNativeAdFullyLoaded; }
    void RateTheGame(bool fromSettings);
    void OpenGamePage();
    void MoreGames();
    void LogEvent(const std::string& evName);

    // Native-ad entry points for an outside native-ad source.
    void UcitajNoviNativeInterstitialAd2();
    void UcitanNativeAdZaInterstitial2(const std::string& arg);
    void PodesiAdTitleInterstitial2(const std::string& arg);
    void PodesiCallToActionInterstitial2(const std::string& arg);
    void PodesiAdChoiceUrlInterstitial2(const std::string& arg);
    void PodesiDescriptionInterstitial2(const std::string& arg);
    void OglasJeSaVelikuSliku2(const std::string& arg);
    void OtvoriNativeInterstitialAd2();

    // Entry points scene buttons and messages may call; they keep no duty.
    void postScore(const std::string& arg);
    bool RegisterForDialog2() { return true; }
    void face() {}
    void postAch(const std::string&) {}
    void ChoosePicture() {}
    void ShowInterstitial() {}
    void NativeAwake() {}
    void RemoveListeners() {}

    /// The store's app-details address of this app, from the settings.
    static std::string StorePageUrl();
    /// The "FirstEntryTime" form: 100-ns ticks since the year 1 of the local
    /// time, with the local-time flag in the top bits, as signed decimal text.
    static std::string PackLocalDate(std::chrono::system_clock::time_point utc);
    /// The local time a packed date names; nothing for text that is not one.
    static std::optional<std::chrono::system_clock::time_point> UnpackLocalDate(const std::string& text);

    /// Back to the values of a fresh process (tests).
    static void ResetStatics();

private:
    void ShowPlacement(const std::string& lokacija, bool fallBackToNative);
    void ShowNativeInterstitial(const std::string& lokacija);
    void CheckFirstEntry();
    void RegisterMessages();
    bool ShowAdsOnGameOver() const;
    int AdsTimeDelay() const;
    static float Now();

    bool duplicate = false;
};

}  // namespace ads
