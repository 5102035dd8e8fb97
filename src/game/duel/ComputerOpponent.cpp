#include "game/duel/ComputerOpponent.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/LongLivedRecord.h"

namespace duel {

namespace {

constexpr char kPaceObject[] = "ComputerPace";

struct PaceOwner : engine::Component {
    ComputerPace pace;
};

float Uniform(float lo, float hi) {
    return engine::Random::Range(lo, hi);
}

}  // namespace

void ComputerOpponent::Update() {
    // A touch lifts the frame after it went down, as the shortest real tap does.
    if (fingerDown) {
        engine::Engine::Get().InjectInput(
            {engine::InputEventType::FingerUp, kFingerId, fingerAt.x, fingerAt.y});
        fingerDown = false;
    }
    if (!duel)
        return;
    if (duel->winner != 0) {
        if (!gameCounted && pace) {
            pace->GameOver(duel->winner == 1, Difficulty());
            engine::Log::Info("ComputerOpponent: pace now " + std::to_string(pace->scale));
        }
        gameCounted = true;
        return;
    }
    if (!duel->poceo || duel->pogodioNeko || duel->pauza)
        return;
    const ComputerLevel& level = LevelFor(Difficulty());
    float scale = pace ? pace->scale : ComputerPace::kStart;
    if (duel->questionNumber != question) {
        question = duel->questionNumber;
        waited = 0;
        due = DrawReaction(level, scale, Uniform);
        return;
    }
    waited += engine::Time::DeltaTime();
    if (waited < due)
        return;
    Press();
    waited = 0;
    due = DrawReaction(level, scale, Uniform);
}

// Read from the level the duel set when it started, not from the settings record
// at build time: when the duel is the first scene of a run, the stored settings
// are loaded after the scene was built.
shared::Difficulty ComputerOpponent::Difficulty() const {
    return static_cast<shared::Difficulty>(duel->tezina - 1);
}

void ComputerOpponent::Press() {
    int right = duel->pozGenerisanogResenja2;
    int slot = right;
    if (Uniform(0.0f, 1.0f) >= LevelFor(Difficulty()).accuracy) {
        // One of the top seat's two other buttons, 4 to 6.
        int other = engine::Random::Range(0, 2);
        slot = 4;
        for (int k = 4; k <= 6; ++k)
            if (k != right && other-- == 0)
                slot = k;
    }
    std::optional<engine::Vector2> at = duel->ButtonScreenPoint(slot);
    if (!at)
        return;
    fingerAt = *at;
    fingerDown = true;
    engine::Engine::Get().InjectInput(
        {engine::InputEventType::FingerDown, kFingerId, fingerAt.x, fingerAt.y});
}

ComputerPace& SharedComputerPace() {
    return shared::LongLivedOwner<PaceOwner>(engine::Engine::Get(), kPaceObject).pace;
}

}  // namespace duel
