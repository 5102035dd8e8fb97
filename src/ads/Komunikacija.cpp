// The orchestration's start, its placements, the interstitial rules, the
// sound while an ad is up and the store pages.
#include "ads/Komunikacija.h"

#include <cmath>
#include <ctime>

#include "ads/AdsManager.h"
#include "ads/NativeInterstitialData.h"
#include "ads/VideoReklame.h"
#include "ads/native/NativeInterstitialController.h"
#include "common/Settings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/shared/GameSettings.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/LeaveGame.h"

namespace ads {
namespace {
using shared::Komunikacija::kEntry;
using shared::Komunikacija::kGameOver;
// 100-ns ticks from the year 1 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
// The top bit marks local time, and the mask keeps the lower 62 bits, which hold the ticks.
constexpr std::uint64_t kLocalKindFlag = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

// Seconds east of UTC at the moment `t`, daylight saving included, so the result can differ
// between two dates in the same zone. One hour ahead of UTC gives 3600.
long LocalOffsetSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// A message argument of another type reads as empty text, so handlers need no type check of their
// own.
std::string Text(const engine::MessageArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg))
        return *s;
    return {};
}

// Accepts the forms in which a message may carry a yes or no. Non-zero numbers count as true, but
// text must be exactly "true" or "1"; "True" or "yes" reads as false.
bool Flag(const engine::MessageArg& arg) {
    if (auto* i = std::get_if<int>(&arg))
        return *i != 0;
    if (auto* f = std::get_if<float>(&arg))
        return *f != 0;
    if (auto* s = std::get_if<std::string>(&arg))
        return *s == "true" || *s == "1";
    return false;
}
}  // namespace

float Komunikacija::Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

