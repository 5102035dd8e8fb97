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

constexpr float kZ = -1.0f;      // in front of the play field for the pick ray
constexpr float kCardY = -4.8f;  // the middle of the bottom player's half
const Vector2 kDialogButtonSize{7.0f, 1.55f};
constexpr unsigned kWinnerTextGreen = 0x2e9d5b;  // the winner's line, readable on cream

// Entries of the game texts that the dialogs read beyond the duel's loader.
enum Entry {
    kPausedEntry = 49,
    kNewGameEntry = 50,
    kKeysEntry = 52,
    kYouWonEntry = 53,
    kFriendWonEntry = 54,
    kComputerWonEntry = 56
};

/// One player's side of a dialog: its root (turned for the top player) and the name suffix.
struct Side {
    GameObject* sideRoot;
    std::string suffix;  // "" for the bottom player, "Gore" for the top one
};

std::array<Side, 2> MakeSides(engine::Scene& s, GameObject* dialog, const std::string& objectName) {
    GameObject* top = kit::Object(s, dialog, objectName + "Gore");
    top->GetTransform().SetLocalEulerAngles({0, 0, 180});
    return {Side{kit::Object(s, dialog, objectName + "Dole"), ""}, Side{top, "Gore"}};
}

GameObject* Card(engine::Scene& s, const Side& side, const std::string& objectName, Vector2 size) {
    GameObject* card = kit::Object(s, side.sideRoot, objectName + "Kartica" + side.suffix, {0, kCardY, kZ});
    kit::Shadow(s, card, card->Name() + "Senka", kShadowOffset, size, Color(0, 0, 0, 0.25f),
                {kDialogLayer + 1, -1}, kShadowCornerRadius);
    kit::AddShape(card, SpriteShape::RoundedRectangle, size, Color::Hex(kCream), {kDialogLayer + 1, 0},
                  0.12f);
    auto* pop = kit::AddAnimation(card, kit::PopClip("Pojava", 0.6f, 0.28f));
    kit::PlayWhenShown(card, pop, "Pojava");
    return card;
}

engine::TextLabel* CaptionLabel(engine::Scene& s, GameObject* card, const std::string& objectName,
                                const std::string& text, float y, float height, unsigned colour,
                                float width = 8.0f) {
    auto* l = kit::Label(s, card, objectName, text, {0, y, -0.05f}, height, Color::Hex(colour),
                         {kDialogLayer + 3, kTextOrder});
    l->maxWidth = width;
    return l;
}

engine::TextLabel* DialogButton(engine::Scene& s, GameObject* card, const std::string& objectName, float y,
                                unsigned colour, const std::string& captionText, const std::string& icon,
                                std::function<void()> onClick) {
    kit::ButtonLook look;
    look.face = Color::Hex(colour);
    look.faceSorting = {kDialogLayer + 2, 0};
    look.cornerRadius = 0.45f;
    look.fontSize = 0.72f;
    look.textSorting = {kDialogLayer + 3, kTextOrder};
    look.captionName = objectName + "Tekst";
    look.captionOffset = {0.55f, 0, 0};
    look.shadow = kit::Shade(colour, 0.7f);
    look.shadowSorting = {kDialogLayer + 2, -1};
    look.shadowOffset = kShadowOffset;
    look.shadowCornerRadius = kShadowCornerRadius;
    look.collider = true;
    look.press = kit::PressLook::Tint;
    auto button = kit::TextButton(s, card, objectName, {0, y, -0.1f}, kDialogButtonSize, captionText, look,
                                  std::move(onClick));
    // Room for the icon on the left; a long word wraps instead of running under it.
    button.caption->maxWidth = kDialogButtonSize.x - 2.6f;
    kit::Picture(s, button.object, objectName + "Ikona", icon, {-2.55f, 0, 0}, {1.1f, 1.1f},
                 {kDialogLayer + 3, 0});
    return button.caption;
}

GameObject* Curtain(engine::Scene& s, GameObject* dialog, const std::string& objectName) {
    GameObject* curtain = kit::Object(s, dialog, objectName + "Zavesa", {0, 0, kZ + 0.2f});
    kit::AddShape(curtain, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.62f),
                  {kDialogLayer, 0});
    kit::AddCollider(curtain, {60, 40});
    return curtain;
}

void MakePauseDialog(engine::Scene& s, DuelDialogs& d, PauseDialog* pauza) {
    Curtain(s, d.pauza, "Pauza");
    auto sides = MakeSides(s, d.pauza, "Pauza");
    d.sides.push_back({sides[0].sideRoot, sides[1].sideRoot});
    for (std::size_t i = 0; i < 2; ++i) {
        const Side& side = sides[i];
        GameObject* k = Card(s, side, "Pauza", {8.6f, 8.4f});
        auto* title = CaptionLabel(s, k, "PauzaNaslov" + side.suffix, "Paused", 2.9f, 1.0f, kDark);
        d.otherTexts.push_back({title->GetGameObject(), kPausedEntry});
        d.pauseContinueLabels[i] =
            DialogButton(s, k, "DugmeContinue" + side.suffix, 1.25f, kGreen, "Continue", "pictures/play",
                         [pauza] { pauza->ContinueButtonClicked(); });
        d.pauseRestartLabels[i] =
            DialogButton(s, k, "DugmeRestartPauza" + side.suffix, -0.85f, kOrange, "Restart",
                         "pictures/restart", [pauza] { pauza->RestartButtonClicked(); });
        d.pauseMenuLabels[i] = DialogButton(s, k, "DugmeMenuPauza" + side.suffix, -2.95f, kBlue, "Main menu",
                                            "pictures/home", [pauza] { pauza->MainMenuButtonClicked(); });
    }
}

