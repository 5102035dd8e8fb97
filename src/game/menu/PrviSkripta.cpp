/*
 * Runs the menu as a small state machine: `stanje` is 0 on the first page and 1 on the second, and
 * Escape uses it to choose between quitting and going back. Start restores preferences into flags
 * and check marks, then does the once-per-run work guarded by the static `prviput`. Update turns a
 * press and release on one object into a name, and ActOn maps that name to an action. Difficulty,
 * sound and language are stored at once, while the operations stay in the flags until Play writes
 * them.
 */
#include "game/menu/PrviSkripta.h"

#include <algorithm>

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Animation.h"
#include "game/menu/DialogHelpers.h"
#include "game/menu/LegacyMenuNames.h"
#include "game/shared/AskKomunikacija.h"
#include "game/shared/Constants.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"

namespace menu {

namespace keys = shared::PrefKeys;
using engine::PlayerPrefs;

namespace {

// A slot in `Dugmad` may be null; it is skipped.
void SetMaterial(engine::SpriteRenderer* sprite, const std::shared_ptr<engine::Material>& m) {
    if (sprite)
        sprite->sharedMaterial = m;
}

}  // namespace

void PrviSkripta::Start() {
    if (PlayerPrefs::HasKey(keys::kShowInterstitialFirstNot) && hooks.turnOffShowInterstitialFirst)
        hooks.turnOffShowInterstitialFirst();
    if (PlayerPrefs::HasKey(keys::kShowAdsOnStartNot) && hooks.turnOffShowAdsOnStart)
        hooks.turnOffShowAdsOnStart();

    if (LogoTrail)
        if (auto* a = LogoTrail->GetComponent<engine::Animation>()) {
            if (auto* st = a->State(legacy::kLogoTrail))
                st->speed = 1;
            a->Play(legacy::kLogoTrail);
        }

    // Makes sure a difficulty is stored even if the player never picks one.
    if (!PlayerPrefs::HasKey(keys::kDifficulty))
        PlayerPrefs::SetInt(keys::kDifficulty, 1);

    // These come before FirstStartOfRun, which may add addition as the default on top of what was
    // restored.
    RestoreOperation(keys::kAddition, sabiranje, SabiranjeCheck);
    RestoreOperation(keys::kSubtraction, oduzimanje, OduzimanjeCheck);
    RestoreOperation(keys::kMultiplication, mnozenje, MnozenjeCheck);
    RestoreOperation(keys::kDivision, deljenje, DeljenjeCheck);

    // Both branches end in a reload of the texts; the first may change the stored language before
    // it.
    if (prviput) {
        FirstStartOfRun();
    } else {
        ReloadTexts();
    }

    if (!PlayerPrefs::HasKey(keys::kSound))
        SetSound(true, true);
    else
        SetSound(PlayerPrefs::GetInt(keys::kSound, 1) == 1, false);

    // Read once here: the presence of the key counts, not its value. Play uses the flag to decide
    // whether the tutorial comes first.
    tutorial = PlayerPrefs::HasKey(keys::kTutorial);
    PlayerPrefs::Save();

    if (introAtStart)
        StartCoroutine(PrikaziSve(), "PrikaziSve");
}

// An operation is on when its key exists, whatever the value; a missing key leaves the flag and
// the check mark as they were.
void PrviSkripta::RestoreOperation(const char* key, bool& flag, engine::GameObject* check) {
    if (!PlayerPrefs::HasKey(key))
        return;
    flag = true;
    ShowObject(check, true);
}

void PrviSkripta::FirstStartOfRun() {
    if (PlayerPrefs::HasKey(keys::kLegacyMenuStarts)) {
        int stored = PlayerPrefs::GetInt(keys::kLegacyMenuStarts, 0);
        if (stored < 0) {
            engine::Log::Warning("Stored start count " + std::to_string(stored) +
                                 " is negative; counting from 0");
            stored = 0;
        }
        // A stored 5 becomes 6. Without any stored count, the branch below writes 2 straight away,
        // so the next run gives 3.
        paljenje = stored + 1;
        PlayerPrefs::SetInt(keys::kLegacyMenuStarts, paljenje);
    } else {
        // With no count stored, addition is switched on in flag, check mark and preferences alike,
        // so that a duel has an operation to ask.
        sabiranje = true;
        ShowObject(SabiranjeCheck, true);
        PlayerPrefs::SetString(keys::kAddition, keys::kOperationMarker);
        paljenje = 2;
        PlayerPrefs::SetInt(keys::kLegacyMenuStarts, paljenje);
    }
    if (PozadinskiZvuk)
        PozadinskiZvuk();
    prviput = false;
    // The device's language replaces the stored one at each run's first start, but
    // never a language the player picked on a language button.
    if (localization::LanguageChosenByPlayer()) {
        ReloadTexts();
        return;
    }
    // Without a device-language hook the texts fall back to "Engleski".
    PromeniJezik(hooks.deviceLanguage ? hooks.deviceLanguage() : std::string("Engleski"));
}

// `store` is false when the setting was just read from the preferences, and true for a tap or a
// first default. The two sound objects always show opposite states.
void PrviSkripta::SetSound(bool on, bool store) {
    if (store)
        PlayerPrefs::SetInt(keys::kSound, on ? 1 : 0);
    ShowObject(SOundIsOn, on);
    ShowObject(SOundIsOff, !on);
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void PrviSkripta::PromeniJezik(const std::string& pom) {
    // The language has to be stored before the reload, since the parser loads whichever language
    // is stored.
    PlayerPrefs::SetString(localization::kLanguageKey, pom);
    ReloadTexts();
    PlayerPrefs::Save();
}

void PrviSkripta::ReloadTexts() {
    if (Parser) {
        // Switched off first, so that switching on counts as a fresh activation even when the
        // parser was already active.
        Parser->SetActive(false);
        Parser->SetActive(true);
    }
}

void PrviSkripta::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        engine::Log::Info("Escape stanje " + std::to_string(stanje));
        if (stanje == 0) {
            engine::Log::Info("Escape 4");
            engine::Application::Quit();
        } else {
            engine::Log::Info("Escape 5");
            ShowFirstPage();
        }
    }