void Komunikacija::Awake() {
    // The first instance wins. A later one marks itself as a duplicate and leaves before
    // registering messages, and the mark makes Start and OnDestroy leave the shared state alone.
    if (instance && instance != this) {
        duplicate = true;
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    instance = this;
    // An object that is already long-lived is left as it is; otherwise it is moved out of the
    // scene's lifetime here.
    if (!GetGameObject()->LongLived())
        engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    isActiveScript = true;
    RegisterMessages();
}

void Komunikacija::OnDestroy() {
    // The pointer is cleared just by the instance that owns it, so a duplicate going away does not
    // cut off the live one.
    if (!duplicate && instance == this)
        instance = nullptr;
}

void Komunikacija::RegisterMessages() {
    OnMessage("PrikaziReklamu", [this](const engine::MessageArg& a) { PrikaziReklamu(Text(a)); });
    OnMessage("MoreGames", [this](const engine::MessageArg&) { MoreGames(); });
    OnMessage("RateTheGame", [this](const engine::MessageArg& a) { RateTheGame(Flag(a)); });
    OnMessage("OpenGamePage", [this](const engine::MessageArg&) { OpenGamePage(); });
    OnMessage("LogEvent", [this](const engine::MessageArg& a) { LogEvent(Text(a)); });
    // Passing text selects the overload that mutes the game. The overload without an argument
    // merely records the time of the last interstitial.
    OnMessage("ReklamaPrikazana", [this](const engine::MessageArg& a) { ReklamaPrikazana(Text(a)); });
    OnMessage("ReklamaSklonjena", [this](const engine::MessageArg& a) { ReklamaSklonjena(Text(a)); });
    OnMessage("UcitajNoviNativeInterstitialAd2",
              [this](const engine::MessageArg&) { UcitajNoviNativeInterstitialAd2(); });
    OnMessage("UcitanNativeAdZaInterstitial2",
              [this](const engine::MessageArg& a) { UcitanNativeAdZaInterstitial2(Text(a)); });
    OnMessage("PodesiAdTitleInterstitial2",
              [this](const engine::MessageArg& a) { PodesiAdTitleInterstitial2(Text(a)); });
    OnMessage("PodesiCallToActionInterstitial2",
              [this](const engine::MessageArg& a) { PodesiCallToActionInterstitial2(Text(a)); });
    OnMessage("PodesiAdChoiceUrlInterstitial2",
              [this](const engine::MessageArg& a) { PodesiAdChoiceUrlInterstitial2(Text(a)); });
    OnMessage("PodesiDescriptionInterstitial2",
              [this](const engine::MessageArg& a) { PodesiDescriptionInterstitial2(Text(a)); });
    OnMessage("OglasJeSaVelikuSliku2",
              [this](const engine::MessageArg& a) { OglasJeSaVelikuSliku2(Text(a)); });
    OnMessage("OtvoriNativeInterstitialAd2",
              [this](const engine::MessageArg&) { OtvoriNativeInterstitialAd2(); });
    OnMessage("postScore", [this](const engine::MessageArg& a) { postScore(Text(a)); });
    // These names do nothing but still need a handler, since the engine reports a message that
    // nobody answers.
    for (const char* inert : {"face", "postAch", "ChoosePicture", "ShowInterstitial", "NativeAwake",
                              "RemoveListeners", "RegisterForDialog2"})
        OnMessage(inert, [](const engine::MessageArg&) {});
}

void Komunikacija::Start() {
    if (duplicate)
        return;
    if (gameSettings)
        gameSettings->LoadSettings();
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    // The width test guards the division, and the casts keep the fraction. 2340 x 1080 gives about
    // 2.17 and counts as tall, 1920 x 1080 gives about 1.78 and does not.
    if (w > 0 && static_cast<float>(h) / static_cast<float>(w) > 1.8f) {
        engine::Log::Info("jeste iphone x i slicno preko 1.8 odnos");
        isIphoneX = true;
    } else {
        isIphoneX = false;
    }
    if (!pozvaoNaPocetku)
        pozvaoNaPocetku = true;
    CheckFirstEntry();
    // Counts one per tick, first after a second and then each second, so fiveMinutesPassed turns
    // true at the 300th tick and stays true.
    InvokeRepeating(
        [this] {
            ++secondsInGame;
            if (secondsInGame >= 300)
                fiveMinutesPassed = true;
        },
        1.0f, 1.0f, "secondsInGame");
}

// Keeps two markers in the preferences. The first run stores the entry date and stops there; later
// runs compare against that date and may add the next-day marker.
void Komunikacija::CheckFirstEntry() {
    const auto now = services.now ? services.now() : std::chrono::system_clock::now();
    if (engine::PlayerPrefs::HasKey(kFirstEntryTimeKey)) {
        auto first = UnpackLocalDate(engine::PlayerPrefs::GetString(kFirstEntryTimeKey));
        // Unreadable text is kept and not replaced with today, as that would restart the day
        // count.
        if (!first) {
            engine::Log::Warning("FirstEntryTime is not a date; left as it is");
            return;
        }
        // Whole 24-hour periods, not calendar days: 36 hours after the first entry gives 1, 20
        // hours gives 0 even if midnight has passed.
        const double days = std::floor(std::chrono::duration<double>(now - *first).count() / 86400.0);
        // The marker is written once, on the first start that falls 1 to 99 days after the first
        // entry. The check here is for the key's presence, not its text.
        if (std::isfinite(days) && days >= 1 && days <= 99 &&
            !engine::PlayerPrefs::HasKey(kNextDayEnterLogKey))
            engine::PlayerPrefs::SetString(kNextDayEnterLogKey, "aaa");
    } else {
        engine::PlayerPrefs::SetString(kFirstEntryTimeKey, PackLocalDate(now));
    }
}

std::string Komunikacija::PackLocalDate(std::chrono::system_clock::time_point utc) {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
            utc.time_since_epoch());
    // Shifts the instant to local wall time in 100-ns ticks. The Unix epoch one hour ahead of UTC
    // gives 621355968000000000 + 36000000000 = 621356004000000000.
    const std::int64_t ticks = kUnixEpochTicks + sinceEpoch.count() + LocalOffsetSeconds(t) * 10000000LL;
    const std::uint64_t packed = (static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKindFlag;
    // With the top bit set the signed value is negative, so the text starts with a minus sign.
    // UnpackLocalDate relies on reading it back as a signed number.
    return std::to_string(static_cast<std::int64_t>(packed));
}

std::optional<std::chrono::system_clock::time_point> Komunikacija::UnpackLocalDate(const std::string& text) {
    // The longest signed 64-bit value takes 20 characters, so longer text is turned away before
    // parsing.
    if (text.empty() || text.size() > 21)
        return std::nullopt;
    std::size_t used = 0;
    std::int64_t packed = 0;
    // std::stoll throws both for text that is not a number and for one out of range; either case
    // gives no date.
    try {
        packed = std::stoll(text, &used);
    } catch (...) {
        return std::nullopt;
    }
    // std::stoll stops at the first character that does not fit, so "12abc" parses as 12 with
    // `used` at 2. Comparing lengths rejects such text.
    if (used != text.size())
        return std::nullopt;
    // Working on the unsigned value lets the mask strip the flag bits, which turns the negative
    // stored number back into plain ticks.
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    const std::int64_t unixTicks = ticks - kUnixEpochTicks;
    std::chrono::system_clock::time_point local{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>(unixTicks))};
    // Back from local wall time to an instant, with the offset in force then.
    return local - std::chrono::seconds(LocalOffsetSeconds(std::chrono::system_clock::to_time_t(local)));
}

