/*
 * Turns taps and the Escape key into the composer's actions. Update keeps the name under the
 * pointer at the press and, when the release lands on the same name, hands it to ActOn, which
 * tries the part arrows through ChangePart and otherwise handles sound, panels, share routines and
 * leaving. The sound flag is shared from outside and may be absent, while the action count is
 * static and so outlives a scene reload.
 */
#include "game/composer/GlavnaSkripta.h"

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "game/composer/ComposerNames.h"
#include "game/shared/LeaveGame.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace composer {

namespace {

void Show(engine::GameObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

/// Share-menu buttons keep their look while pressed: the menu shows them still.
bool SkipsPressLook(const std::string& n) {
    return n.empty() || n == kClose || n == kContact || n == kSaveImage || n == kShare || n == kStartOver ||
           n == kWallpaper;
}

}  // namespace

void GlavnaSkripta::Start() {
    // Without a shared flag the sound counts as on.
    bool on = !sound || *sound;
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    Show(dugmici[0], on);
    Show(dugmici[1], !on);
    StartCoroutine(Lokalizuj(), "Lokalizuj");
}

void GlavnaSkripta::Back() {
    // With the menu open, the first call only closes it and brings the arrows back; the next one
    // leaves the scene.
    if (InterfejsMeni && InterfejsMeni->ActiveSelf()) {
        Show(InterfejsMeni, false);
        ShowCreature(true);
    } else {
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    }
}

void GlavnaSkripta::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        Back();
    if (engine::Input::GetMouseButtonDown(0)) {
        rez = common::NameUnderPointer();
        if (!SkipsPressLook(rez))
            AnimateButton(engine::GameObject::Find(rez), 1);
    }
    if (!engine::Input::GetMouseButtonUp(0))
        return;
    // Cleared before anything is done, so a release without a new press finds an empty name and
    // does nothing.
    std::string pressed = rez;
    rez.clear();
    // Sent even when the pointer has slid off the button, although the tap itself is then dropped
    // below.
    if (!SkipsPressLook(pressed))
        AnimateButton(engine::GameObject::Find(pressed), 2);
    // A tap beside everything gives an empty name both times, which would compare equal, so it
    // needs its own test.
    if (common::NameUnderPointer() != pressed || pressed.empty())
        return;
    ActOn(pressed);
    // Moving on to 6 at once keeps the call to one: a later tap that counts nothing, such as a
    // sound button, would otherwise find 5 here again.
    if (klik == 5) {
        klik = 6;
        engine::HostActivity::Call(kOtherAdsMethod, {""});
    }
}

void GlavnaSkripta::ActOn(const std::string& name) {
    if (name == kMakeMe) {
        shared::LeaveGame("another game", [] { engine::HostActivity::Call(kAnotherGameMethod); });
    } else if (name == kSoundOffButton) {
        // The button on show tells the present state, so tapping it asks for the opposite.
        SetSound(true);
    } else if (name == kSoundButton) {
        SetSound(false);
    } else if (ChangePart(name)) {
    } else if (name == kMoreAppsButton) {
        shared::LeaveGame("more apps", [] { engine::HostActivity::Call(kMoreApps); });
    } else if (name == kShuffleButton) {
        if (Shuffle)
            Shuffle->Play();
        ++klik;
        RandomSve();
    } else if (name == kFinishButton) {
        ++klik;
        ShowCreature(false);
        Show(InterfejsMeni, true);
    } else if (name == kClose) {
        ++klik;
        ShowCreature(true);
        Show(InterfejsMeni, false);
    } else if (name == kContact) {
        ++klik;
        StartCoroutine(ContactPhoto(), "ContactPhoto");
    } else if (name == kSaveImage) {
        ++klik;
        StartCoroutine(SaveImage(), "SaveImage");
    } else if (name == kShare) {
        ++klik;
        shared::LeaveGame("sharing the picture", [this, life = std::weak_ptr<bool>(alive)] {
            if (!life.expired())
                StartCoroutine(Facebook(), "Facebook");
        });
    } else if (name == kWallpaper) {
        ++klik;
        StartCoroutine(Wallpaper(), "Wallpaper");
    } else if (name == kStartOver) {
        ++klik;
        engine::SceneManager::LoadScene(0);
    }
}

bool GlavnaSkripta::ChangePart(const std::string& name) {
    struct PartButton {
        const char* name;
        void (GlavnaSkripta::*changer)();
    };
    // Names are compared whole, so Dugme3 does not catch Dugme31. Those with a second digit stand
    // on the right panel and step forward, the others step back.
    static constexpr PartButton kPartButtons[] = {
        {"Dugme3", &GlavnaSkripta::PromeniRukeLevo},    {"Dugme31", &GlavnaSkripta::PromeniRukeDesno},
        {"Dugme4", &GlavnaSkripta::PromeniNogeLevo},    {"Dugme41", &GlavnaSkripta::PromeniNogeDesno},
        {"Dugme5", &GlavnaSkripta::PromeniPlashtLevo},  {"Dugme51", &GlavnaSkripta::PromeniPlashtDesno},
        {"Dugme2", &GlavnaSkripta::PromeniKarlicuLevo}, {"Dugme21", &GlavnaSkripta::PromeniKarlicuDesno},
        {"Dugme1", &GlavnaSkripta::PromeniGlavuLevo},   {"Dugme11", &GlavnaSkripta::PromeniGlavuDesno},
    };
    for (const PartButton& d : kPartButtons) {
        if (name != d.name)
            continue;
        if (dugme)
            dugme->Play();
        ++klik;
        (this->*d.changer)();
        return true;
    }
    return false;
}

// Start sets the volume and the buttons from the flag, not from the stored setting, so both are
// written here.
void GlavnaSkripta::SetSound(bool on) {
    if (sound)
        *sound = on;
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    engine::PlayerPrefs::SetInt(shared::PrefKeys::kSound, on ? 1 : 0);
    Show(dugmici[0], on);
    Show(dugmici[1], !on);
}

// Switches the tap area and the arrow panels only. The part pictures stay visible, so the creature
// is still there to be captured.
void GlavnaSkripta::ShowCreature(bool on) {
    Show(MakeMe, on);
    Show(InterfejsLevo, on);
    Show(InterfejsDesno, on);
}

void GlavnaSkripta::AnimateButton(engine::GameObject* btn, int Onoff) {
    save.AnimateButton(btn, Onoff);
}

}  // namespace composer
