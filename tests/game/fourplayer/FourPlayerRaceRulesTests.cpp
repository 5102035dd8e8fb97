// The deal as the players see it on the scene: the level and the count of
// drawn pieces from the scores, the idle animation patterns, the fixed turn of
// the bottom-right player's flight, the three-player board, a missing
// picture, more fingers than are followed, and a whole match of four fingers
// that replays exactly from its seed.
#include <gtest/gtest.h>

#include <set>

#include "RaceFixture.h"
#include "engine/math/Random.h"

using race_test::RaceTest;

namespace {

const char* const kRightPieces[] = {"PraviDole", "PraviDoleDesno", "PraviGore", "PraviGoreDesno"};

}  // namespace

TEST_F(RaceTest, ScoresChooseTheLevelAndHowManyPiecesAreDrawn) {
    struct Case {
        std::array<int, 4> points;  // Dole, DoleDesno, Gore, GoreDesno
        int level, drawnPieces;
    };
    const Case cases[] = {{{0, 0, 0, 0}, 3, 8},  {{1, 1, 1, 0}, 3, 10}, {{2, 2, 1, 1}, 3, 14},
                          {{5, 0, 0, 0}, 2, 10}, {{0, 6, 0, 0}, 2, 14}, {{7, 0, 0, 0}, 1, 14},
                          {{0, 0, 8, 0}, 1, 14}, {{0, 0, 0, 9}, 0, 14}, {{9, 8, 7, 6}, 0, 14}};
    // The tablet's board has room for every decoy, so the count is what the rule says.
    Start(768, 1024);
    StartMatch("FourPlayer");
    for (const Case& c : cases) {
        auto* m = M();
        m->brojPoenaDole = c.points[0];
        m->brojPoenaDoleDesno = c.points[1];
        m->brojPoenaGore = c.points[2];
        m->brojPoenaGoreDesno = c.points[3];
        for (int deal = 0; deal < 5; ++deal) {
            m->pogodioNeko = true;
            m->HocuDalje = true;
            ASSERT_TRUE(d().StepUntil([&] { return !m->pogodioNeko; }, 2));
            EXPECT_EQ(m->dealLevel, c.level);
            int drawnPieces = 0, active = 0;
            for (std::size_t i = 0; i < m->SviDelovi.size(); ++i) {
                drawnPieces += m->piecePictures[i]->Enabled();
                active += m->SviDelovi[i]->ActiveSelf();
            }
            EXPECT_EQ(drawnPieces, c.drawnPieces) << c.points[0] << c.points[1] << c.points[2] << c.points[3];
            EXPECT_EQ(active, c.drawnPieces) << "the pieces not drawn are switched off";
            // The real pieces show the target, every decoy one of the other ten pictures.
            const auto& meta = m->Materiali[10];
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(m->piecePictures[static_cast<std::size_t>(p)]->sharedMaterial, meta);
            if (c.level <= 1) {
                for (const auto& picture : m->pictures)
                    EXPECT_EQ(picture.red, m->pictures[10].red);
            }
            d().Step(20);
        }
    }
}

TEST_F(RaceTest, IdleAnimationPatternsStartTheirClipsWithTheirWrapsAndSpeeds) {
    StartMatch();
    using engine::WrapMode;
    struct Case {
        int mod;
        std::vector<std::tuple<int, const char*, WrapMode, float, float>> pieces;
    };
    const Case cases[] = {
        {0, {}},
        {12, {}},
        {1, {{2, "rotacija2", WrapMode::PingPong, -1, 1}, {3, "rotacija", WrapMode::Loop, -1, 1}}},
        {2, {{4, "rotacija", WrapMode::PingPong, -1, 1.4f}, {5, "rotacija", WrapMode::Once, -1, 1.4f}}},
        {6,
         {{0, "rotacija", WrapMode::PingPong, 1, 1.4f},
          {4, "rotacija", WrapMode::Loop, -1, 1},
          {5, "rotacija", WrapMode::Loop, -1, 1}}},
        {7,
         {{1, "rotacija", WrapMode::PingPong, 1, 1.4f},
          {4, "rotacija", WrapMode::Once, -1, 1},
          {5, "rotacija", WrapMode::PingPong, -1, 1}}},
        {11, {{10, "rotacija2", WrapMode::PingPong, 1, 1.4f}}},
    };
    auto* m = M();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mod);
        for (int ponovi = 0; ponovi < 20; ++ponovi) {
            m->ZaustaviAnimacije();
            m->PustiAnimacije(c.mod);
            std::set<int> started;
            for (const auto& [piece, clip, wrap, fromSpeed, toSpeed] : c.pieces) {
                auto* a = m->SviDelovi[static_cast<std::size_t>(piece)]->GetComponent<engine::Animation>();
                ASSERT_TRUE(a->IsPlaying(clip)) << piece;
                EXPECT_EQ(a->State(clip)->wrapMode, wrap);
                EXPECT_GE(a->State(clip)->speed, fromSpeed);
                EXPECT_LE(a->State(clip)->speed, toSpeed);
                started.insert(piece);
            }
            for (int i = 0; i < 14; ++i) {
                auto* a = m->SviDelovi[static_cast<std::size_t>(i)]->GetComponent<engine::Animation>();
                if (!started.count(i)) {
                    EXPECT_FALSE(a->IsPlaying()) << i;
                }
            }
        }
    }
    // A point stops them all.
    m->PustiAnimacije(6);
    ASSERT_TRUE(d().Tap("PraviGore"));
    for (auto* piece : m->SviDelovi)
        EXPECT_FALSE(piece->GetComponent<engine::Animation>()->IsPlaying());
}