// Picks up a native ad on the frame after its source sets unifiedNativeAdLoaded. That flag is
// cleared at once so one delivery is handled once, and unifiedNativeAdFullyLoaded then tells the
// show methods that an ad is ready.
void Komunikacija::Update() {
    if (!unifiedNativeAdLoaded)
        return;
    engine::Log::Info("UCITAN OGLAS KOMUNIKACIJA UPDATE");
    unifiedNativeAdLoaded = false;
    // "ima" is the exact word that UcitanNativeAdZaInterstitial2 takes as yes.
    UcitanNativeAdZaInterstitial2("ima");
    unifiedNativeAdFullyLoaded = true;
}

void Komunikacija::OnApplicationPause(bool paused) {
    // Going to the background saves the settings and stamps the time; the rest of the method runs
    // on the way back and measures the absence from that stamp.
    if (paused) {
        if (gameSettings)
            gameSettings->SaveSettings();
        pauseTime = Now();
        return;
    }
    // The service is tested before it is called because calling an empty std::function throws.
    const bool openAd = services.showOpenAd && services.showOpenAd();
    // With the default delay of 60, a return after 45 seconds shows nothing and one after 61
    // seconds asks for the app-open ad.
    if (openAd && Now() - pauseTime > static_cast<float>(AdsTimeDelay()) && adsManager)
        adsManager->ShowAd(appOpenInfo ? &*appOpenInfo : nullptr, [](bool success) {
            if (success)
                engine::Log::Info("prikazuje app open ad");
        });
}

// The entry interstitial is requested at once, and the other two placements follow 4 seconds later
// so that the requests do not all start together.
void Komunikacija::LoadAdsOnStart() {
    engine::Log::Info("komunikacija LoadAdsOnStart");
    SetAndLoadAd(interstitialInfoEntry, interstitialStart);
    Invoke([this] { LoadOtherAds(); }, 4.0f, "LoadOtherAds");
}

void Komunikacija::LoadOtherAds() {
    engine::Log::Info("komunikacija LoadOtherAds");
    SetAndLoadAd(interstitialInfo, interstitialEnd);
    SetAndLoadAd(appOpenInfo, appOpenResume);
}

// Rebuilds a placement from its asset and requests its ad. An asset that is absent or of type None
// leaves the placement empty, and the show methods then pass null to the ad manager.
void Komunikacija::SetAndLoadAd(std::optional<GameAdInfo>& placement, const AdPlacementSettings* settings) {
    engine::Log::Info("Komunikacija SetAndLoadAd 1");
    placement.reset();
    if (!settings)
        return;
    // isDefaultLocation picks the type and the ID together, so both come from the same network.
    const AdType type = isDefaultLocation ? settings->adType : settings->adTypeYandex;
    const std::string& id = isDefaultLocation ? settings->adUnitID : settings->adUnitYandexID;
    if (type != AdType::None)
        placement = GameAdInfo(id, type, settings->timeBetweenAds);
    // Checked after the placement is filled: a disabled one is not requested here but still keeps
    // its data for a later show.
    if (!settings->isEnabled)
        return;
    if (placement) {
        engine::Log::Info("Komunikacija SetAndLoadAd 2 " + placement->ToString());
        if (adsManager)
            adsManager->LoadAd(&*placement);
    }
}

// Without a connected service, game-over ads are allowed and the delay in AdsTimeDelay is 60
// seconds.
bool Komunikacija::ShowAdsOnGameOver() const {
    return services.showAdsOnGameOver ? services.showAdsOnGameOver() : true;
}

int Komunikacija::AdsTimeDelay() const {
    return services.adsTimeDelay ? services.adsTimeDelay() : 60;
}