    // Names that get no press animation; they still reach ActOn on release.
    auto animated = [](const std::string& n) {
        return !n.empty() && n != legacy::kDimmer && n != legacy::kCloseCross && n != legacy::kContinueButton;
    };
    if (engine::Input::GetMouseButtonDown(0)) {
        rez = common::NameUnderPointer();
        if (animated(rez))
            AnimateButton2(engine::GameObject::Find(rez), 1);
    }
    if (engine::Input::GetMouseButtonUp(0) && !rez.empty()) {
        std::string pressed = rez;
        // Cleared before acting, so one press can lead to one action at most.
        rez.clear();
        if (animated(pressed))
            if (engine::GameObject* btn = engine::GameObject::Find(pressed))
                AnimateButton2(btn, 2);
        // Checked after the button has sprung back: releasing elsewhere restores its look but does
        // nothing more.
        if (common::NameUnderPointer() == pressed)
            ActOn(pressed);
    }
}

void PrviSkripta::ActOn(const std::string& name) {
    namespace n = legacy;
    if (name == n::kStartButton) {
        ShowPlayMenu();
    } else if (name == n::kMoreGames) {
        shared::AskKomunikacija(shared::Komunikacija::kMoreGames);
    } else if (name == n::kTutorial) {
        // Opened from the menu, the tutorial leads back to it; opened from Play, it leads on to
        // the game. The target must be set before the scene loads.
        shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kMainScene;
        PlayerPrefs::SetString(keys::kTutorial, keys::kTutorialMarker);
        engine::SceneManager::LoadScene(shared::Scenes::kTutorial);
    } else if (name == n::kPrivacyButton) {
        OpenPrivacyPolicy();
    } else if (name == n::kTurnSoundOffButton) {
        SetSound(false, true);
    } else if (name == n::kTurnSoundOnButton) {
        SetSound(true, true);
    } else if (name == n::kCloseCross) {
        ShowObject(facebook, false);
        // Only the panel closes; the pages are not touched, and Escape quits again from here.
        stanje = 0;
    } else if (name.rfind(n::kDifficultyButton, 0) == 0 && name.size() == sizeof(n::kDifficultyButton) &&
               name.back() >= '1' && name.back() <= '4') {
        // The condition lets through a last character of 1 to 4 only, so '3' - '0' gives
        // difficulty 3.
        ChooseDifficulty(name.back() - '0');
    } else if (name == n::kAdditionCheck) {
        ToggleOperation(sabiranje, SabiranjeCheck);
    } else if (name == n::kSubtractionCheck) {
        ToggleOperation(oduzimanje, OduzimanjeCheck);
    } else if (name == n::kMultiplicationCheck) {
        ToggleOperation(mnozenje, MnozenjeCheck);
    } else if (name == n::kDivisionCheck) {
        ToggleOperation(deljenje, DeljenjeCheck);
    } else if (name == n::kPlayButton) {
        Play();
    } else if (name == n::kBackButton) {
        ShowFirstPage();
    } else if (name == n::kInternetOkButton || name == n::kInternetCloseButton) {
        CloseScreen(NoInternet);
    } else if (name == n::kInternetWifiButton) {
        engine::HostActivity::Call(n::kOpenNetworkSettings, {n::kNetworkSettingsArgument});
    } else if (name == n::kWatchButton || name == n::kWatchCloseButton) {
        // The watch and offer screens have two buttons each, and both merely close the screen.
        CloseScreen(WatchEkran);
    } else if (name == n::kOfferOkButton || name == n::kOfferCloseButton) {
        CloseScreen(OffersEkran);
    }
}