TEST_F(RaceTest, TheBottomRightFlightTurnsWithItsOwnFixedFactor) {
    struct Case {
        const char* piece;
        float expected;  // share of the turn done in the first frame
    };
    const Case cases[] = {{"PraviDole", 1.0f}, {"PraviDoleDesno", 0.2f}, {"PraviGore", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        StartMatch();
        auto* m = M();
        m->rotacijaPogodio = 1;
        // A known turn away from every reference, on the piece that is measured.
        m->PraviGore->GetTransform().SetLocalEulerAngles({0, 0, 90});
        ASSERT_TRUE(d().Press(c.piece));
        d().Step();  // the hit; the flight moves from the next frame on, before the touches
        ASSERT_EQ(m->PraviGore->GetTransform().LocalEulerAngles().z, 90);
        d().Step();
        const float target = std::string(c.piece) == "PraviGore" ? 180.0f : 0.0f;
        float z = m->PraviGore->GetTransform().LocalEulerAngles().z;
        float turned = 1 - std::fabs(std::remainder(z - target, 360.0f)) / 90.0f;
        // Normalised interpolation of quarter turns is close to linear for 0.2.
        EXPECT_NEAR(turned, c.expected, 0.06f) << z;
        d().Release(c.piece);
        d().Step();
    }
}

TEST_F(RaceTest, ThreePlayersLeaveTheTopRightQuarterEmpty) {
    StartMatch("ThreePlayer");
    auto* m = M();
    EXPECT_TRUE(d().IsShown("NemaIgraca"));
    EXPECT_FALSE(d().IsShown("ScoreGoreDesno"));
    for (int deal = 0; deal < 80; ++deal) {
        m->brojPoenaDole = deal % 8;
        m->pogodioNeko = true;
        m->HocuDalje = true;
        ASSERT_TRUE(d().StepUntil([&] { return !m->pogodioNeko; }, 2));
        d().Step(20);
        EXPECT_FALSE(m->PraviGoreDesno->ActiveSelf());
        EXPECT_FALSE(m->LazniGore[1]->ActiveSelf());
        EXPECT_FALSE(m->LazniGore[3]->ActiveSelf());
        for (std::size_t i = 0; i < m->SviDelovi.size(); ++i) {
            if (!Visible(m->SviDelovi[i]->Name()))
                continue;
            auto p = m->SviDelovi[i]->GetTransform().Position();
            EXPECT_FALSE(p.x > 0 && p.y > 0) << m->SviDelovi[i]->Name() << " in the empty quarter";
        }
    }
    // The three others play a match to its end.
    m->brojPoenaDole = 9;
    ASSERT_TRUE(d().Tap("PraviDole"));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown("ZadnjiDole"); }, 6));
    EXPECT_TRUE(d().IsShown("ParticleDoleFireworks"));
}

TEST_F(RaceTest, AMissingPictureLeavesItsMaterialWithoutOne) {
    StartMatch();
    auto* m = M();
    const std::size_t pre = d().Logs().Lines().size();
    m->PostaviNaMaterijal(20, 3, 4);
    EXPECT_EQ(m->texture[4], "");
    EXPECT_EQ(m->Materiali[4]->mainTexture, "");
    EXPECT_EQ(d().Logs().Lines().size(), pre + 1);
    m->PostaviNaMaterijal(2, 3, 4);
    EXPECT_EQ(m->Materiali[4]->mainTexture, "pictures/grid/2/3");
}

TEST_F(RaceTest, FingersBeyondTheTwentiethAreIgnored) {
    StartMatch();
    for (int f = 0; f < 24; ++f)
        d().FingerDown(f, {5.0f + f, 5});
    d().Step();
    ASSERT_TRUE(d().FingerDownOn(30, "PraviDoleDesno"));
    d().Step();
    EXPECT_EQ(Points(1), 0) << "a 25th finger is not followed";
    for (int f = 0; f < 24; ++f)
        d().FingerUp(f, {5.0f + f, 5});
    d().FingerUp(30, {0, 0});
    d().Step(2);
    ASSERT_TRUE(d().Tap("PraviDoleDesno"));
    EXPECT_EQ(Points(1), 1);
}

TEST_F(RaceTest, FourFingersPlayAWholeMatchThatReplaysFromItsSeed) {
    auto play = [&] {
        std::vector<std::string> tok;
        StartMatch();
        auto* m = M();
        for (int deal = 0; deal < 80 && m->poceo; ++deal) {
            // Now and then a player taps a decoy of their quarter first.
            if (deal % 3 == 0) {
                if (auto decoy = Decoy(deal % 2 == 1, deal % 4 >= 2))
                    d().Tap(*decoy);
            }
            // Four fingers land in one frame; the first finger's seat turns from deal to deal.
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(d().FingerDownOn(k, kRightPieces[(deal + k) % 4]));
            d().Step();
            for (int k = 0; k < 4; ++k)
                d().FingerUp(k, {1, 1});
            d().Step();
            tok.push_back(std::to_string(m->pictures[10].red) + "/" + std::to_string(m->pictures[10].kolona) +
                          " " + std::to_string(Points(0)) + std::to_string(Points(1)) +
                          std::to_string(Points(2)) + std::to_string(Points(3)));
            EXPECT_TRUE(d().StepUntil([&] { return !m->poceo || !m->pogodioNeko; }, 4));
        }
        EXPECT_FALSE(m->poceo) << "somebody won";
        EXPECT_TRUE(d().StepUntil([&] { return d().IsShown("ZadnjiDole"); }, 6));
        return tok;
    };
    seed = 77;
    Start(1080, 1920);
    auto first = play();
    Start(1080, 1920);
    auto second = play();
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back().find('9'), std::string::npos) << first.back();
}