// Gate for interstitials asked for by the game. The location rule and the delay since the last one
// must both pass; then nativeIsFirst chooses whether the native or the network ad is tried first.
void Komunikacija::PrikaziReklamu(const std::string& lokacija) {
    // Recorded before the checks, so it names the last requested location even when no ad follows.
    interstitialLocation = lokacija;
    if (lokacija == kGameOver && !ShowAdsOnGameOver()) {
        engine::Log::Info("zabranjene reklame na game over");
        return;
    }
    // The gap must be longer than the delay. With 60 and a last ad at 100, 160 is refused and
    // 160.5 passes. The starting value of -60 lets a request 5 seconds after start through, as 65
    // is above 60.
    if (!(Now() - vremeZadnjeReklame > static_cast<float>(AdsTimeDelay()))) {
        engine::Log::Info("nije proslo " + std::to_string(AdsTimeDelay()));
        return;
    }
    if (interstitialStart && interstitialStart->nativeIsFirst) {
        NativePreAdmob(lokacija);
        return;
    }
    ShowPlacement(lokacija, true);
}

void Komunikacija::ShowPlacement(const std::string& lokacija, bool fallBackToNative) {
    if (!adsManager) {
        engine::Log::Info("Komunikacija: no ad manager to show " + lokacija);
        return;
    }
    // A reference, so that the pointer given to the manager is to the member and not to a local
    // copy. Every location other than entry shares the second placement.
    auto& placement = lokacija == kEntry ? interstitialInfoEntry : interstitialInfo;
    // The answer can arrive after this method has returned, so the location is captured by value.
    // Success restarts the delay; a failure may go on to the native ad.
    adsManager->ShowAd(placement ? &*placement : nullptr, [this, lokacija, fallBackToNative](bool success) {
        if (success) {
            vremeZadnjeReklame = Now();
            engine::Log::Info("prikazuje obican interstitial");
        } else if (fallBackToNative) {
            ReklamePosleAdmob(lokacija);
        }
    });
}

void Komunikacija::NativePreAdmob(const std::string& lokacija) {
    if (unifiedNativeAdFullyLoaded) {
        ShowNativeInterstitial(lokacija);
        return;
    }
    // No fallback here: the native ad was just found not ready, so a failed network show ends the
    // attempt.
    ShowPlacement(lokacija, false);
}

// Second choice after a failed network show. It needs the showInterstitialFirst switch, and an
// unconnected service counts as off.
void Komunikacija::ReklamePosleAdmob(const std::string& lokacija) {
    if (!(services.showInterstitialFirst && services.showInterstitialFirst()))
        return;
    if (unifiedNativeAdFullyLoaded) {
        ShowNativeInterstitial(lokacija);
        return;
    }
    engine::Log::Info("NIJE SPREMAN NATIVE INTERSTITIAL");
    engine::Log::Info("reklame");
}

void Komunikacija::ShowNativeInterstitial(const std::string& lokacija) {
    engine::Log::Info("SPREMAN NATIVE INTERSTITIAL -> PRIKAZI");
    // Cleared before showing so that one delivered ad is used once; the flag rises again when
    // Update handles the next delivery.
    unifiedNativeAdFullyLoaded = false;
    lokacijaNativeInterstitial = lokacija;
    // Both copies of the location are set before the screen is activated, so code that runs on
    // activation already sees the right one.
    NativeInterstitialController::currentLocation = lokacija;
    if (nativeInterstitialObject)
        nativeInterstitialObject->SetActive(true);
    else
        engine::Log::Warning("Komunikacija: no native interstitial screen in this build");
    // The overload without an argument: it restarts the delay between interstitials and leaves the
    // sound alone.
    ReklamaPrikazana();
}

void Komunikacija::ReklamaPrikazana(const std::string& /*arg*/) {
    // Read before the volume is cut, since afterwards it would be 0. If the player had already
    // muted the game, the flag is false and ReklamaSklonjena keeps it silent.
    soundWasOn = engine::AudioListener::Volume() == 1.0f;
    engine::AudioListener::SetVolume(0);
    VideoReklame::ReklamePrikazane = true;
}

void Komunikacija::ReklamaSklonjena(const std::string& /*arg*/) {
    if (soundWasOn)
        engine::AudioListener::SetVolume(1.0f);
    VideoReklame::ReklamePrikazane = false;
}

// Shares its name with the muting overload but changes just the clock value that PrikaziReklamu
// checks.
void Komunikacija::ReklamaPrikazana() {
    vremeZadnjeReklame = Now();
}

