// A headless race on the shared scene fixture: load "FourPlayer" or
// "ThreePlayer", wait out the count-down, find the shown pieces a player can
// see in a quarter, and score or miss with a finger as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/fourplayer/ManagerFruit4Player.h"
#include "support/SceneFixture.h"

namespace race_test {

using fourplayer::ManagerFruit4Player;

class RaceTest : public support::SceneTest {
protected:
    std::vector<std::string> androidCalls;

    void SetUp() override {
        support::SceneTest::SetUp();
        engine::HostActivity::SetHandler([this](const std::string& m, const std::vector<std::string>&) {
            androidCalls.push_back(m);
            return std::string();
        });
    }
    void TearDown() override {
        engine::HostActivity::SetHandler(nullptr);
        support::SceneTest::TearDown();
    }

    ManagerFruit4Player* M() {
        auto* o = d().Find("ManagerFruit4Player");
        return o ? o->GetComponent<ManagerFruit4Player>() : nullptr;
    }

    /// Loads the scene and plays until the first deal is open.
    void StartMatch(const std::string& scene = "FourPlayer") {
        ASSERT_TRUE(Open(scene));
        ASSERT_TRUE(d().StepUntil([&] { return !M()->pogodioNeko; }, 6)) << "no first deal";
    }

    /// Plays until the next deal is open (after a flight).
    bool NextDeal() {
        return d().StepUntil([&] { return !M()->pogodioNeko && M()->poceo; }, 4);
    }

    /// Whether shown piece `name` is drawn where a player can see it.
    bool Visible(const std::string& name) {
        engine::GameObject* o = d().Find(name);
        if (!o || !o->ActiveInHierarchy())
            return false;
        for (std::size_t i = 0; i < M()->SviDelovi.size(); ++i)
            if (M()->SviDelovi[i] == o)
                return M()->piecePictures[i]->Enabled() && std::abs(o->GetTransform().Position().x) < 30;
        return false;
    }

    /// A shown decoy in the quarter of a seat (top: top half, right: right half).
    std::optional<std::string> Decoy(bool top, bool right) {
        for (int e = 0; e < 5; ++e) {
            std::string name = std::string(top ? "LazniGore" : "LazniDole") + std::to_string(e);
            if (!Visible(name))
                continue;
            if ((d().Find(name)->GetTransform().Position().x > 0) == right)
                return name;
        }
        return std::nullopt;
    }

    int Points(int player) {
        const int* p[] = {&M()->brojPoenaDole, &M()->brojPoenaDoleDesno, &M()->brojPoenaGore,
                          &M()->brojPoenaGoreDesno};
        return *p[player];
    }

    int Count(const std::string& clip) {
        int n = 0;
        for (const auto& s : d().SoundsPlayed())
            n += s == clip;
        return n;
    }
};

}  // namespace race_test
