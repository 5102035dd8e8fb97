// The dialogs' look: a dark shade over everything, and for each player a
// cream card that pops in, with big rounded buttons carrying an icon and a
// word. The buttons are engine buttons for their clicks and carry colliders
// too, because the duel controller also reads them through its own pick (the
// click sound and the restart and menu release tests). The top player's
// buttons are named as the bottom player's with "Gore" added, so the
// controller's name tests treat both alike.
#include "game/duel/DuelDialogs.h"

#include <functional>
#include <string>

#include "common/SceneKit.h"
#include "game/duel/DuelLayout.h"
#include "game/duel/GameOverDialog.h"
#include "game/duel/PauseDialog.h"

namespace duel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteShape;
using engine::Vector2;

constexpr float kZ = -1.0f;       // in front of the play field for the pick ray
constexpr float kKartaY = -4.8f;  // the middle of the bottom player's half
const Vector2 kDugme{7.0f, 1.55f};
constexpr unsigned kZelenaTekst = 0x2e9d5b;  // the winner's line, readable on cream

// Entries of the game texts that the dialogs read beyond the duel's loader.
enum Unos {
    kUnosPauza = 49,
    kUnosNovaIgra = 50,
    kUnosTasteri = 52,
    kUnosPobeda = 53,
    kUnosPoraz = 54,
    kComputerWonEntry = 56
};

/// One player's side of a dialog: its root (turned for the top player) and the name suffix.
struct Strana {
    GameObject* koren;
    std::string sufiks;  // "" for the bottom player, "Gore" for the top one
};

std::array<Strana, 2> Strane(engine::Scene& s, GameObject* dijalog, const std::string& ime) {
    GameObject* gore = kit::Object(s, dijalog, ime + "Gore");
    gore->GetTransform().SetLocalEulerAngles({0, 0, 180});
    return {Strana{kit::Object(s, dijalog, ime + "Dole"), ""}, Strana{gore, "Gore"}};
}

GameObject* Kartica(engine::Scene& s, const Strana& strana, const std::string& ime, Vector2 velicina) {
    GameObject* kartica = kit::Object(s, strana.koren, ime + "Kartica" + strana.sufiks, {0, kKartaY, kZ});
    kit::Shadow(s, kartica, kartica->Name() + "Senka", kSenkaPomak, velicina, Color(0, 0, 0, 0.25f),
                {kDijalog + 1, -1}, kSenkaUgao);
    kit::AddShape(kartica, SpriteShape::RoundedRectangle, velicina, Color::Hex(kKrem), {kDijalog + 1, 0},
                  0.12f);
    auto* pop = kit::AddAnimation(kartica, kit::PopClip("Pojava", 0.6f, 0.28f));
    kit::PlayWhenShown(kartica, pop, "Pojava");
    return kartica;
}

engine::TextLabel* Natpis(engine::Scene& s, GameObject* kartica, const std::string& ime,
                          const std::string& tekst, float y, float visina, unsigned boja,
                          float sirina = 8.0f) {
    auto* l = kit::Label(s, kartica, ime, tekst, {0, y, -0.05f}, visina, Color::Hex(boja),
                         {kDijalog + 3, kRedTeksta});
    l->maxWidth = sirina;
    return l;
}

engine::TextLabel* Dugme(engine::Scene& s, GameObject* kartica, const std::string& ime, float y,
                         unsigned boja, const std::string& natpis, const std::string& ikona,
                         std::function<void()> klik) {
    kit::ButtonLook izgled;
    izgled.face = Color::Hex(boja);
    izgled.faceSorting = {kDijalog + 2, 0};
    izgled.cornerRadius = 0.45f;
    izgled.fontSize = 0.72f;
    izgled.textSorting = {kDijalog + 3, kRedTeksta};
    izgled.captionName = ime + "Tekst";
    izgled.captionOffset = {0.55f, 0, 0};
    izgled.shadow = kit::Shade(boja, 0.7f);
    izgled.shadowSorting = {kDijalog + 2, -1};
    izgled.shadowOffset = kSenkaPomak;
    izgled.shadowCornerRadius = kSenkaUgao;
    izgled.collider = true;
    izgled.press = kit::PressLook::Tint;
    auto dugme = kit::TextButton(s, kartica, ime, {0, y, -0.1f}, kDugme, natpis, izgled, std::move(klik));
    // Room for the icon on the left; a long word wraps instead of running under it.
    dugme.caption->maxWidth = kDugme.x - 2.6f;
    kit::Picture(s, dugme.object, ime + "Ikona", ikona, {-2.55f, 0, 0}, {1.1f, 1.1f}, {kDijalog + 3, 0});
    return dugme.caption;
}

GameObject* Zavesa(engine::Scene& s, GameObject* dijalog, const std::string& ime) {
    GameObject* zavesa = kit::Object(s, dijalog, ime + "Zavesa", {0, 0, kZ + 0.2f});
    kit::AddShape(zavesa, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.62f), {kDijalog, 0});
    kit::AddCollider(zavesa, {60, 40});
    return zavesa;
}

