// Practice as a player meets it: taps that slide off, the tenth correct tap,
// the back key, deals started while one is still placing, the instruction in
// every language; and the deal itself
// over many seeds: the variants' row and column, no piece placed where its
// test sphere touches what is already there, and a board too crowded to hold
// a piece, which parks it instead of trying forever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "game/practice/PracticeSkripta.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

using practice::PracticeSkripta;

namespace {

// Plays practice through the scene fixture and also calls the script's own methods to repeat its
// random parts many times. OpenPractice starts a window of a given shape, opens the scene and lets
// the first deal finish; after that a test either taps pieces or starts further deals from a fixed
// seed. ExpectNoOverlaps and ExpectInView then check the board a deal left behind, one in world
// units and the other in screen pixels. Both rely on the placing order and on parked pieces lying
// far to the right.
struct Shape {
    int width, height;
};

// Holds the helpers and the script under test. The script and its pieces belong to the opened
// scene, so a test must let a deal finish before it judges the board.
class PracticeTest : public support::SceneTest {
protected:
    // May be called again within one test, as the loops over shapes do. It then starts over with a
    // new window and fetches the script again, since the old pointer belongs to the earlier scene.
    void OpenPractice(Shape shape = {1080, 1920}, const std::string& language = "") {
        Start(shape.width, shape.height);
        ASSERT_TRUE(Open(shared::Scenes::kPractice, language));
        practiceScript = d().Find("PracticeSkripta")->GetComponent<PracticeSkripta>();
        ASSERT_NE(practiceScript, nullptr);
        FinishDeal();
    }
    /// Seven placements of one frame and a 0.01 s wait each fit in half a second.
    void FinishDeal() { d().Advance(0.5f); }

    /// The pieces in the order a deal places them.
    std::vector<engine::GameObject*> PlacingOrder() {
        // Must match the order in which a deal places its pieces. With a wrong order,
        // ExpectNoOverlaps would excuse a touch between pieces that the deal had to keep apart.
        auto& l = practiceScript->LazniDole;
        return {l[2], l[1], practiceScript->PraviGore, practiceScript->PraviDole, l[0], l[3], l[4]};
    }
    // The board is only a few units wide to each side of 0 (about 7.1 at 1080x1920), so x = 500
    // parts placed pieces from parked ones with a wide margin.
    static bool OnBoard(engine::GameObject* piece) { return piece->GetTransform().Position().x < 500; }

    /// Every placed piece's test sphere (drawn radius + 0.3) touches only
    /// itself and pieces placed after it: never an earlier piece or a blocker.
    void ExpectNoOverlaps() {
        auto order = PlacingOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            engine::GameObject* piece = order[i];
            if (!OnBoard(piece))
                continue;
            float drawn = piece->GetTransform().LocalScale().x;
            EXPECT_GE(drawn, PracticeSkripta::kMinRadius - PracticeSkripta::kShrink - 1e-4f);
            EXPECT_LE(drawn, PracticeSkripta::kMaxRadius - PracticeSkripta::kShrink + 1e-4f);
            EXPECT_EQ(piece->GetTransform().LocalScale().y, drawn);
            // Adds back what the deal took off for drawing, less a thousandth so that rounding
            // does not turn spheres that just meet into a touch. A piece drawn at 1.0 is tested at
            // 1.299.
            float testRadius = drawn + PracticeSkripta::kShrink - 1e-3f;
            for (engine::Collider* c :
                 engine::Physics::OverlapSphere(piece->GetTransform().Position(), testRadius)) {
                engine::GameObject* other = c->GetGameObject();
                // The search starts at the piece itself, because its own collider is among the
                // hits. For the third piece, a hit on the first or second is not found and fails;
                // so does a blocker, which is not in the list at all.
                auto later = std::find(order.begin() + static_cast<long>(i), order.end(), other);
                EXPECT_NE(later, order.end()) << piece->Name() << " touches " << other->Name();
            }
        }
    }

