// The older two-page menu. The first page shows the logo and start, more
// games, tutorial, privacy and sound buttons; the second the four difficulty
// buttons, four operation check boxes, Play and Back; three small overlays
// and a help panel return to it. Taps are judged by the name under the
// pointer, on release over the object that was pressed. Its difficulty and
// operations live under its own keys, apart from the entry screen's record.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace menu {

/// What the menu needs from outside its scene, handed over by the build.
struct PrviSkriptaHooks {
    /// Switch off the remote start-up flags `showInterstitialFirst` and `showAdsOnStart`.
    std::function<void()> turnOffShowInterstitialFirst;
    std::function<void()> turnOffShowAdsOnStart;
    /// The device language as a text-table name, such as "Engleski".
    std::function<std::string()> deviceLanguage;
};

class PrviSkripta : public engine::Component {
public:
    /// True at process start: the menu has not started yet in this run.
    static inline bool prviput = true;

    std::array<engine::SpriteRenderer*, 4> Dugmad{};
    std::shared_ptr<engine::Material> Stanje1, Stanje2;
    engine::GameObject* LogoTrail = nullptr;
    engine::GameObject* PrviMeni = nullptr;
    engine::GameObject* DrugiMeni = nullptr;
    engine::GameObject* SabiranjeCheck = nullptr;
    engine::GameObject* OduzimanjeCheck = nullptr;
    engine::GameObject* MnozenjeCheck = nullptr;
    engine::GameObject* DeljenjeCheck = nullptr;
    /// Makes the background-music object (the scene's template).
    std::function<engine::GameObject*()> PozadinskiZvuk;
    engine::AudioSource* DugmeSound = nullptr;
    engine::GameObject* Parser = nullptr;
    engine::GameObject* facebook = nullptr;
    engine::GameObject* SOundIsOn = nullptr;
    engine::GameObject* SOundIsOff = nullptr;
    engine::GameObject* Logo = nullptr;
    engine::GameObject* Dugme1 = nullptr;
    engine::GameObject* Dugme2 = nullptr;
    engine::GameObject* Dugme3 = nullptr;
    engine::GameObject* TutorijalDugme = nullptr;
    engine::GameObject* MoreDugme = nullptr;
    engine::GameObject* ZvukZaAnim = nullptr;
    engine::GameObject* NoInternet = nullptr;
    engine::GameObject* WatchEkran = nullptr;
    engine::GameObject* OffersEkran = nullptr;
    PrviSkriptaHooks hooks;
    /// The scene plays the intro when it opens.
    bool introAtStart = false;

    std::string rez;
    bool tutorial = false;
    int paljenje = 0;
    int stanje = 0;
    bool sabiranje = false, oduzimanje = false, mnozenje = false, deljenje = false;

    void Start() override;
    void Update() override;

    void PromeniJezik(const std::string& pom);
    void ShowPlayMenu();
    engine::Routine PrikaziSve();
    void AnimateButton2(engine::GameObject* btn, int Onoff);

private:
    /// Activating the parser object (re)loads the texts of the stored language.
    void ReloadTexts();
    void RestoreOperation(const char* key, bool& flag, engine::GameObject* check);
    void FirstStartOfRun();
    void SetSound(bool on, bool store);
    void ActOn(const std::string& name);
    void ShowFirstPage();
    void ShowSecondPage();
    void ChooseDifficulty(int n);
    void ToggleOperation(bool& flag, engine::GameObject* check);
    void Play();
    void CloseScreen(engine::GameObject* screen);
    void PlayClip(engine::GameObject* object, const char* clip);
};

}  // namespace menu
