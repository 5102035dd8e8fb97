// Tic-tac-toe, the composer and the age question on a landscape screen, as a
// family holding a tablet sideways sees them: the width is used (the board
// beside its controls, the creature between two columns of buttons, the wheel
// beside Confirm), larger than a portrait column would draw them, and turned
// back to portrait each stands where it stood.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/composer/ComposerNames.h"
#include "game/tictactoe/TicTacToeNames.h"
#include "services/consent/ConsentNames.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

constexpr float kWidth = 1280, kHeight = 720;

float CenterX(const support::Box& b) {
    return (b.minX + b.maxX) / 2;
}

class LandscapeScreens : public support::SceneTest {
protected:
    void SetUp() override {}

    support::Box Collider(const std::string& name) {
        engine::GameObject* o = d().Find(name);
        auto* c = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
        return c ? support::ScreenBox(o, {c->size.x, c->size.y}) : support::Box{};
    }
    support::Box Sprite(const std::string& name) {
        engine::GameObject* o = d().Find(name);
        auto* s = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        return s ? support::ScreenBox(o, s->size) : support::Box{};
    }
    /// Turns the screen and lets the layouts follow.
    void Turn(int width, int height) {
        d().Backend().Resize(width, height);
        d().Advance(0.2f);
    }
};

TEST_F(LandscapeScreens, TicTacToesBoardStandsBesideItsControlsAndTurnsBack) {
    Start(1080, 1920);
    d().Prefs().SetString(tictactoe::kRulesScreenKey, "a");
    ASSERT_TRUE(Open(shared::Scenes::kTicTacToe));
    d().Advance(0.5f);
    const std::string easy = tictactoe::kDifficultyNames[0];
    std::map<std::string, support::Box> portrait{{"Tabla", Sprite("Tabla")}, {easy, Collider(easy)}};

    Turn(1280, 720);
    support::Box board = Sprite("Tabla");
    support::Box difficulty = Collider(easy);
    EXPECT_GT(board.minX, kWidth / 2 - 40);
    EXPECT_LT(difficulty.maxX, kWidth / 2);
    EXPECT_TRUE(board.Inside(kWidth, kHeight));
    // A portrait column of this height would draw the board half the screen high.
    EXPECT_GT(board.Height(), kHeight * 0.6f);
    Turn(1080, 1920);
    for (const auto& [name, box] : portrait) {
        support::Box now = name == "Tabla" ? Sprite(name) : Collider(name);
        EXPECT_NEAR(now.minX, box.minX, 1) << name;
        EXPECT_NEAR(now.minY, box.minY, 1) << name;
        EXPECT_NEAR(now.Width(), box.Width(), 1) << name;
    }
}

TEST_F(LandscapeScreens, TheComposersButtonsStandInColumnsBesideTheCreature) {
    Start(1280, 720);
    ASSERT_TRUE(Open(shared::Scenes::kComposer));
    d().Advance(0.5f);
    support::Box creature = Collider(composer::kMakeMe);
    for (const char* left : {composer::kSoundButton, "BackButton", composer::kMoreAppsButton})
        EXPECT_LT(Collider(left).maxX, creature.minX) << left;
    for (const char* right : {composer::kShuffleButton, composer::kFinishButton})
        EXPECT_GT(Collider(right).minX, creature.maxX) << right;
    // The creature uses the height: a portrait column would leave it half as tall.
    EXPECT_GT(creature.Height(), kHeight * 0.6f);
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    EXPECT_TRUE(d().IsShown("InterfejsMeni"));
}

TEST_F(LandscapeScreens, TheAgeWheelStandsBesideConfirmAndStillTurns) {
    Start(1280, 720);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().Advance(0.5f);
    namespace names = consent::names;
    support::Box wheel = Collider(names::kWheelDragArea);
    support::Box confirm =
        support::ScreenBox(d().Find(names::kConfirmButton),
                           d().Find(names::kConfirmButton)->GetComponent<engine::Button>()->size);
    EXPECT_LT(CenterX(wheel), kWidth / 2);
    EXPECT_GT(CenterX(confirm), kWidth / 2);
    EXPECT_GT(wheel.Height(), kHeight * 0.5f);
    // One step of the arrow still chooses a year: Confirm comes alive.
    auto* button = d().Find(names::kConfirmButton)->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    ASSERT_TRUE(d().Tap(names::kDownArrow));
    d().Advance(0.5f);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
