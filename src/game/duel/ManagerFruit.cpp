// The duel round. Answers are judged when a finger goes down; the restart, menu
// and pause controls act when a finger is lifted on the object it went down on.
// Nothing here is paused by the pause dialog: it only covers the answer buttons.
#include "game/duel/ManagerFruit.h"

#include <algorithm>
#include <optional>

#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "game/duel/AdRequest.h"
#include "game/duel/DuelNames.h"
#include "game/duel/GameOverDialog.h"
#include "game/duel/Pitanje.h"
#include "game/shared/DuelOptions.h"
#include "game/shared/Odbrojavanje.h"
#include "game/shared/SceneNames.h"

namespace duel {

namespace {

void SetLabel(engine::TextLabel* label, const std::string& value) {
    if (label)
        label->text = value;
}

void ShowObject(engine::GameObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

void ShowObject(engine::Component* c, bool on) {
    if (c)
        c->GetGameObject()->SetActive(on);
}

}  // namespace

void ManagerFruit::Start() {
    if (!gameSettings) {
        engine::Log::Error("ManagerFruit: no settings record; playing with the default settings");
        gameSettings = &defaultSettings;
    }
    lista.clear();
    if (gameSettings->addition)
        lista.push_back(kAddition);
    if (gameSettings->subtraction)
        lista.push_back(kSubtraction);
    if (gameSettings->multiplication)
        lista.push_back(kMultiplication);
    if (gameSettings->division)
        lista.push_back(kDivision);
    for (int op : lista)
        engine::Log::Info(std::to_string(op));
    tezina = gameSettings->Level();
    rez.assign(kMaxTouches, "");
    rez2.assign(kMaxTouches, "");
    fingers.pick = [](engine::Vector2 p) { return common::RaycastFunct(p); };
    fingers.onDown = [this](std::size_t, const std::string& name) { Pressed(name); };
    fingers.onUp = [this](std::size_t, const std::string& name, const std::string& where, engine::Vector2) {
        if (where == name)
            Released(name);
    };
    // Off a phone a lift is judged where the pointer is.
    fingers.releasePoint = [this](const engine::Touch& t) {
        if (Telefon)
            return t.position;
        engine::Vector3 m = engine::Input::MousePosition();
        return engine::Vector2{m.x, m.y};
    };
    for (std::size_t i = 0; i < answerButtons.size(); ++i)
        answerPresses[i] = answerButtons[i] ? answerButtons[i]->GetComponent<engine::Animation>() : nullptr;
    pausePress = pauseButton ? pauseButton->GetComponent<engine::Animation>() : nullptr;
    for (int& points : pointsToWin)
        points = std::clamp(points, shared::DuelOptions::kMinPoints, shared::DuelOptions::kMaxPoints);
    for (std::size_t seat = 0; seat < targetLabels.size(); ++seat)
        SetLabel(targetLabels[seat], std::to_string(pointsToWin[seat]));
    StartCoroutine(Odbrojavanje(), "Odbrojavanje");
}

void ManagerFruit::Update() {
    // The dialog's own Continue button closes it too, so the flag follows the dialog.
    pauza = pauseDialog && pauseDialog->ActiveSelf();
    Escape();
    fingers.Follow(engine::Input::Touches(), rez, rez2);
    ReadAnswerKeys();
}

// ---- input ----

void ManagerFruit::Escape() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape))
        return;
    if (pauseDialog && pauseDialog->ActiveSelf()) {
        pauseDialog->SetActive(false);
        pauza = false;
        // Closing the dialog this way must not leave the duel without its pause control.
        if (poceo)
            ShowObject(pauseButton, true);
    } else if (poceo) {
        ShowObject(pauseDialog, true);
        pauza = true;
    } else {
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    }
}

// An answer key counts as a finger going down at the middle of its button, so a
// button that is hidden or covered by a dialog cannot be pressed by key either.
// Against the computer both key sets are the child's.
void ManagerFruit::ReadAnswerKeys() {
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        int slot = static_cast<int>(i) + 1;
        bool pressed = engine::Input::GetKeyDown(answerKeys[i]);
        if (againstComputer)
            pressed = slot <= 3 && (pressed || engine::Input::GetKeyDown(otherKeys[i]));
        if (!pressed)
            continue;
        std::optional<engine::Vector2> s = ButtonScreenPoint(slot);
        if (!s)
            continue;
        std::string name = common::RaycastFunct(*s);
        if (name == answerButtons[i]->Name())
            Pressed(name);
    }
}