void PrviSkripta::ShowFirstPage() {
    stanje = 0;
    ShowObject(DrugiMeni, false);
    ShowObject(PrviMeni, true);
    ShowObject(Logo, true);
}

void PrviSkripta::ShowSecondPage() {
    stanje = 1;
    ShowObject(DrugiMeni, true);
}

// Swaps the first page for the second and marks the stored difficulty; an out-of-range value is
// shown as 1 but not corrected in the preferences.
void PrviSkripta::ShowPlayMenu() {
    stanje = 1;
    ShowObject(PrviMeni, false);
    ShowObject(Logo, false);
    ShowObject(DrugiMeni, true);
    int tezina = PlayerPrefs::GetInt(keys::kDifficulty, 1);
    if (tezina < 1 || tezina > 4) {
        engine::Log::Warning("Stored difficulty " + std::to_string(tezina) + " is not 1 to 4; showing 1");
        tezina = 1;
    }
    // Difficulties count from 1 and `Dugmad` from 0, so difficulty 4 is slot 3.
    SetMaterial(Dugmad[tezina - 1], Stanje2);
}

// Repaints all four buttons, so exactly one slot gets the selected material. `n` must be 1 to 4.
void PrviSkripta::ChooseDifficulty(int n) {
    for (int i = 0; i < 4; ++i)
        SetMaterial(Dugmad[i], i == n - 1 ? Stanje2 : Stanje1);
    PlayerPrefs::SetInt(keys::kDifficulty, n);
    PlayerPrefs::Save();
}

// `flag` refers to one of the four operation members, so the count below includes it. Nothing is
// stored here; Play does that.
void PrviSkripta::ToggleOperation(bool& flag, engine::GameObject* check) {
    if (!flag) {
        flag = true;
        ShowObject(check, true);
        return;
    }
    // The last checked operation stays: a duel needs at least one.
    int checked = int(sabiranje) + int(oduzimanje) + int(mnozenje) + int(deljenje);
    // With only addition checked the count is 1 and the tap is ignored; with two checked, one may
    // go.
    if (checked < 2)
        return;
    flag = false;
    ShowObject(check, false);
}

