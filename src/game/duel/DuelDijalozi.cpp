// The dialogs' look: a dark shade, a cream card that pops in, and big rounded
// buttons with an icon and a word. The buttons are engine buttons for their
// clicks and carry colliders too, because the duel controller also reads them
// through its own pick (the click sound and the restart and menu release tests).
#include "game/duel/DuelDijalozi.h"

#include <functional>

#include "common/PlayClipWhenShown.h"
#include "engine/Canvas.h"
#include "game/duel/DuelLayout.h"
#include "game/duel/GameOverDialog.h"
#include "game/duel/PauseDialog.h"

namespace duel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteShape;
using engine::Vector2;

// The curtain sits 0.2 behind this depth and the buttons 0.1 in front of their card, so a pick
// meets a button first and the curtain last.
constexpr float kZ = -1.0f;  // in front of the play field for the pick ray
const Vector2 kDugme{7.0f, 1.75f};

// Builds a dialog's curtain, card and title, and returns the card as the parent for the buttons.
// Sorting rises with each layer: the curtain at kDijalog, the card at +1, button faces at +2,
// texts and icons at +3. Each shadow shares its owner's layer with order -1, which keeps it just
// behind.
GameObject* Kartica(engine::Scene& s, GameObject* dijalog, const std::string& ime, Vector2 velicina,
                    const std::string& naslov, unsigned bojaNaslova) {
    GameObject* zavesa = kit::Object(s, dijalog, ime + "Zavesa", {0, 0, kZ + 0.2f});
    kit::AddShape(zavesa, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.62f), {kDijalog, 0});
    // Takes the picks that miss the buttons, so they don't reach the play field behind.
    kit::AddCollider(zavesa, {60, 40});

    GameObject* kartica = kit::Object(s, dijalog, ime + "Kartica", {0, 0, kZ});
    kit::Shadow(s, kartica, kartica->Name() + "Senka", kSenkaPomak, velicina, Color(0, 0, 0, 0.25f),
                {kDijalog + 1, -1}, kSenkaUgao, SpriteShape::RoundedRectangle);
    kit::AddShape(kartica, SpriteShape::RoundedRectangle, velicina, Color::Hex(kKrem), {kDijalog + 1, 0})
        ->cornerRadius = 0.12f;
    auto* pop = kartica->AddComponent<engine::Animation>();
    pop->AddClip(kit::PopClip("Pojava", 0.6f, 0.28f));
    auto* naPrikaz = kartica->AddComponent<common::PlayClipWhenShown>();
    naPrikaz->animation = pop;
    // Has to match the name given to PopClip above.
    naPrikaz->clip = "Pojava";
    // Keeps the title 1.35 below the card's top edge whatever the height: a card 10.2 high puts it
    // at y = 3.75, one 9.6 high at 3.45.
    kit::Label(s, kartica, ime + "Naslov", naslov, {0, velicina.y * 0.5f - 1.35f, 0}, 1.1f,
               Color::Hex(bojaNaslova), {kDijalog + 3, kRedTeksta});
    return kartica;
}

void Dugme(engine::Scene& s, GameObject* kartica, const std::string& ime, float y, unsigned boja,
           const std::string& natpis, const std::string& ikona, std::function<void()> klik) {
    kit::ButtonLook izgled;
    izgled.face = Color::Hex(boja);
    izgled.faceSorting = {kDijalog + 2, 0};
    izgled.cornerRadius = 0.45f;
    izgled.fontSize = 0.78f;
    izgled.textSorting = {kDijalog + 3, kRedTeksta};
    izgled.captionName = ime + "Tekst";
    // Moves the caption right to leave room for the icon on the left.
    izgled.captionOffset = {0.55f, 0, 0};
    izgled.shadow = kit::Shade(boja, 0.7f);
    izgled.shadowSorting = {kDijalog + 2, -1};
    izgled.shadowOffset = kSenkaPomak;
    izgled.shadowCornerRadius = kSenkaUgao;
    izgled.collider = true;
    izgled.press = kit::PressLook::Tint;
    GameObject* d =
        kit::TextButton(s, kartica, ime, {0, y, -0.1f}, kDugme, natpis, izgled, std::move(klik)).object;
    // The button reaches 3.5 to each side of its middle, so an icon 1.2 wide centred at -2.55
    // starts 0.35 inside the left edge.
    kit::Picture(s, d, ime + "Ikona", ikona, {-2.55f, 0, 0}, {1.2f, 1.2f}, {kDijalog + 3, 0});
}

}  // namespace

// Builds each dialog as a root object with its component, then its card and buttons, and
// deactivates it once everything is in place.
DuelDijalozi NapraviDijaloge(engine::Scene& s, GameObject* pauseButton, ZahtevReklame* zahtev) {
    DuelDijalozi d;

    d.pauza = kit::Object(s, nullptr, "PauseDialog");
    auto* pauza = d.pauza->AddComponent<PauseDialog>();
    pauza->pauseButton = pauseButton;
    pauza->zahtevReklame = zahtev;
    GameObject* k = Kartica(s, d.pauza, "Pauza", {8.6f, 10.2f}, "Paused", kTamna);
    // The three buttons stand 2.2 apart and are 1.75 high, which leaves gaps of 0.45. The click
    // handlers copy the component pointer, because they run long after this function has returned.
    Dugme(s, k, "DugmeContinue", 1.45f, kZelena, "Continue", "pictures/play",
          [pauza] { pauza->ContinueButtonClicked(); });
    Dugme(s, k, "DugmeRestartPauza", -0.75f, kNarandzasta, "Restart", "pictures/restart",
          [pauza] { pauza->RestartButtonClicked(); });
    Dugme(s, k, "DugmeMenuPauza", -2.95f, kPlava, "Main menu", "pictures/home",
          [pauza] { pauza->MainMenuButtonClicked(); });
    d.pauza->SetActive(false);

    d.kraj = kit::Object(s, nullptr, "GameOverDialog");
    auto* kraj = d.kraj->AddComponent<GameOverDialog>();
    kraj->pauseButton = pauseButton;
    kraj->zahtevReklame = zahtev;
    // From here k is the game over card, so the stars, buttons and key hint below hang from it and
    // not from the pause card.
    k = Kartica(s, d.kraj, "Kraj", {8.6f, 9.6f}, "Well played!", kTamna);
    for (float x : {-2.4f, 0.0f, 2.4f}) {
        // The middle star stands 0.25 higher, at 1.8 against 1.55, for a slight arch. The exact
        // comparison works because the list holds a literal zero.
        kit::AddShape(kit::Object(s, k, "KrajZvezda", {x, 1.55f + (x == 0 ? 0.25f : 0), -0.05f}),
                      SpriteShape::Texture, {1.5f, 1.5f}, Color::White(), {kDijalog + 3, 0})
            ->texture = "pictures/star";
    }
    Dugme(s, k, "DugmeRestartKraj", -0.7f, kZelena, "New game", "pictures/restart",
          [kraj] { kraj->NewGameButtonClicked(); });
    Dugme(s, k, "DugmeMenuKraj", -2.9f, kPlava, "Main menu", "pictures/home",
          [kraj] { kraj->MainMenuButtonClicked(); });
    // Fits between the lower button, which ends at -3.775, and the card's bottom edge at -4.8.
    kit::Label(s, k, "KrajTasteri", "Enter: new game   Esc: main menu", {0, -4.3f, -0.05f}, 0.42f,
               Color::Hex(kTamna), {kDijalog + 3, kRedTeksta});
    d.kraj->SetActive(false);
    return d;
}

}  // namespace duel