std::optional<engine::Vector2> ManagerFruit::ButtonScreenPoint(int slot) const {
    engine::Camera* mainCamera = engine::Camera::Main();
    if (!mainCamera || slot < 1 || slot > static_cast<int>(answerButtons.size()))
        return std::nullopt;
    engine::GameObject* dugme = answerButtons[static_cast<std::size_t>(slot - 1)];
    if (!dugme || !dugme->ActiveInHierarchy())
        return std::nullopt;
    engine::Vector3 buttonCenter = dugme->GetTransform().Position();
    if (auto* c = dugme->GetComponent<engine::Collider>())
        buttonCenter = dugme->GetTransform().World().MultiplyPoint(c->center);
    engine::Vector3 s = mainCamera->WorldToScreenPoint(buttonCenter);
    return engine::Vector2{s.x, s.y};
}

void ManagerFruit::Pressed(const std::string& name) {
    // The pause button is no "Dugme", yet a finger on it is heard and seen at
    // once, also while it cannot open the dialog (count-down, win).
    if (name == DuelNames::kPauseButtonSprite) {
        PlaySound(DugmeSound);
        if (pausePress)
            pausePress->Play(DuelNames::kSqueezeClip);
        return;
    }
    if (!shared::NameHas(name, DuelNames::kButtonFragment))
        return;
    AnimateButton2(name, 1);
    if (!shared::NameHas(name, DuelNames::kAnswerButtonPrefix))
        return;
    const std::size_t ninth = 8;
    if (name.size() <= ninth || name[ninth] < '0' || name[ninth] > '9')
        return;
    int k = name[ninth] - '0';
    if (k >= 1 && k <= 6 && answerPresses[static_cast<std::size_t>(k - 1)])
        answerPresses[static_cast<std::size_t>(k - 1)]->Play(DuelNames::kSqueezeClip);
    if (pogodioNeko)
        return;
    if (k == pozGenerisanogResenja) {
        pogodioNeko = true;
        StartCoroutine(PogodioDoleFunkcija(), "PogodioDoleFunkcija");
    } else if (k == pozGenerisanogResenja2) {
        pogodioNeko = true;
        StartCoroutine(PogodioGoreFunkcija(), "PogodioGoreFunkcija");
    } else if (k > 3) {
        StartCoroutine(PromashioGoreFunkcija(), "PromashioGoreFunkcija");
    } else {
        StartCoroutine(PromashioDoleFunkcija(), "PromashioDoleFunkcija");
    }
}

// Independent tests, not alternatives: a name could match more than one.
void ManagerFruit::Released(const std::string& name) {
    if (shared::NameHas(name, DuelNames::kRestartFragment)) {
        DrugeReklame();
        engine::SceneManager::ReloadScene();
    }
    if (shared::NameHas(name, DuelNames::kMenuFragment)) {
        DrugeReklame();
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    }
    if (name == DuelNames::kPauseButtonSprite && poceo) {
        ShowObject(pauseDialog, true);
        pauza = true;
    }
}

void ManagerFruit::AnimateButton2(const std::string& btn, int Onoff) {
    if (Onoff == 1 && !shared::NameHas(btn, DuelNames::kAnswerButtonPrefix))
        PlaySound(DugmeSound);
}

void ManagerFruit::DrugeReklame() {
    AdRequest::Request(adRequest);
}

// ---- questions ----

void ManagerFruit::GenerishiPitanje() {
    switch (tezina) {
        case 1:
            GenerishiNovi(0, 10);
            break;
        case 2:
            GenerishiNovi(10, 50);
            break;
        case 3:
            GenerishiNovi(10, 100);
            break;
        case 4:
            GenerishiNovi(10, 1000);
            break;
        default:
            break;
    }
}

void ManagerFruit::GenerishiNovi(int donjaGranica, int gornjagranica) {
    std::optional<Pitanje> p = MakeQuestion(tezina, lista, donjaGranica, gornjagranica, nesto);
    if (!p)
        return;
    SetLabel(jednacina, p->equation);
    SetLabel(jednacina2, p->equation);
    engine::TextLabel* answerLabels[6] = {rez1tekst, rez2tekst, rez3tekst, rez4tekst, rez5tekst, rez6tekst};
    for (std::size_t i = 0; i < 6; ++i)
        SetLabel(answerLabels[i], std::to_string(p->slots[i]));
    pozGenerisanogResenja = p->bottomSlot;
    pozGenerisanogResenja2 = p->topSlot;
    ShowObject(DugmiciSveMath, true);
    pogodioNeko = false;
    ++questionNumber;
}

// ---- timed sequences ----