void MakeGameOverDialog(engine::Scene& s, DuelDialogs& d, GameOverDialog* gameOver) {
    Curtain(s, d.gameOver, "Kraj");
    auto sides = MakeSides(s, d.gameOver, "Kraj");
    d.sides.push_back({sides[0].sideRoot, sides[1].sideRoot});
    GameObject* bottomCard = nullptr;
    for (std::size_t i = 0; i < 2; ++i) {
        const Side& side = sides[i];
        const std::string& g = side.suffix;
        GameObject* k = Card(s, side, "Kraj", {8.6f, 9.0f});
        if (i == 0)
            bottomCard = k;
        d.gameOverTitleLabels[i] = CaptionLabel(s, k, "KrajNaslov" + g, "Well played!", 2.45f, 0.95f, kDark);
        for (float x : {-1.3f, 0.0f, 1.3f})
            kit::Picture(s, k, "KrajZvezda" + g, "pictures/star", {x, x == 0 ? 3.65f : 3.5f, -0.05f},
                         {1.1f, 1.1f}, {kDialogLayer + 3, 0});
        // Each player reads how the duel ended for them, and the score with their own points first.
        auto* youWon = CaptionLabel(s, k, "KrajPobeda" + g, "You won!", 1.3f, 0.8f, kWinnerTextGreen);
        auto* friendWon = CaptionLabel(s, k, "KrajPoraz" + g, "Your friend won!", 1.3f, 0.8f, kDark);
        auto* result = CaptionLabel(s, k, "KrajRezultat" + g, "", 0.2f, 1.0f, kDark);
        gameOver->youWon[i] = youWon->GetGameObject();
        gameOver->friendWon[i] = friendWon->GetGameObject();
        gameOver->result[i] = result;
        d.otherTexts.push_back({youWon->GetGameObject(), kYouWonEntry});
        d.otherTexts.push_back({friendWon->GetGameObject(), kFriendWonEntry});
        if (i == 0) {
            auto* computerWon = CaptionLabel(s, k, "ComputerWon", "The computer won", 1.3f, 0.8f, kDark);
            computerWon->GetGameObject()->SetActive(false);
            gameOver->computerWon = computerWon->GetGameObject();
            d.otherTexts.push_back({computerWon->GetGameObject(), kComputerWonEntry});
        }
        auto* newGame = DialogButton(s, k, "DugmeRestartKraj" + g, -1.2f, kGreen, "New game",
                                     "pictures/restart", [gameOver] { gameOver->NewGameButtonClicked(); });
        d.otherTexts.push_back({newGame->GetGameObject(), kNewGameEntry});
        d.gameOverMenuLabels[i] =
            DialogButton(s, k, "DugmeMenuKraj" + g, -3.0f, kBlue, "Main menu", "pictures/home",
                         [gameOver] { gameOver->MainMenuButtonClicked(); });
    }
    // The keys matter only at a keyboard, which sits at the bottom player's side.
    auto* keysLabel =
        CaptionLabel(s, bottomCard, "KrajTasteri", "Enter: new game   Esc: main menu", -4.12f, 0.38f, kDark);
    d.otherTexts.push_back({keysLabel->GetGameObject(), kKeysEntry});
}

}  // namespace

DuelDialogs MakeDuelDialogs(engine::Scene& s, GameObject* pauseButton, AdRequest* request,
                            bool againstComputer) {
    DuelDialogs d;

    d.pauza = kit::Object(s, nullptr, "PauseDialog");
    auto* pauza = d.pauza->AddComponent<PauseDialog>();
    pauza->pauseButton = pauseButton;
    pauza->adRequest = request;
    MakePauseDialog(s, d, pauza);
    d.pauza->SetActive(false);

    d.gameOver = kit::Object(s, nullptr, "GameOverDialog");
    d.gameOverDialog = d.gameOver->AddComponent<GameOverDialog>();
    d.gameOverDialog->pauseButton = pauseButton;
    d.gameOverDialog->adRequest = request;
    d.gameOverDialog->againstComputer = againstComputer;
    MakeGameOverDialog(s, d, d.gameOverDialog);
    d.gameOver->SetActive(false);
    if (againstComputer)
        for (const char* name : {"PauzaGore", "KrajGore"})
            if (GameObject* topCard = s.FindAny(name))
                topCard->SetActive(false);
    return d;
}

}  // namespace duel