void Komunikacija::RateTheGame(bool fromSettings) {
    engine::Log::Info("RATE THE GAME");
    if (services.callAppRate)
        services.callAppRate(fromSettings);
    else
        engine::Log::Info("RateTheGame: no review prompt in this build");
}

std::string Komunikacija::StorePageUrl() {
    return common::Settings::GetString("store.storePageUrl");
}

void Komunikacija::OpenGamePage() {
    engine::Log::Info("OPEN GAME PAGE");
    const std::string url = StorePageUrl();
    if (url.empty()) {
        engine::Log::Warning("No store page address in the settings (store.storePageUrl)");
        return;
    }
    // The address is copied into the action, so it stays valid whenever LeaveGame runs it.
    shared::LeaveGame("the store page", [url] { engine::Application::OpenURL(url); });
}

void Komunikacija::MoreGames() {
    const std::string url = common::Settings::GetString("store.moreGamesUrl");
    if (url.empty()) {
        engine::Log::Warning("No developer page address in the settings (store.moreGamesUrl)");
        return;
    }
    shared::LeaveGame("more games", [url] { engine::Application::OpenURL(url); });
}

void Komunikacija::LogEvent(const std::string& evName) {
    if (services.logEvent)
        services.logEvent(evName);
}

void Komunikacija::UcitajNoviNativeInterstitialAd2() {
    engine::Log::Info("UcitajNoviNativeInterstitialAd2");
    // The ad held until now stops counting as ready as soon as a new one is asked for, one second
    // before the request goes out.
    unifiedNativeAdFullyLoaded = false;
    // The request goes out by name; no component here answers it, so the
    // engine reports the missing handler and a native-ad source delivers on
    // its own schedule.
    Invoke(
        [this] {
            if (GetGameObject())
                GetGameObject()->SendMessage("RequestNativeAd");
        },
        1.0f, "RequestNativeAd");
}

void Komunikacija::UcitanNativeAdZaInterstitial2(const std::string& arg) {
    // Any word other than "ima" clears the flag, so the same message can also report that there is
    // no ad.
    if (interstitialData2)
        interstitialData2->imaNativeAdInterstitial = arg == "ima";
}

// Like the other text setters below, it copies one field of the native ad into the shared data and
// drops the text when no data object is connected.
void Komunikacija::PodesiAdTitleInterstitial2(const std::string& arg) {
    if (interstitialData2)
        interstitialData2->adtitleFaceInterstitial = arg;
}

void Komunikacija::PodesiCallToActionInterstitial2(const std::string& arg) {
    if (interstitialData2)
        interstitialData2->adCalltoActionFaceInterstitial = arg;
}

void Komunikacija::PodesiAdChoiceUrlInterstitial2(const std::string& arg) {
    if (interstitialData2)
        interstitialData2->adAdChoiceUrlInterstitial = arg;
}

void Komunikacija::PodesiDescriptionInterstitial2(const std::string& arg) {
    if (interstitialData2)
        interstitialData2->adDescriptionInterstitial = arg;
}

void Komunikacija::OglasJeSaVelikuSliku2(const std::string& /*arg*/) {
    engine::Log::Info("OglasJeSaVelikuSliku2 nativeInterstitial");
    // Set by the arrival of the message alone; the argument is ignored, and nothing in this class
    // sets it back to false.
    if (interstitialData2)
        interstitialData2->imaVelikuSlikuNativeIntersititial = true;
}

void Komunikacija::OtvoriNativeInterstitialAd2() {
    engine::Log::Info("OtvoriNativeInterstitialAd2");
}

void Komunikacija::postScore(const std::string& /*arg*/) {
    engine::Log::Info("postScore umesto skloni reklame");
}

// Resets the class-wide values here and those in NativeInterstitialController and VideoReklame
// that this class writes. Fields of a live instance are untouched, and the values must match the
// initialisers in the header.
void Komunikacija::ResetStatics() {
    instance = nullptr;
    platformType = PlatformType::GooglePlay;
    isIphoneX = false;
    vremeZadnjeReklame = -60;
    lokacijaNativeInterstitial.clear();
    NativeInterstitialController::currentLocation.clear();
    pozvaoNaPocetku = false;
    isDefaultLocation = true;
    showEntryAdsFirstSession = false;
    revoke_consent_settings_required = false;
    VideoReklame::ReklamePrikazane = false;
}

}  // namespace ads
