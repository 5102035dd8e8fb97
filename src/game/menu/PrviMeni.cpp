/*
 * Applies the stored sound setting on each start, and on the first start of a run also updates the
 * run count and creates the music. After that, each frame handles Escape and taps: a press
 * remembers the name under the pointer in `rez`, and the release acts only if the same name is
 * still there. The static `prviPut` carries the "first start" state across scene loads.
 */
#include "game/menu/PrviMeni.h"

#include <charconv>

#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/menu/LegacyMenuNames.h"
#include "game/shared/AskKomunikacija.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/PrefKeys.h"
#include "game/shared/SceneNames.h"

namespace menu {

namespace keys = shared::PrefKeys;
using engine::PlayerPrefs;

void PrviMeni::Start() {
    if (!PlayerPrefs::HasKey(keys::kSound))
        PlayerPrefs::SetInt(keys::kSound, 1);
    else
        sound = PlayerPrefs::GetInt(keys::kSound, 1) == 1;
    engine::AudioListener::SetVolume(sound ? 1.0f : 0.0f);

    if (!prviPut)
        return;
    if (PlayerPrefs::HasKey(keys::kFirstMenuStarts)) {
        paljenje = PlayerPrefs::GetInt(keys::kFirstMenuStarts, 0);
        if (paljenje < 0) {
            engine::Log::Warning("Stored run count " + std::to_string(paljenje) +
                                 " is negative; counting from 0");
            paljenje = 0;
        }
    }
    // With nothing stored, the first run stores 1 and the second 2; the third reads 2, asks, and
    // stores the constant instead of 3.
    if (paljenje == 2) {
        shared::AskKomunikacija(shared::Komunikacija::kRateTheGame, 0);
        paljenje = keys::kFirstMenuStartsRatingAsked;
    } else {
        paljenje += 1;
    }
    PlayerPrefs::SetInt(keys::kFirstMenuStarts, paljenje);
    if (pozSound)
        pozSound();
    prviPut = false;
}

void PrviMeni::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        engine::Application::Quit();
    if (engine::Input::GetMouseButtonDown(0)) {
        rez = common::NameUnderPointer();
        if (!rez.empty())
            AnimateButton(engine::GameObject::Find(rez), 1);
    }
    if (engine::Input::GetMouseButtonUp(0) && !rez.empty()) {
        std::string pressed = rez;
        rez.clear();
        AnimateButton(engine::GameObject::Find(pressed), 2);
        // The press look is already undone by now, so sliding off a button cancels the tap
        // cleanly.
        if (common::NameUnderPointer() != pressed)
            return;
        if (pressed == legacy::kPlayButton)
            engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
        else if (pressed == legacy::kMoreButton)
            shared::AskKomunikacija(shared::Komunikacija::kMoreGames);
    }
}

void PrviMeni::AnimateButton(engine::GameObject* btn, int Onoff) {
    save.AnimateButton(btn, Onoff);
}

void PrviMeni::Lokalizacija(const std::string& p) {
    int value = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), value);
    // `end` must reach the end of the text, so "3x" is refused although 3 was parsed; an empty
    // text fails through `ec`.
    if (ec != std::errc() || end != p.data() + p.size()) {
        engine::Log::Warning("Language index '" + p + "' is not a number; not stored");
        return;
    }
    PlayerPrefs::SetInt(keys::kLanguageIndex, value);
}

}  // namespace menu
