// Properties of thousands of seeded layouts on every screen shape, four and
// three players: every real piece is placed and lies in its own quarter, every
// placed piece lies wholly on the screen, and no placed piece's test sphere
// touches a blocker, an edge or a piece placed before it. Then, over many
// dealt boards, every drawn piece is the one a finger on its middle picks;
// and a board with no room at all parks every piece and deals on.
#include <gtest/gtest.h>

#include <cmath>

#include "RaceFixture.h"
#include "common/RaycastName.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "game/fourplayer/RaceDeal.h"

using race_test::RaceTest;

namespace {

struct Screen {
    int w, h;
};
const Screen kScreens[] = {{1080, 1920}, {1080, 2400}, {1080, 2520}, {768, 1024}, {1280, 720}};

/// Quarter of layout piece i: -1 or 1 in x and y (see the order of the 14 pieces).
std::pair<int, int> Quarter(std::size_t i) {
    static const std::pair<int, int> c[14] = {{-1, -1}, {1, -1}, {-1, 1},  {1, 1}, {-1, 1}, {1, 1},  {-1, -1},
                                              {1, -1},  {-1, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {1, -1}};
    return c[i];
}

}  // namespace

TEST_F(RaceTest, LayoutsKeepEveryPieceInItsQuarterAndClearOfEverythingPlacedBefore) {
    for (const char* scene : {"FourPlayer", "ThreePlayer"}) {
        for (const Screen& e : kScreens) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(e.w) + "x" + std::to_string(e.h));
            Start(e.w, e.h);
            ASSERT_TRUE(Open(scene));
            auto* m = M();
            const bool threePlayers = std::string(scene) == "ThreePlayer";
            const float halfWidth = engine::Camera::Main()->ScreenToWorldPoint({float(e.w), 0, 0}).x;
            int alwaysParked = 0;  // of the four decoys every deal shows
            for (int n = 0; n < 600; ++n) {
                m->ArrangeNow();
                ASSERT_TRUE(m->namestioPomocne);
                std::vector<engine::Collider*> earlier;
                for (const auto& red : fourplayer::PlacementOrder()) {
                    const auto i = static_cast<std::size_t>(red.piece);
                    engine::GameObject* pom = m->SviDeloviNovi[i];
                    engine::Vector3 p = pom->GetTransform().Position();
                    const bool parked = p.x == 40 && p.y == 40;
                    if (threePlayers && red.skipWithoutThird) {
                        EXPECT_TRUE(parked);
                        continue;
                    }
                    if (i < 4) {
                        ASSERT_FALSE(parked) << "real piece " << i << " found no place";
                    }
                    if (parked) {
                        alwaysParked += i < 8;
                        continue;
                    }
                    const float r = pom->GetTransform().LocalScale().x;
                    auto [qx, qy] = Quarter(i);
                    EXPECT_GT(p.x * static_cast<float>(qx), 0) << i;
                    EXPECT_GT(p.y * static_cast<float>(qy), 0) << i;
                    const float picture = 0.5f * r;
                    EXPECT_LE(std::fabs(p.x) + picture, halfWidth + 1e-3f) << i;
                    EXPECT_LE(std::fabs(p.y) + picture, 12.7f + 1e-3f) << i;
                    for (engine::Collider* z : m->walls)
                        EXPECT_FALSE(z->OverlapsSphere(p, r))
                            << i << " touches " << z->GetGameObject()->Name();
                    for (engine::GameObject* parent : {m->NevidljiviGore, m->NevidljiviDole})
                        for (const auto& b : parent->Children())
                            EXPECT_FALSE(b->GetComponent<engine::Collider>()->OverlapsSphere(p, r)) << i;
                    for (engine::Collider* c : earlier) {
                        EXPECT_FALSE(c->OverlapsSphere(p, r))
                            << i << " touches " << c->GetGameObject()->Name();
                        // And the pictures themselves never overlap.
                        const auto& t = c->GetTransform();
                        EXPECT_GE((t.Position() - p).Length(), 0.5f * (r + t.LocalScale().x)) << i;
                    }
                    earlier.push_back(pom->GetComponent<engine::Collider>());
                }
                if (HasFatalFailure())
                    return;
            }
            // Later decoys may find no room on narrow screens; the first four nearly always do.
            EXPECT_LT(alwaysParked, 600 * 4 / 50) << alwaysParked << " of the always shown decoys parked";
        }
    }
}

TEST_F(RaceTest, EveryDrawnPieceIsWhatAFingerOnItsMiddlePicks) {
    for (const Screen& e : {kScreens[0], kScreens[2], kScreens[4]}) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h));
        Start(e.w, e.h);
        StartMatch();
        auto* m = M();
        for (int deal = 0; deal < 60; ++deal) {
            // Scores spread so that all counts of drawn pieces come up.
            m->brojPoenaGore = deal % 7;
            m->pogodioNeko = true;
            m->HocuDalje = true;
            ASSERT_TRUE(d().StepUntil([&] { return !m->pogodioNeko; }, 2));
            for (std::size_t i = 0; i < m->SviDelovi.size(); ++i) {
                const std::string pieceName = m->SviDelovi[i]->Name();
                if (!Visible(pieceName))
                    continue;
                auto point = d().ScreenPointOf(pieceName);
                ASSERT_TRUE(point);
                EXPECT_EQ(common::RaycastFunct(*point), pieceName) << "deal " << deal;
            }
            d().Step(20);
        }
    }
}

TEST_F(RaceTest, ABoardWithNoRoomParksEveryPieceAndDealsOn) {
    ASSERT_TRUE(Open("FourPlayer"));
    auto* m = M();
    auto* wall = d().Find("Zidovi")->CreateChild("ZidSvuda")->AddComponent<engine::BoxCollider>();
    wall->size = {200, 200, 1};
    m->walls.push_back(wall);
    m->ArrangeNow();
    for (engine::GameObject* pom : m->SviDeloviNovi)
        EXPECT_EQ(pom->GetTransform().Position(), engine::Vector3(40, 40, 0));
    // The deal shows the parked pieces out of sight and opens for scoring all the same.
    m->HocuDalje = true;
    d().Advance(4.8f);
    EXPECT_FALSE(m->pogodioNeko);
    EXPECT_EQ(m->PraviDole->GetTransform().Position(), engine::Vector3(40, 40, -3));
}
