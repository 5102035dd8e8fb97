// A headless duel: the duel scene and a stand-in main menu, a fresh settings
// record for each test, and helpers that find the buttons a player would tap.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/GameSettingsOwner.h"

namespace duel_test {

/// The ad orchestration object as the duel sees it: it only records requests.
struct KomunikacijaDouble : engine::Component {
    std::vector<std::string> requests;
    void Awake() override {
        OnMessage("PrikaziReklamu", [this](const engine::MessageArg& a) {
            requests.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : "?");
        });
    }
};

inline void RegisterDuelScenes(engine::Engine& e) {
    e.RegisterScene("MainScene", 2, [](engine::Scene& s) { s.CreateObject("MainMenuStandIn"); });
    e.RegisterScene("GamePlayScene", 3, duel::BuildGamePlayScene);
}

class DuelTest : public ::testing::Test {
protected:
    backend::HeadlessDriver d{{.seed = 12345, .registerScenes = RegisterDuelScenes}};

    /// This test's own settings record (each driver runs a fresh engine).
    shared::GameSettings& Settings() { return shared::SharedGameSettings(d.Engine()); }

    duel::ManagerFruit* M() {
        auto* o = d.Find("ManagerFruit");
        return o ? o->GetComponent<duel::ManagerFruit>() : nullptr;
    }

    /// Loads the duel and waits out the count-down.
    void StartDuel() {
        ASSERT_TRUE(d.LoadScene("GamePlayScene"));
        d.Advance(4.8f);
        ASSERT_TRUE(d.IsShown("DugmiciSveMath"));
    }

    static std::string Slot(int k) { return "DugmeRez" + std::to_string(k); }
    std::string Correct(bool bottom) {
        return Slot(bottom ? M()->pozGenerisanogResenja : M()->pozGenerisanogResenja2);
    }
    std::string Wrong(bool bottom) {
        int first = bottom ? 1 : 4;
        int correct = bottom ? M()->pozGenerisanogResenja : M()->pozGenerisanogResenja2;
        return Slot(correct == first ? first + 1 : first);
    }

    /// A correct tap and the pause before the next question.
    void Score(bool bottom) {
        ASSERT_TRUE(d.Tap(Correct(bottom)));
        d.Advance(0.6f);
    }

    /// A long-lived stand-in for the ad orchestration object.
    KomunikacijaDouble* AddKomunikacija() {
        auto* o = d.Engine().LongLived().CreateObject("Komunikacija");
        return o->AddComponent<KomunikacijaDouble>();
    }

    int Count(const std::string& clip) {
        int n = 0;
        for (const auto& s : d.SoundsPlayed())
            n += s == clip;
        return n;
    }
};

}  // namespace duel_test
