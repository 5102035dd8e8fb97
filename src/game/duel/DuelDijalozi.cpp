// The dialogs' look: a dark shade, a cream card that pops in, and big rounded
// buttons with an icon and a word. The buttons are engine buttons for their
// clicks and carry colliders too, because the duel controller also reads them
// through its own pick (the click sound and the restart and menu release tests).
#include "game/duel/DuelDijalozi.h"

#include <functional>

#include "common/PlayClipWhenShown.h"
#include "engine/Canvas.h"
#include "game/duel/GameOverDialog.h"
#include "game/duel/PauseDialog.h"
#include "game/duel/ScenaPomocnici.h"

namespace duel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteShape;
using engine::Vector2;
using namespace scena;

constexpr float kZ = -1.0f;  // in front of the play field for the pick ray
const Vector2 kDugme{7.0f, 1.75f};

GameObject* Kartica(engine::Scene& s, GameObject* dijalog, const std::string& ime, Vector2 velicina,
                    const std::string& naslov, unsigned bojaNaslova) {
    GameObject* zavesa = Objekat(s, ime + "Zavesa", dijalog, {0, 0, kZ + 0.2f});
    Oblik(zavesa, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.62f), kDijalog);
    Sudar(zavesa, {60, 40});

    GameObject* kartica = Objekat(s, ime + "Kartica", dijalog, {0, 0, kZ});
    Senka(s, kartica, SpriteShape::RoundedRectangle, velicina, Color(0, 0, 0, 0.25f), kDijalog + 1);
    Oblik(kartica, SpriteShape::RoundedRectangle, velicina, Color::Hex(kKrem), kDijalog + 1)->cornerRadius =
        0.12f;
    auto* pop = kartica->AddComponent<engine::Animation>();
    pop->AddClip(Iskakanje("Pojava", 0.6f, 0.28f));
    auto* naPrikaz = kartica->AddComponent<common::PlayClipWhenShown>();
    naPrikaz->animation = pop;
    naPrikaz->clip = "Pojava";
    TekstDete(s, kartica, ime + "Naslov", naslov, 1.1f, Color::Hex(bojaNaslova), kDijalog + 3,
              {0, velicina.y * 0.5f - 1.35f, 0});
    return kartica;
}

void Dugme(engine::Scene& s, GameObject* kartica, const std::string& ime, float y, unsigned boja,
           const std::string& natpis, const std::string& ikona, std::function<void()> klik) {
    GameObject* d = Objekat(s, ime, kartica, {0, y, -0.1f});
    Senka(s, d, SpriteShape::RoundedRectangle, kDugme, Nijansa(boja, 0.7f), kDijalog + 2);
    Oblik(d, SpriteShape::RoundedRectangle, kDugme, Color::Hex(boja), kDijalog + 2)->cornerRadius = 0.45f;
    Sudar(d, kDugme);
    auto* b = d->AddComponent<engine::Button>();
    b->size = kDugme;
    b->AddListener(std::move(klik));
    Oblik(Objekat(s, ime + "Ikona", d, {-2.55f, 0, 0}), SpriteShape::Texture, {1.2f, 1.2f}, Color::White(),
          kDijalog + 3)
        ->texture = ikona;
    TekstDete(s, d, ime + "Tekst", natpis, 0.78f, Color::White(), kDijalog + 3, {0.55f, 0, 0});
}

}  // namespace

DuelDijalozi NapraviDijaloge(engine::Scene& s, GameObject* pauseButton, ZahtevReklame* zahtev) {
    DuelDijalozi d;

    d.pauza = Objekat(s, "PauseDialog", nullptr);
    auto* pauza = d.pauza->AddComponent<PauseDialog>();
    pauza->pauseButton = pauseButton;
    pauza->zahtevReklame = zahtev;
    GameObject* k = Kartica(s, d.pauza, "Pauza", {8.6f, 10.2f}, "Paused", kTamna);
    Dugme(s, k, "DugmeContinue", 1.45f, kZelena, "Continue", "pictures/play",
          [pauza] { pauza->ContinueButtonClicked(); });
    Dugme(s, k, "DugmeRestartPauza", -0.75f, kNarandzasta, "Restart", "pictures/restart",
          [pauza] { pauza->RestartButtonClicked(); });
    Dugme(s, k, "DugmeMenuPauza", -2.95f, kPlava, "Main menu", "pictures/home",
          [pauza] { pauza->MainMenuButtonClicked(); });
    d.pauza->SetActive(false);

    d.kraj = Objekat(s, "GameOverDialog", nullptr);
    auto* kraj = d.kraj->AddComponent<GameOverDialog>();
    kraj->pauseButton = pauseButton;
    kraj->zahtevReklame = zahtev;
    k = Kartica(s, d.kraj, "Kraj", {8.6f, 9.6f}, "Well played!", kTamna);
    for (float x : {-2.4f, 0.0f, 2.4f}) {
        Oblik(Objekat(s, "KrajZvezda", k, {x, 1.55f + (x == 0 ? 0.25f : 0), -0.05f}), SpriteShape::Texture,
              {1.5f, 1.5f}, Color::White(), kDijalog + 3)
            ->texture = "pictures/star";
    }
    Dugme(s, k, "DugmeRestartKraj", -0.7f, kZelena, "New game", "pictures/restart",
          [kraj] { kraj->NewGameButtonClicked(); });
    Dugme(s, k, "DugmeMenuKraj", -2.9f, kPlava, "Main menu", "pictures/home",
          [kraj] { kraj->MainMenuButtonClicked(); });
    TekstDete(s, k, "KrajTasteri", "Enter: new game   Esc: main menu", 0.42f, Color::Hex(kTamna),
              kDijalog + 3, {0, -4.3f, -0.05f});
    d.kraj->SetActive(false);
    return d;
}

}  // namespace duel