    /// Every placed piece's disc lies wholly on screen and clear of the progress
    /// dots and of the instruction, which is itself on screen.
    void ExpectInView(Shape shape) {
        float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        std::vector<support::Box> dots;
        for (int i = 0; i < PracticeSkripta::kPointsToFinish; ++i) {
            engine::GameObject* dot = d().Find("Tacka" + std::to_string(i));
            ASSERT_NE(dot, nullptr);
            dots.push_back(support::ScreenBox(dot, {0.52f, 0.52f}));
        }
        engine::GameObject* instruction = d().Find("Instruction");
        ASSERT_NE(instruction, nullptr);
        support::Box line = support::LabelBox(instruction->GetComponent<engine::TextLabel>());
        EXPECT_TRUE(line.Inside(w, h))
            << "instruction at " << line.minX << ".." << line.maxX << " x " << line.minY << ".." << line.maxY;
        // The instruction joins the dots' boxes, so the loop below keeps pieces clear of both.
        dots.push_back(line);
        for (engine::GameObject* piece : PlacingOrder()) {
            if (!OnBoard(piece))
                continue;
            // The pale disc has radius 1 before the deal scales it.
            support::Disc disc = support::ScreenDisc(piece, 1.0f);
            support::Box bounds = disc.Bounds();
            EXPECT_TRUE(bounds.Inside(w, h)) << piece->Name() << " at " << bounds.minX << ".." << bounds.maxX
                                             << " x " << bounds.minY << ".." << bounds.maxY;
            for (const support::Box& dot : dots) {
                // Clamping the centre to the box gives the box's nearest point. A disc at (100,
                // 100) with radius 30 and a box from x 140 to 160 and y 90 to 110 give (140, 100),
                // 40 away, which passes. A centre inside the box gives distance 0 and fails.
                float nearX = std::clamp(disc.x, dot.minX, dot.maxX);
                float nearY = std::clamp(disc.y, dot.minY, dot.maxY);
                EXPECT_GE(std::hypot(disc.x - nearX, disc.y - nearY), disc.radius)
                    << piece->Name() << " covers a progress dot or the instruction";
            }
        }
    }

    // Not owned. It is valid only while the practice scene opened last is loaded.
    PracticeSkripta* practiceScript = nullptr;
};

TEST_F(PracticeTest, OnlyAPressAndReleaseOnTheSameRealPieceScores) {
    OpenPractice();
    // Three slides that must not score: between the two real pieces, from a real one to a wrong
    // one, and from a wrong one to a real one.
    ASSERT_TRUE(d().Drag(practice::kRightBottom, practice::kRightBottom2));
    ASSERT_TRUE(d().Drag(practice::kRightBottom, "LazniDole0"));
    ASSERT_TRUE(d().Drag("LazniDole1", practice::kRightBottom));
    for (const char* decoy : {"LazniDole0", "LazniDole2", "LazniDole4"})
        ASSERT_TRUE(d().Tap(decoy));
    EXPECT_EQ(practiceScript->brojPoenaDole, 0);
    // A held piece darkens, a wrong one included: the only feedback, since practice is silent.
    ASSERT_TRUE(d().Press("LazniDole3"));
    d().Step();
    EXPECT_LT(d().ColorOf("LazniDole3")->r, 1.0f);
    ASSERT_TRUE(d().Release("LazniDole3"));
    d().Step();
    EXPECT_EQ(*d().ColorOf("LazniDole3"), engine::Color::White());
    EXPECT_TRUE(d().SoundsPlayed().empty());
    // Only the disc is the piece: a press in the corner of its square leaves it as it is.
    engine::Transform& piece = d().Find("LazniDole3")->GetTransform();
    // The point (0.85, 0.85) lies inside the piece's square, which reaches 1 each way, but about
    // 1.2 from its centre, so it is outside the disc of radius 1.
    engine::Vector3 corner =
        engine::Camera::Main()->WorldToScreenPoint(piece.World().MultiplyPoint({0.85f, 0.85f, 0}));
    d().PressAt({corner.x, corner.y});
    d().Step();
    EXPECT_EQ(*d().ColorOf("LazniDole3"), engine::Color::White());
    d().ReleaseAt({corner.x, corner.y});
    d().Step();
    EXPECT_EQ(practiceScript->brojPoenaDole, 0);

    engine::Vector3 before = practiceScript->PraviDole->GetTransform().Position();
    ASSERT_TRUE(d().Tap(practice::kRightBottom));
    EXPECT_EQ(practiceScript->brojPoenaDole, 1);
    // The new deal has to finish before the position is compared and before the second real piece
    // can be tapped.
    FinishDeal();
    EXPECT_NE(practiceScript->PraviDole->GetTransform().Position(), before)
        << "a correct tap deals a new board";
    ASSERT_TRUE(d().Tap(practice::kRightBottom2));
    EXPECT_EQ(practiceScript->brojPoenaDole, 2);
}