engine::Routine ManagerFruit::Odbrojavanje() {
    std::vector<engine::Animation*> numberClips{BrojiAnimator, BrojiAnimator2};
    std::vector<engine::TextLabel*> numberLabels{TekstBrojDole, TekstBrojGore};
    co_await shared::Odbrojavanje(odbrojavanjeSound, std::move(numberClips), DuelNames::kOdbrojavanje,
                                  std::move(numberLabels));
    ShowObject(OdbrojavanjeCelo, false);
    poceo = true;
    GenerishiPitanje();
}

ManagerFruit::Player ManagerFruit::PlayerOf(int p) {
    if (p == 1)
        return {kockica1, &brojPoenaDole, ScoreDole, WinerDole, WinDole, 1};
    return {kockica2, &brojPoenaGore, ScoreGore, WinerGore, WinGore, 2};
}

engine::Routine ManagerFruit::PogodioDoleFunkcija() {
    return Pogodio(1);
}
engine::Routine ManagerFruit::PogodioGoreFunkcija() {
    return Pogodio(2);
}

engine::Routine ManagerFruit::Pogodio(int p) {
    Player player = PlayerOf(p);
    PlaySound(PogodioZvuk);
    Paint(player.square, engine::Color::Green());
    StartCoroutine(VratiBoju(p), "VratiBoju");
    *player.points += 1;
    SetLabel(player.score, std::to_string(*player.points));
    PlayPanels(DuelNames::kLeaveBottomClip, DuelNames::kLeaveTopClip);
    const int target = pointsToWin[static_cast<std::size_t>(p - 1)];
    // The winning question's answers leave with its panels.
    if (*player.points >= target)
        ShowObject(DugmiciSveMath, false);
    co_await engine::WaitForSeconds(0.5f);
    if (*player.points >= target) {
        // Two plain calls rather than a choice between two routines: clang 14 crashes
        // optimising a conditional of coroutine temporaries with debug info on.
        if (p == 1)
            StartCoroutine(PobedioDole(), "PobedioDole");
        else
            StartCoroutine(PobedioGore(), "PobedioGore");
    } else {
        GenerishiPitanje();
        PlayPanels(DuelNames::kArriveBottomClip, DuelNames::kArriveTopClip);
    }
}

engine::Routine ManagerFruit::PromashioDoleFunkcija() {
    Promashio(1);
    co_return;
}

engine::Routine ManagerFruit::PromashioGoreFunkcija() {
    Promashio(2);
    co_return;
}

void ManagerFruit::Promashio(int p) {
    Player player = PlayerOf(p);
    PlaySound(PromashioZvuk);
    Paint(player.square, engine::Color::Red());
    StartCoroutine(VratiBoju(p), "VratiBoju");
    if (*player.points > 0)
        *player.points -= 1;
    SetLabel(player.score, std::to_string(*player.points));
}

engine::Routine ManagerFruit::VratiBoju(int p) {
    co_await engine::WaitForSeconds(0.3f);
    Paint(p == 1 ? kockica1 : kockica2, engine::Color::White());
}

engine::Routine ManagerFruit::PobedioDole() {
    return Pobedio(1);
}
engine::Routine ManagerFruit::PobedioGore() {
    return Pobedio(2);
}

engine::Routine ManagerFruit::Pobedio(int p) {
    Player player = PlayerOf(p);
    poceo = false;
    winner = p;
    // A pause pressed during the last half second would otherwise hide the win
    // and end up under the game-over dialog.
    if (pauseDialog && pauseDialog->ActiveSelf()) {
        pauseDialog->SetActive(false);
        pauza = false;
    }
    PlaySound(WinerZvuk);
    // The banner waits hidden in the scene until its player wins.
    ShowObject(player.banner, true);
    if (player.banner)
        player.banner->Play(DuelNames::kYouWin);
    if (player.win)
        player.win->Emit(100);
    co_await engine::WaitForSeconds(4.0f);
    ShowObject(player.banner, false);
    if (gameOverDialog)
        gameOverDialog->ShowOutcome(p, brojPoenaDole, brojPoenaGore);
    ShowObject(finishDialog, true);
}

void ManagerFruit::PlayPanels(const char* bottom, const char* top) {
    if (MathDole)
        MathDole->Play(bottom);
    if (MathGore)
        MathGore->Play(top);
}

void ManagerFruit::PlaySound(engine::AudioSource* sound) {
    if (sound)
        sound->Play();
}

void ManagerFruit::Paint(engine::SpriteRenderer* square, engine::Color color) {
    if (square)
        square->color = color;
}

}  // namespace duel
