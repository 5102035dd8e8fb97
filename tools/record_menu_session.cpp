// Plays the menu without a window, set up as `faceoff --headless --seed N
// --scene MainScene` sets up the game, and writes its input record (the
// --replay format): the sound switched off, then the options of a duel chosen
// (a difficulty, one operation more, the computer in the top seat, a point
// fewer to win) and Play, into the tutorial a first duel starts with. Its replay stores
// each of those choices, which is what a comparison of two builds' stored
// preferences needs (scripts/compare-commits.sh, tests/app/records/).
//   record_menu_session OUT_FILE [SEED [SETTINGS_FILE]]  (settings as --settings takes them)
#include <cstdio>
#include <vector>

#include "RecordedSession.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "game/menu/MainSceneNames.h"
#include "game/shared/SceneNames.h"

namespace {

namespace names = menu::names;

struct Step {
    int waitFrames;  // before the tap: the menu's and the dialog's animations
    const char* object;
};

const std::vector<Step> kSteps = {
    {120, names::kSoundOnButton},      {40, names::kPlayButton},        {60, names::kDifficultyUnselected[2]},
    {20, names::kOperationButtons[1]}, {20, names::kModeUnselected[1]}, {20, names::kPointsMinus[0]},
    {20, names::kOptionsPlayButton},
};
// Frames recorded after the last tap: the next scene loads and starts.
constexpr int kTailFrames = 4 * 60;

}  // namespace

int main(int argc, char** argv) {
    return tools::RecordSession(
        argc, argv, "record_menu_session", shared::Scenes::kMainScene,
        [](engine::Engine& engine, backend::HeadlessBackend& backend) {
            int result = 0;
            for (const Step& step : kSteps) {
                for (int i = 0; i < step.waitFrames; ++i)
                    engine.Frame();
                engine::GameObject* o = engine.ActiveScene().FindAny(step.object);
                engine::Camera* camera = engine::Camera::Main();
                if (!o || !o->ActiveInHierarchy() || !camera) {
                    std::fprintf(stderr, "record_menu_session: '%s' is not on the screen\n", step.object);
                    result = 1;
                    break;
                }
                // Where a player would tap it: the middle of what it is tapped by, as the tests' driver taps.
                engine::Vector3 world = o->GetTransform().Position();
                if (auto* c = o->GetComponent<engine::Collider>())
                    world = o->GetTransform().World().MultiplyPoint(c->center);
                engine::Vector3 at = camera->WorldToScreenPoint(world);
                backend.Push({engine::InputEventType::PointerMove, 0, at.x, at.y});
                backend.Push({engine::InputEventType::PointerDown, 0, at.x, at.y});
                engine.Frame();
                backend.Push({engine::InputEventType::PointerUp, 0, at.x, at.y});
                engine.Frame();
            }
            for (int i = 0; result == 0 && i < kTailFrames; ++i)
                engine.Frame();
            if (result == 0 && engine.ActiveScene().Name() == shared::Scenes::kMainScene) {
                std::fprintf(stderr, "record_menu_session: Play did not leave the menu\n");
                result = 1;
            }
            return result;
        });
}
