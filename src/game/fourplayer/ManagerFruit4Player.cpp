// The match half of ManagerFruit4Player. A piece scores when a finger goes down
// on it; a decoy costs a point only when the finger also lifts on it. What each
// finger touched is kept under its finger id, so one finger lifting never hands
// its press to another. Pause shows the panel and nothing else: the game clock
// runs on, as do the flight and the routines.
#include "game/fourplayer/ManagerFruit4Player.h"

#include <cmath>

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/fourplayer/RaceNames.h"
#include "game/shared/Odbrojavanje.h"
#include "game/shared/SceneNames.h"

namespace fourplayer {

namespace {

void Show(engine::GameObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

// The material is shared, so the new colour shows on everything drawn with it; a null one is
// skipped.
void Tint(const std::shared_ptr<engine::Material>& m, engine::Color colour) {
    if (m)
        m->color = colour;
}

/// Turn about z from `from` towards `target` (degrees) by normalised quaternion interpolation.
float TurnTowards(float from, float target, float t) {
    // A turn about z is the quaternion (cos, sin) of half the angle, so only w and z are needed.
    float a = from * engine::kDegToRad * 0.5f, b = target * engine::kDegToRad * 0.5f;
    float w1 = std::cos(a), z1 = std::sin(a), w2 = std::cos(b), z2 = std::sin(b);
    // A negative dot product means the two quaternions lie on opposite sides; flipping the sign
    // keeps the same rotation but takes the shorter way. From 350 to 10 degrees with t 0.5 the
    // result is about 360, not 180.
    if (w1 * w2 + z1 * z2 < 0) {
        w2 = -w2;
        z2 = -z2;
    }
    // No explicit normalising is needed, since atan2 depends only on the ratio of z to w.
    float w = w1 + (w2 - w1) * t, z = z1 + (z2 - z1) * t;
    return 2 * std::atan2(z, w) / engine::kDegToRad;
}

}  // namespace

void ManagerFruit4Player::Start() {
    Scale = {3, 3, 1};
    rez.assign(kMaxTouches, "");
    rez2.assign(kMaxTouches, "");
    FollowFingers();
    pomeriUDjavola = {40, 40, 0};
    lista.clear();
    texture.fill("");
    if (engine::Camera* mainCamera = engine::Camera::Main())
        desnaTacka = mainCamera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
    // The left edge mirrors the right one, which holds for a camera centred on x = 0: a right edge
    // of 20 gives -20 and a width of 40.
    levaTacka = -desnaTacka;
    sirina = 2 * desnaTacka;
    // Picks report object names, so buttons are found by name later; of two buttons with the same
    // name the later one in the list stays.
    for (engine::GameObject* d : dugmici)
        if (d)
            buttonByName[d->Name()] = d;
    // The count-down and the first layout run side by side; Update deals only once both flags it
    // tests are set.
    StartCoroutine(Odbrojavanje(), "Odbrojavanje");
    StartCoroutine(PostaviLazne(), "PostaviLazne");
}

void ManagerFruit4Player::Update() {
    // Both flags are cleared before the deal starts, so one pair of signals gives one deal and the
    // next frame does not start another.
    if (namestioPomocne && HocuDalje) {
        namestioPomocne = false;
        HocuDalje = false;
        StartCoroutine(PostaviVocke(), "PostaviVocke");
    }
    BackOnEscape();
    if (PogodioDole || PogodioDoleDesno || PogodioGore || PogodioGoreDesno)
        Fly();
    // Touches come after the flight step, so a hit registered here starts moving in the next
    // Update.
    fingers.Follow(engine::Input::Touches(), rez, rez2);
}

// ---- count-down ----

engine::Routine ManagerFruit4Player::Odbrojavanje() {
    std::vector<engine::Animation*> numberClips{BrojiAnimator, BrojiAnimator2, BrojiAnimator3,
                                                BrojiAnimator4};
    std::vector<engine::TextLabel*> numberLabels{TekstBrojDole, TekstBrojGore, TekstBrojGoreDesno,
                                                 TekstBrojDoleDesno};
    co_await shared::Odbrojavanje(odbrojavanjeSound, std::move(numberClips), RaceNames::kOdbrojavanje,
                                  std::move(numberLabels));
    Show(OdbrojavanjeCelo, false);
    // HocuDalje releases the first deal, while poceo turns Escape from leaving the scene into
    // pausing it.
    HocuDalje = true;
    poceo = true;
}

// ---- back key ----

void ManagerFruit4Player::BackOnEscape() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        Back();
}

void ManagerFruit4Player::Back() {
    // pauza is tested before poceo because both are true while a running match is paused; the
    // other order would reopen the panel instead of closing it.
    if (pauza) {
        Show(PauzaDole, false);
        Show(PauzaDugme, true);
        engine::Time::SetTimeScale(1);
        pauza = false;
    } else if (poceo) {
        pauza = true;
        Show(PauzaDugme, false);
        Show(PauzaDole, true);
    } else {
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    }
}

// ---- players ----

ManagerFruit4Player::SeatParts ManagerFruit4Player::SeatOf(Seat i) {
    // Points and flying flag are returned as pointers into the controller, so writing through them
    // changes the real fields. The square number must match the kockica of the same entry, because
    // VratiBoju finds the material by it. The two seats of a half share one particle system.
    switch (i) {
        case BottomLeft:
            return {&brojPoenaDole,
                    ScoreDole,
                    kockica3,
                    3,
                    ParDole,
                    {-4.5f, -9, -4},
                    &PogodioDole,
                    WinerDole,
                    ParticleDoleFireworks};
        case BottomRight:
            return {&brojPoenaDoleDesno,
                    ScoreDoleDesno,
                    kockica1,
                    1,
                    ParDole,
                    {4.5f, -9, -4},
                    &PogodioDoleDesno,
                    WinerDoleDesno,
                    ParticleDoleDesnoFireworks};
        case TopLeft:
            return {&brojPoenaGore,
                    ScoreGore,
                    kockica4,
                    4,
                    ParGore,
                    {-4.5f, 9, -4},
                    &PogodioGore,
                    WinerGore,
                    ParticleGoreFireworks};
        default:
            return {&brojPoenaGoreDesno,
                    ScoreGoreDesno,
                    kockica2,
                    2,
                    ParGore,
                    {4.5f, 9, -4},
                    &PogodioGoreDesno,
                    WinerGoreDesno,
                    ParticleGoreDesnoFireworks};
    }
}

// Sets pogodioNeko first, and while it is set OnPress and OnRelease ignore pieces, so a second
// finger can neither score nor lose a point. The square stays green until Fly ends the flight,
// which is also where the new score is tested for a win.
void ManagerFruit4Player::Pogodio(Seat i) {
    SeatParts s = SeatOf(i);
    pogodioNeko = true;
    PlaySound(PogodioZvuk);
    *s.points += 1;
    if (s.score)
        s.score->text = std::to_string(*s.points);
    Tint(s.square, engine::Color(0, 1, 0, 1));
    if (s.par)
        s.par->Emit(20);
    FlyTowards(i);
}

// Pozicija is one field for all seats, so another call during a flight would send every real piece
// to the new target.
void ManagerFruit4Player::FlyTowards(Seat i) {
    SeatParts s = SeatOf(i);
    Pozicija = s.target;
    *s.flying = true;
    ZaustaviAnimacije();
}

// This and the three below start a seat's flight alone, without the point, sound and green square
// of Pogodio.
void ManagerFruit4Player::AnimacijaDole() {
    FlyTowards(BottomLeft);
}
void ManagerFruit4Player::AnimacijaDoleDesno() {
    FlyTowards(BottomRight);
}
void ManagerFruit4Player::AnimacijaGore() {
    FlyTowards(TopLeft);
}
void ManagerFruit4Player::AnimacijaGoreDesno() {
    FlyTowards(TopRight);
}

// A score of 3 becomes 2, and 0 stays 0. pogodioNeko is left alone, so the deal goes on and the
// right piece can still be hit.
void ManagerFruit4Player::Promashio(Seat i) {
    SeatParts s = SeatOf(i);
    PlaySound(PromashioZvuk);
    if (*s.points > 0)
        *s.points -= 1;
    if (s.score)
        s.score->text = std::to_string(*s.points);
    Tint(s.square, engine::Color(1, 0, 0, 1));
    StartCoroutine(VratiBoju(s.squareNumber), "VratiBoju");
}

engine::Routine ManagerFruit4Player::VratiBoju(int p) {
    co_await engine::WaitForSeconds(0.3f);
    const std::shared_ptr<engine::Material>* squares[] = {&kockica1, &kockica2, &kockica3, &kockica4};
    // Square numbers count from 1, so 3 picks index 2, kockica3; a number outside 1 to 4 changes
    // nothing.
    if (p >= 1 && p <= 4)
        Tint(*squares[p - 1], engine::Color::White());
}

// ---- reward flight ----

void ManagerFruit4Player::Fly() {
    // One step of the flight, run from Update while a flying flag is set. All four real pieces go
    // to the scorer, not just the one touched.
    engine::GameObject* real[] = {PraviDole, PraviGore, PraviDoleDesno, PraviGoreDesno};
    // The rates are shares of the remaining way per call, not per second: at 0.2 a gap of 10
    // shrinks to 8, then 6.4.
    const float moveRate = engine::Clamp01(brzinaPogodio), scaleRate = engine::Clamp01(scalePogodio);
    for (engine::GameObject* p : real)
        if (p)
            p->GetTransform().SetPosition(
                engine::Vector3::Lerp(p->GetTransform().Position(), Pozicija, moveRate));
    for (engine::GameObject* p : real)
        if (p)
            p->GetTransform().SetLocalScale(
                engine::Vector3::Lerp(p->GetTransform().LocalScale(), Scale, scaleRate));
    // The bottom-right player's flight turns with its own fixed factor.
    engine::GameObject* reference = PogodioDole || PogodioDoleDesno ? PauzaDole : PauzaGore;
    // Changing rotacijaPogodio therefore does not affect that flight.
    float turnRate = !PogodioDole && PogodioDoleDesno ? 0.2f : rotacijaPogodio;
    // The pieces turn to the angle of the pause panel on the scorer's half; without that panel
    // they keep their own.
    if (reference) {
        float target = reference->GetTransform().WorldRotationZ();
        for (engine::GameObject* p : real) {
            if (!p)
                continue;
            engine::Vector3 e = p->GetTransform().LocalEulerAngles();
            p->GetTransform().SetLocalEulerAngles(
                {0, 0, TurnTowards(e.z, target, engine::Clamp01(turnRate))});
        }
    }
    // PraviGore's height stands for all four pieces, so it must be wired for a flight to end. The
    // pieces only approach the target, hence the tolerance: at rate 0.2 a height gap of 10 falls
    // under 0.01 after 31 calls.
    if (!PraviGore || std::fabs(PraviGore->GetTransform().Position().y - Pozicija.y) > 0.01f)
        return;
    // Clearing the flags stops Update from calling Fly again, so the win routine or the next deal
    // is started once per flight.
    PogodioDole = PogodioDoleDesno = PogodioGore = PogodioGoreDesno = false;
    for (auto* k : {&kockica1, &kockica2, &kockica3, &kockica4})
        Tint(*k, engine::Color(1, 1, 1, 1));
    // With 10 points the seat's win starts and HocuDalje stays false, so no new deal follows; with
    // 9 the game asks for the next deal.
    if (brojPoenaDole >= kPointsToWin)
        StartCoroutine(PobedioDole(), "PobedioDole");
    else if (brojPoenaGore >= kPointsToWin)
        StartCoroutine(PobedioGore(), "PobedioGore");
    else if (brojPoenaDoleDesno >= kPointsToWin)
        StartCoroutine(PobedioDoleDesno(), "PobedioDoleDesno");
    else if (brojPoenaGoreDesno >= kPointsToWin)
        StartCoroutine(PobedioGoreDesno(), "PobedioGoreDesno");
    else
        HocuDalje = true;
}

// ---- touches ----

void ManagerFruit4Player::FollowFingers() {
    fingers.pick = [](engine::Vector2 p) { return common::RaycastFunct(p); };
    fingers.onDown = [this](std::size_t, const std::string& name) { OnPress(name); };
    fingers.onUp = [this](std::size_t, const std::string& name, const std::string& released,
                          engine::Vector2 at) { OnRelease(name, released, at); };
    // A cancelled touch only gives the button its look back. It never reaches OnRelease, so it
    // triggers no button and costs no point.
    fingers.onCancel = [this](std::size_t, const std::string& name) {
        if (shared::NameHas(name, RaceNames::kButtonFragment))
            if (auto it = buttonByName.find(name); it != buttonByName.end())
                AnimateButton2(it->second, 2);
    };
}

void ManagerFruit4Player::OnPress(const std::string& name) {
    if (shared::NameHas(name, RaceNames::kButtonFragment)) {
        if (auto it = buttonByName.find(name); it != buttonByName.end())
            AnimateButton2(it->second, 1);
    } else if (name == RaceNames::kPauseObject) {
        // The pause button is no "Dugme", yet a finger on it is heard and seen too.
        PlaySound(DugmeSound);
        if (PauzaDugme)
            if (auto* a = PauzaDugme->GetComponent<engine::Animation>())
                a->Play(RaceNames::kPressClip);
    }
    // Buttons are handled above this test so that they still react between deals; only the pieces
    // are locked.
    if (pogodioNeko)
        return;
    if (name == RaceNames::kRightBottom)
        Pogodio(BottomLeft);
    else if (name == RaceNames::kRightBottomRight)
        Pogodio(BottomRight);
    else if (name == RaceNames::kRightTop)
        Pogodio(TopLeft);
    else if (name == RaceNames::kRightTopRight)
        Pogodio(TopRight);
}

void ManagerFruit4Player::OnRelease(const std::string& name, const std::string& released,
                                    engine::Vector2 where) {
    // Done before the names are compared, so a button gets its look back even when the finger has
    // slid off it.
    if (shared::NameHas(name, RaceNames::kButtonFragment))
        if (auto it = buttonByName.find(name); it != buttonByName.end())
            AnimateButton2(it->second, 2);
    // Sliding onto something else before lifting calls the action off, for buttons and decoys
    // alike.
    if (released != name)
        return;
    // The decoy's name gives the half, the place of the lift gives the side: on a screen 1080
    // wide, x 539 is left and 540 is right.
    const bool left = where.x < static_cast<float>(engine::Screen::Width() / 2);
    // The lock is tested again at the lift, so a decoy pressed before someone's hit and released
    // after it costs nothing.
    if (shared::NameHas(name, RaceNames::kFalseBottom) && !pogodioNeko) {
        Promashio(left ? BottomLeft : BottomRight);
    } else if (shared::NameHas(name, RaceNames::kFalseTop) && !pogodioNeko) {
        Promashio(left ? TopLeft : TopRight);
    } else if (shared::NameHas(name, RaceNames::kRestartFragment)) {
        engine::Time::SetTimeScale(1);
        engine::SceneManager::ReloadScene();
    } else if (shared::NameHas(name, RaceNames::kMenuFragment)) {
        engine::Time::SetTimeScale(1);
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    } else if (name == RaceNames::kPauseObject && poceo) {
        // Needs poceo, so the button opens no panel during the count-down or after a win. Unlike
        // Back, this way leaves the pause button shown.
        pauza = true;
        Show(PauzaDole, true);
    } else if (shared::NameHas(name, RaceNames::kContinueFragment)) {
        Show(PauzaDole, false);
        engine::Time::SetTimeScale(1);
        pauza = false;
        // After the back key opened the panel the pause button is hidden; bring it back.
        if (poceo)
            Show(PauzaDugme, true);
    }
}

// ---- buttons ----

void ManagerFruit4Player::AnimateButton2(engine::GameObject* btn, int Onoff) {
    // Onoff 1 is the press and 2 the release; other values do nothing.
    if (!btn)
        return;
    auto* sprite = btn->GetComponentInChildren<engine::SpriteRenderer>();
    auto* pressAnimation = btn->GetComponent<engine::Animation>();
    if (Onoff == 1) {
        PlaySound(DugmeSound);
        if (sprite) {
            // A sprite without a material gets a default one, so the copy below has a source and
            // the release something to put back.
            auto own = sprite->sharedMaterial ? sprite->sharedMaterial : std::make_shared<engine::Material>();
            save = own;
            savedMaterials[btn] = own;
            // The darker look goes on a copy, because changing the shared material would darken
            // whatever else uses it. Each channel loses 0.1, so 0.8 becomes 0.7.
            auto darker = std::make_shared<engine::Material>(*own);
            darker->color = {own->color.r - 0.1f, own->color.g - 0.1f, own->color.b - 0.1f, 1};
            sprite->sharedMaterial = darker;
        }
        if (engine::AnimationState* s =
                pressAnimation ? pressAnimation->State(RaceNames::kPressedClip) : nullptr) {
            // An earlier release leaves the speed at -1, so it is set forward again here.
            s->speed = 1;
            pressAnimation->Play(RaceNames::kPressedClip);
        }
    } else if (Onoff == 2) {
        if (sprite) {
            auto it = savedMaterials.find(btn);
            if (it != savedMaterials.end()) {
                sprite->sharedMaterial = it->second;
                // Once erased, a second release without a new press finds no entry and leaves the
                // sprite's material alone.
                savedMaterials.erase(it);
            }
        }
        if (engine::AnimationState* s =
                pressAnimation ? pressAnimation->State(RaceNames::kPressedClip) : nullptr) {
            // The release plays the press clip backwards. It has to start from the end, time 1,
            // since at 0 a backward clip has nothing left to play.
            s->speed = -1;
            pressAnimation->Play(RaceNames::kPressedClip);
            s->SetNormalizedTime(1);
        }
    }
}

// ---- the win ----

engine::Routine ManagerFruit4Player::PobedioDole() {
    // These four only choose the seat and hand back Pobedio's routine for StartCoroutine to run.
    return Pobedio(BottomLeft);
}
engine::Routine ManagerFruit4Player::PobedioDoleDesno() {
    return Pobedio(BottomRight);
}
engine::Routine ManagerFruit4Player::PobedioGore() {
    return Pobedio(TopLeft);
}
engine::Routine ManagerFruit4Player::PobedioGoreDesno() {
    return Pobedio(TopRight);
}

engine::Routine ManagerFruit4Player::Pobedio(Seat i) {
    SeatParts s = SeatOf(i);
    // From here Back loads the main scene instead of pausing, and the pause button opens nothing.
    poceo = false;
    // A pause panel left open would otherwise sit over the win and the end screen.
    if (pauza) {
        Show(PauzaDole, false);
        pauza = false;
    }
    Show(PauzaDugme, false);
    Show(Delovi, false);
    if (s.winnerClip) {
        // The object is shown before its clip is played, and hidden again after the four seconds;
        // the fireworks are left on behind the end screen.
        Show(s.winnerClip->GetGameObject(), true);
        s.winnerClip->Play(RaceNames::kYouWin);
    }
    Show(s.fireworks, true);
    PlaySound(WinerZvuk);
    co_await engine::WaitForSeconds(4.0f);
    if (s.winnerClip)
        Show(s.winnerClip->GetGameObject(), false);
    Show(ZadnjiDole, true);
    // Leaves the end screen one frame before the host is called.
    co_await engine::NextFrame();
    StartCoroutine(DrugeReklame(), "DrugeReklame");
}

engine::Routine ManagerFruit4Player::DrugeReklame() {
    try {
        // The call goes out to the host app; a standard exception from it is logged and ends only
        // this routine, so the end screen stays usable.
        engine::HostActivity::Call(RaceNames::kOtherAdsMethod);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("DrugeReklame: ") + e.what());
        co_return;
    }
    co_await engine::NextFrame();
}

void ManagerFruit4Player::PlaySound(engine::AudioSource* soundSource) {
    if (soundSource)
        soundSource->Play();
}

}  // namespace fourplayer
