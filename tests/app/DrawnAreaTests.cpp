// How much a frame paints, scene by scene and phase by phase: once a phase has
// settled (its entry animations over, its still items shown from a picture of
// them), no frame paints more than one and a half windows, apart from the few
// that draw that picture again.
// The count comes from the render list the engine hands the backend, the same
// list the SDL front end draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/DuelMoves.h"
#include "support/SceneFixture.h"

namespace {

constexpr double kMostWindows = 1.5;
constexpr float kSettleSeconds = 1.25f;  // still items join the picture after a third of a second
constexpr float kEntrySeconds = 3.5f;    // the longest entry animation, a menu's, is over by then
constexpr float kWatchSeconds = 2.0f;
constexpr int kMostRedraws = 3;  // of the picture, in the watched frames

struct Phase {
    const char* scene;
    const char* name;
    /// Brings the scene, just loaded, into the phase; false when it could not.
    std::function<bool(backend::HeadlessDriver&)> reach;
    /// Seconds from reaching the phase to watching it.
    float settle = kSettleSeconds;
};

bool Wait(backend::HeadlessDriver& d, float seconds) {
    d.Advance(seconds);
    return true;
}

using support::WinDuel;

bool OpenTicTacToe(backend::HeadlessDriver& d, const std::string& button, const std::string& shown) {
    if (!d.Tap("OK"))
        return false;
    d.Step();
    return button.empty() ? d.IsShown(shown) : d.Tap(button) && d.IsShown(shown);
}

std::vector<Phase> Phases() {
    std::vector<Phase> phases;
    // Every scene once it has opened (the duel opens with its count-down, then play, below), and
    // the count-downs of the duel and the race.
    for (const auto& entry : shared::Scenes::kBuildList)
        if (std::string(entry.name) != shared::Scenes::kGamePlayScene)
            phases.push_back({entry.name, "opened", [](auto&) { return true; }, kEntrySeconds});
    for (const char* scene : {"FourPlayer", "ThreePlayer"})
        phases.push_back({scene, "count-down", [](auto&) { return true; }});
    // The duel's count-down pops both players' rings and numbers every second, drawn over the
    // picture of the dimmed halves (round shapes paint only their outline: 1.34 windows in all).
    phases.push_back({"GamePlayScene", "count-down", [](auto&) { return true; }});
    phases.push_back({"MainScene", "options", [](auto& d) {
                          d.Prefs().SetString("tutorial", "a");
                          return d.Tap("DugmePlay") && d.IsShown("OptionsDialog");
                      }});
    phases.push_back(
        {"GamePlayScene", "play", [](auto& d) { return Wait(d, 4.8f) && d.IsShown("DugmiciSveMath"); }});
    phases.push_back({"GamePlayScene", "pause", [](auto& d) {
                          return Wait(d, 4.8f) && d.Tap("PauseButtonSprite") && d.IsShown("PauseDialog");
                      }});
    phases.push_back({"GamePlayScene", "game over", WinDuel});
    phases.push_back({"FourPlayer", "play", [](auto& d) { return Wait(d, 6.0f); }});
    phases.push_back({"TicTacToe", "board", [](auto& d) { return OpenTicTacToe(d, "", "SvePocetak"); }});
    phases.push_back(
        {"TicTacToe", "statistics", [](auto& d) { return OpenTicTacToe(d, "Stats", "Statistika"); }});
    phases.push_back({"TicTacToe", "themes", [](auto& d) { return OpenTicTacToe(d, "Themes", "Teme"); }});
    return phases;
}

class DrawnArea : public support::SceneTest {};

TEST_F(DrawnArea, EverySettledFramePaintsAtMostOneAndAHalfWindows) {
    for (const Phase& phase : Phases()) {
        SCOPED_TRACE(testing::Message() << phase.scene << " " << phase.name);
        Start(1080, 1920);
        ASSERT_TRUE(Open(phase.scene));
        if (!phase.reach(d())) {
            ADD_FAILURE() << "could not reach the phase";
            continue;
        }
        d().Advance(phase.settle);
        const engine::RenderListBuilder& drawing = d().Engine().Drawing();
        double worst = 0;
        int redraws = 0, frames = static_cast<int>(kWatchSeconds * 60);
        for (int f = 0; f < frames; ++f) {
            d().Step();
            if (drawing.PictureRedrawn())
                ++redraws;
            else
                worst = std::max(worst, drawing.DrawnScreens());
        }
        EXPECT_LE(worst, kMostWindows);
        EXPECT_LE(redraws, kMostRedraws);
    }
}

// Without a picture a frame pays for every layer: the duel's count-down (a dimming overlay over
// both players' halves) painted nearly three windows a frame before still items were shown from
// a picture; now the overlay and what lies under it are one window.
TEST_F(DrawnArea, TheDuelCountDownDrawsItsDimmedHalvesOnce) {
    ASSERT_TRUE(Open("GamePlayScene"));
    d().Step();
    EXPECT_GT(d().Engine().Drawing().DrawnScreens(), 2.5) << "the count-down's layers, before the picture";
    d().Advance(kSettleSeconds);
    d().Step();
    EXPECT_LE(d().Engine().Drawing().DrawnScreens(), kMostWindows);
}

}  // namespace