void NapraviPauzu(engine::Scene& s, DuelDijalozi& d, PauseDialog* pauza) {
    Zavesa(s, d.pauza, "Pauza");
    auto strane = Strane(s, d.pauza, "Pauza");
    d.strane.push_back({strane[0].koren, strane[1].koren});
    for (std::size_t i = 0; i < 2; ++i) {
        const Strana& strana = strane[i];
        GameObject* k = Kartica(s, strana, "Pauza", {8.6f, 8.4f});
        auto* naslov = Natpis(s, k, "PauzaNaslov" + strana.sufiks, "Paused", 2.9f, 1.0f, kTamna);
        d.ostaliTekstovi.push_back({naslov->GetGameObject(), kUnosPauza});
        d.pauzaNastavi[i] = Dugme(s, k, "DugmeContinue" + strana.sufiks, 1.25f, kZelena, "Continue",
                                  "pictures/play", [pauza] { pauza->ContinueButtonClicked(); });
        d.pauzaRestart[i] = Dugme(s, k, "DugmeRestartPauza" + strana.sufiks, -0.85f, kNarandzasta, "Restart",
                                  "pictures/restart", [pauza] { pauza->RestartButtonClicked(); });
        d.pauzaMeni[i] = Dugme(s, k, "DugmeMenuPauza" + strana.sufiks, -2.95f, kPlava, "Main menu",
                               "pictures/home", [pauza] { pauza->MainMenuButtonClicked(); });
    }
}

void NapraviKraj(engine::Scene& s, DuelDijalozi& d, GameOverDialog* kraj) {
    Zavesa(s, d.kraj, "Kraj");
    auto strane = Strane(s, d.kraj, "Kraj");
    d.strane.push_back({strane[0].koren, strane[1].koren});
    GameObject* donja = nullptr;
    for (std::size_t i = 0; i < 2; ++i) {
        const Strana& strana = strane[i];
        const std::string& g = strana.sufiks;
        GameObject* k = Kartica(s, strana, "Kraj", {8.6f, 9.0f});
        if (i == 0)
            donja = k;
        d.krajNaslov[i] = Natpis(s, k, "KrajNaslov" + g, "Well played!", 2.45f, 0.95f, kTamna);
        for (float x : {-1.3f, 0.0f, 1.3f})
            kit::Picture(s, k, "KrajZvezda" + g, "pictures/star", {x, x == 0 ? 3.65f : 3.5f, -0.05f},
                         {1.1f, 1.1f}, {kDijalog + 3, 0});
        // Each player reads how the duel ended for them, and the score with their own points first.
        auto* pobeda = Natpis(s, k, "KrajPobeda" + g, "You won!", 1.3f, 0.8f, kZelenaTekst);
        auto* poraz = Natpis(s, k, "KrajPoraz" + g, "Your friend won!", 1.3f, 0.8f, kTamna);
        auto* rezultat = Natpis(s, k, "KrajRezultat" + g, "", 0.2f, 1.0f, kTamna);
        kraj->pobeda[i] = pobeda->GetGameObject();
        kraj->poraz[i] = poraz->GetGameObject();
        kraj->rezultat[i] = rezultat;
        d.ostaliTekstovi.push_back({pobeda->GetGameObject(), kUnosPobeda});
        d.ostaliTekstovi.push_back({poraz->GetGameObject(), kUnosPoraz});
        if (i == 0) {
            auto* computerWon = Natpis(s, k, "ComputerWon", "The computer won", 1.3f, 0.8f, kTamna);
            computerWon->GetGameObject()->SetActive(false);
            kraj->computerWon = computerWon->GetGameObject();
            d.ostaliTekstovi.push_back({computerWon->GetGameObject(), kComputerWonEntry});
        }
        auto* nova = Dugme(s, k, "DugmeRestartKraj" + g, -1.2f, kZelena, "New game", "pictures/restart",
                           [kraj] { kraj->NewGameButtonClicked(); });
        d.ostaliTekstovi.push_back({nova->GetGameObject(), kUnosNovaIgra});
        d.krajMeni[i] = Dugme(s, k, "DugmeMenuKraj" + g, -3.0f, kPlava, "Main menu", "pictures/home",
                              [kraj] { kraj->MainMenuButtonClicked(); });
    }
    // The keys matter only at a keyboard, which sits at the bottom player's side.
    auto* tasteri =
        Natpis(s, donja, "KrajTasteri", "Enter: new game   Esc: main menu", -4.12f, 0.38f, kTamna);
    d.ostaliTekstovi.push_back({tasteri->GetGameObject(), kUnosTasteri});
}

}  // namespace

DuelDijalozi NapraviDijaloge(engine::Scene& s, GameObject* pauseButton, ZahtevReklame* zahtev,
                             bool againstComputer) {
    DuelDijalozi d;

    d.pauza = kit::Object(s, nullptr, "PauseDialog");
    auto* pauza = d.pauza->AddComponent<PauseDialog>();
    pauza->pauseButton = pauseButton;
    pauza->zahtevReklame = zahtev;
    NapraviPauzu(s, d, pauza);
    d.pauza->SetActive(false);

    d.kraj = kit::Object(s, nullptr, "GameOverDialog");
    d.krajDijalog = d.kraj->AddComponent<GameOverDialog>();
    d.krajDijalog->pauseButton = pauseButton;
    d.krajDijalog->zahtevReklame = zahtev;
    d.krajDijalog->againstComputer = againstComputer;
    NapraviKraj(s, d, d.krajDijalog);
    d.kraj->SetActive(false);
    if (againstComputer)
        for (const char* name : {"PauzaGore", "KrajGore"})
            if (GameObject* topCard = s.FindAny(name))
                topCard->SetActive(false);
    return d;
}

}  // namespace duel