void PrviSkripta::Play() {
    // An operation that is off loses its key rather than getting a 0, because RestoreOperation
    // looks only at whether the key exists.
    auto store = [](const char* key, bool on) {
        if (on)
            PlayerPrefs::SetString(key, keys::kOperationMarker);
        else
            PlayerPrefs::DeleteKey(key);
    };
    store(keys::kAddition, sabiranje);
    store(keys::kSubtraction, oduzimanje);
    store(keys::kMultiplication, mnozenje);
    store(keys::kDivision, deljenje);
    // Saved before either scene load, so the choices are on record when the next scene starts.
    PlayerPrefs::Save();
    if (tutorial) {
        engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
        return;
    }
    shared::Constants::sceneToLoadAfterTutorial = shared::Scenes::kGamePlayScene;
    // The tutorial counts as seen once it is opened, not when it is finished.
    PlayerPrefs::SetString(keys::kTutorial, keys::kTutorialMarker);
    engine::SceneManager::LoadScene(shared::Scenes::kTutorial);
}

// Returns to the second page and sets `stanje` to 1, so Escape then goes back instead of quitting.
void PrviSkripta::CloseScreen(engine::GameObject* screen) {
    ShowObject(screen, false);
    ShowSecondPage();
}

void PrviSkripta::PlayClip(engine::GameObject* object, const char* clip) {
    if (!object)
        return;
    if (auto* a = object->GetComponent<engine::Animation>())
        a->Play(clip);
}

// Brings the parts in one after another: the first clip starts after 0.5 seconds, the next ones
// 0.2 apart, and the logo's main animation follows at 0.5 + 7 * 0.2 = 1.9 seconds. A null object
// is skipped but its pause remains.
engine::Routine PrviSkripta::PrikaziSve() {
    co_await engine::WaitForSeconds{0.5f};
    const std::pair<engine::GameObject*, const char*> steps[] = {{Logo, "LogoDodji"},
                                                                 {Dugme1, "Dugme1Dodji"},
                                                                 {Dugme2, "Dugme2Dodji"},
                                                                 {Dugme3, "Dugme3Dodji"},
                                                                 {TutorijalDugme, "TutorijalDodji"},
                                                                 {MoreDugme, "MoreDodji"},
                                                                 {ZvukZaAnim, "ZvukDodji"}};
    for (const auto& [object, clip] : steps) {
        PlayClip(object, clip);
        co_await engine::WaitForSeconds{0.2f};
    }
    PlayClip(Logo, legacy::kLogoMainAnimation);
}

// 1 plays the pressed clip forwards with the click sound, any other value plays it backwards
// without sound. Difficulty buttons and check boxes leave before that, so they neither move nor
// click here.
void PrviSkripta::AnimateButton2(engine::GameObject* btn, int Onoff) {
    if (!btn)
        return;
    const std::string& name = btn->Name();
    engine::Log::Info("AnimateButton2 " + name + "  -- " + std::to_string(Onoff));
    auto* anim = btn->GetComponent<engine::Animation>();
    if (!anim || name.find("Tezina") != std::string::npos || name.find("Check") != std::string::npos ||
        name == legacy::kContinueButton)
        return;
    engine::AnimationState* st = anim->State(legacy::kPressedClip);
    if (!st)
        return;
    if (Onoff == 1) {
        if (DugmeSound)
            DugmeSound->Play();
        st->speed = 1;
        anim->Play(legacy::kPressedClip);
    } else {
        // Backwards play has to begin at the clip's end; at time 0 there would be nothing left to
        // run.
        st->speed = -1;
        anim->Play(legacy::kPressedClip);
        st->SetNormalizedTime(1);
    }
}

}  // namespace menu