TEST_F(PracticeTest, TheTenthCorrectTapEndsThePracticeAndTheScoreNeverFalls) {
    OpenPractice();
    for (int i = 1; i <= 10; ++i) {
        // A wrong tap before each correct one shows that a mistake costs nothing: the score is
        // still i - 1.
        ASSERT_TRUE(d().Tap("LazniDole3"));
        EXPECT_EQ(practiceScript->brojPoenaDole, i - 1);
        ASSERT_TRUE(d().Tap(i % 2 ? practice::kRightBottom : practice::kRightBottom2));
        // The tenth correct tap leaves the scene, and the script goes with it, so from there on
        // only the current scene is checked.
        if (i < 10) {
            EXPECT_EQ(practiceScript->brojPoenaDole, i);
            EXPECT_FALSE(practiceScript->zavrshio);
            EXPECT_EQ(d().CurrentScene(), shared::Scenes::kPractice);
            FinishDeal();
        }
    }
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
}

TEST_F(PracticeTest, TheBackKeyOpensTheMenu) {
    OpenPractice();
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene);
}

TEST_F(PracticeTest, VariantsShareTheColumnOrTheRowAndEveryTargetAndStepComes) {
    OpenPractice();
    std::set<int> targets, rowSteps, columnSteps;
    for (int draw = 0; draw < 2000; ++draw) {
        // Refills the list and draws the three pictures without dealing a board, which keeps 2000
        // draws quick.
        practiceScript->NapuniListu();
        practiceScript->PostaviTeksture2();
        // The grid has 5 x 5 = 25 cells, and the drawn target has been taken out of the list.
        ASSERT_EQ(practiceScript->lista.size(), 24u);
        int r0, c0, r1, c1, r2, c2;
        // The row and column are read back from the picture's path; sscanf returns 2 only when
        // both numbers were found.
        ASSERT_EQ(std::sscanf(practiceScript->texture[0].c_str(), "pictures/grid/%d/%d", &r0, &c0), 2)
            << practiceScript->texture[0];
        ASSERT_EQ(std::sscanf(practiceScript->texture[1].c_str(), "pictures/grid/%d/%d", &r1, &c1), 2)
            << practiceScript->texture[1];
        ASSERT_EQ(std::sscanf(practiceScript->texture[2].c_str(), "pictures/grid/%d/%d", &r2, &c2), 2)
            << practiceScript->texture[2];
        for (int v : {r0, c0, r1, c1, r2, c2}) {
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 4);
        }
        // Slot 0 holds the target. Slot 1 keeps its column and changes the row, and slot 2 keeps
        // its row and changes the column, so neither can equal the target.
        EXPECT_EQ(c1, c0);
        EXPECT_NE(r1, r0);
        EXPECT_EQ(r2, r0);
        EXPECT_NE(c2, c0);
        // Gives each cell its own number from 0 to 24: row 2, column 3 is 13.
        targets.insert(r0 * 5 + c0);
        // Steps wrap around the grid. Adding 5 first keeps the remainder from going negative: from
        // row 3 to row 1 is (1 - 3 + 5) % 5 = 3. A step of 0 would mean the same row, so 1 to 4
        // are all there are.
        rowSteps.insert((r1 - r0 + 5) % 5);
        columnSteps.insert((c2 - c0 + 5) % 5);
        for (std::size_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(practiceScript->Materiali[slot]->mainTexture, practiceScript->texture[slot]);
    }
    // With even draws, 2000 tries make a missing cell practically impossible, so a gap here means
    // the draw leaves something out.
    EXPECT_EQ(targets.size(), 25u);
    EXPECT_EQ(rowSteps, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(columnSteps, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(PracticeTest, AMissingPictureLeavesItsMaterialEmpty) {
    OpenPractice();
    d().Logs().Clear();
    // The arguments are row, column and material slot. A picture is set first so that the next
    // call has something to clear.
    practiceScript->PostaviNaMaterijal(2, 3, 1);
    EXPECT_EQ(practiceScript->Materiali[1]->mainTexture, "pictures/grid/2/3");
    // Beyond the grid there is no picture.
    practiceScript->PostaviNaMaterijal(20, 21, 1);
    EXPECT_EQ(practiceScript->texture[1], "");
    EXPECT_EQ(practiceScript->Materiali[1]->mainTexture, "");
    EXPECT_EQ(d().Logs().Count("20/21"), 1);
}

TEST_F(PracticeTest, NoPieceTouchesAnEarlierPieceOrABlockerOrLeavesTheScreenOnAnyScreen) {
    for (Shape shape : {Shape{1080, 1920}, Shape{540, 1260}, Shape{1080, 2400}, Shape{768, 1024},
                        Shape{1536, 2048}, Shape{1280, 720}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        OpenPractice(shape);
        int realParked = 0;
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            // A fixed seed makes a failing deal repeatable.
            engine::Random::InitState(seed);
            // Starts a deal directly, so the 150 boards of a shape leave the score alone and do
            // not end the practice.
            practiceScript->StartCoroutine(practiceScript->PostaviVocke());
            FinishDeal();
            ExpectNoOverlaps();
            ExpectInView(shape);
            // Wrong pieces may be parked when the board is full, but a parked real piece would
            // leave a board with an answer missing.
            realParked += !OnBoard(practiceScript->PraviDole) + !OnBoard(practiceScript->PraviGore);
            // Stops at the first bad board; otherwise up to 900 deals could each report the same
            // fault.
            if (HasFailure())
                return;
        }
        EXPECT_EQ(realParked, 0) << "a real piece found no room";
    }
}

TEST_F(PracticeTest, TheInstructionReadsInEveryLanguageAboveThePiecesAtEveryShape) {
    std::vector<std::string> languages;
    // Each entry in the folder is taken as a language, so a new translation comes under this test
    // without a change here.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(FACEOFF_SOURCE_DIR) /
                                                                 "assets" / "Lokalizacija"))
        languages.push_back(entry.path().filename().string());
    // Guards against an empty or wrong folder, with which the loop below would pass without
    // checking anything.
    ASSERT_GE(languages.size(), 10u);
    for (const std::string& language : languages) {
        auto table = localization::TextTable::LoadGame(language);
        ASSERT_TRUE(table && table->Has(55)) << language;
        for (Shape shape : {Shape{540, 960}, Shape{540, 1260}, Shape{768, 1024}, Shape{1280, 720}}) {
            SCOPED_TRACE(language + " at " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            OpenPractice(shape, language);
            auto* label = d().Find("Instruction")->GetComponent<engine::TextLabel>();
            if (language == "Arapski") {
                // Arabic text is shaped before it is shown, so the label holds the shaped form and
                // not the table's raw entry.
                EXPECT_EQ(label->text, localization::ShapeArabic(table->Entry(55)));
                EXPECT_TRUE(label->rightToLeft);
            } else {
                EXPECT_EQ(label->text, table->Entry(55));
            }
            // One sentence, on at most two lines, as large as the dots' row or larger.
            support::Box line = support::LabelBox(label);
            // Allows two lines with a little slack for rounding; a third line would go well past
            // it.
            EXPECT_LE(line.Height(), 2.05f * support::LinePixels(label) * label->lineSpacing);
            // The smallest line allowed is a fortieth of the window's height: 18 pixels at
            // 1280x720 and 24 at 540x960.
            EXPECT_GE(support::LinePixels(label), shape.height / 40.0f);
            for (std::uint64_t seed = 1; seed <= 10; ++seed) {
                engine::Random::InitState(seed);
                practiceScript->StartCoroutine(practiceScript->PostaviVocke());
                FinishDeal();
                ExpectInView(shape);
            }
            if (HasFailure())
                return;
        }
    }
}

TEST_F(PracticeTest, PiecesStayOnTheBoardGridAndTurn) {
    OpenPractice();
    for (engine::GameObject* piece : PlacingOrder()) {
        engine::Vector3 p = piece->GetTransform().Position();
        ASSERT_TRUE(OnBoard(piece)) << piece->Name();
        EXPECT_EQ(p.z, 0);
        // Columns are a tenth of the board's width apart, counted from its left edge, so a piece
        // on the grid gives a whole number.
        float column = (p.x - practiceScript->levaTacka) / (practiceScript->sirina / 10);
        EXPECT_NEAR(column, std::round(column), 1e-3f);
        // Rows are 2.54 apart, counted from -12.7. A piece at y = -10.16 is in row 1, the lowest
        // allowed, and one at -2.54 is in row 4.
        float row = (p.y + 12.7f) / 2.54f;
        EXPECT_NEAR(row, std::round(row), 1e-3f);
        EXPECT_GE(std::round(row), 1);
    }
    EXPECT_NEAR(practiceScript->levaTacka, -practiceScript->desnaTacka, 1e-5f);
    // The half width follows the window's shape: 12.7 x 1080 / 1920 is about 7.14.
    EXPECT_NEAR(practiceScript->desnaTacka, 12.7f * 1080 / 1920, 1e-3f);
}

TEST_F(PracticeTest, ACrowdedBoardParksThePiecesWithOneLineEachAndNeverHangs) {
    OpenPractice();
    // Blockers over the whole grid: no size finds a free cell.
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 10; ++j) {
            auto* blocker = practiceScript->NevidljiviDole->CreateChild("Gusto");
            blocker->AddComponent<engine::SphereCollider>()->radius = 0.5f;
            blocker->GetTransform().SetPosition(
                {practiceScript->levaTacka + static_cast<float>(k) * practiceScript->sirina / 10,
                 -10.16f + 2.54f * j, 0});
        }
    }
    d().Logs().Clear();
    engine::GameObject* piece = practiceScript->LazniDole[0];
    // The piece is moved off first. If it is on the board afterwards, NamestiDeo put it there and
    // it is not left from the opening deal.
    piece->GetTransform().SetPosition(PracticeSkripta::OffBoard());
    practiceScript->StartCoroutine(practiceScript->NamestiDeo(piece, 0));
    // A search that did not give up would hang here; a tenth of a second is enough for it to park
    // the piece.
    d().Advance(0.1f);
    EXPECT_FALSE(OnBoard(piece));
    EXPECT_EQ(d().Logs().Count("no room for 'LazniDole0'"), 1);
}

TEST_F(PracticeTest, ATapWhileADealPlacesStartsASecondDealBesideIt) {
    OpenPractice();
    ASSERT_TRUE(d().Tap(practice::kRightBottom));
    // As soon as the new deal has placed the real piece, tap it again.
    ASSERT_TRUE(d().StepUntil([&] { return OnBoard(practiceScript->PraviDole); }, 1.0f));
    // The real piece is fourth in the placing order and this one is last, so the moment in between
    // falls inside the running deal.
    ASSERT_FALSE(OnBoard(practiceScript->LazniDole[4])) << "the first deal should still be placing";
    ASSERT_TRUE(d().Tap(practice::kRightBottom));
    // The second tap scores even though the deal it interrupts has not finished.
    EXPECT_EQ(practiceScript->brojPoenaDole, 2);
    // Both deals now run to their end over the same pieces, and none may be left parked.
    d().Advance(1.0f);
    for (engine::GameObject* piece : PlacingOrder())
        EXPECT_TRUE(OnBoard(piece)) << piece->Name();
}

}  // namespace
