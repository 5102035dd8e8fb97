// The duel on every shape of screen, as the two players see it: each sits at
// an end (bottom and top of a portrait screen, left and right of a landscape
// one) with their three answers in a row in front of them, their texts the
// right way up for them, buttons large enough for a child's finger, and the
// two halves' colours reaching every edge, with no dark band.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "game/duel/DuelSeats.h"
#include "support/SceneFixture.h"
#include "support/ScreenChecks.h"

namespace {

struct Shape {
    int width, height;
};

class DuelSeatsTest : public support::SceneTest {
protected:
    void OpenDuel(Shape shape) {
        Start(shape.width, shape.height);
        ASSERT_TRUE(Open("GamePlayScene"));
        // Past the count-down, so the answer buttons are shown.
        d().Advance(4.8f);
        ASSERT_TRUE(d().IsShown("DugmiciSveMath"));
    }

    /// Where a point of `name`'s own frame lies on screen.
    engine::Vector2 OnScreen(const std::string& name, engine::Vector2 local = {}) {
        support::Box b = support::ScreenBox(d().Find(name), {}, local);
        return {b.minX, b.minY};
    }

    /// The way up of `name`'s frame on screen, as a unit step.
    engine::Vector2 Up(const std::string& name) {
        engine::Vector2 from = OnScreen(name), to = OnScreen(name, {0, 1});
        engine::Vector2 step = to - from;
        float length = std::hypot(step.x, step.y);
        return {step.x / length, step.y / length};
    }
};

// Which way is "away from my edge" for each seat, on screen (y up).
struct Seating {
    Shape shape;
    engine::Vector2 bottomPlayerUp;  // the bottom player's (slots 1 to 3)
};

const Seating kSeatings[] = {
    {{1080, 1920}, {0, 1}}, {{1080, 2400}, {0, 1}}, {{540, 1260}, {0, 1}}, {{768, 1024}, {0, 1}},
    {{1280, 720}, {1, 0}},  {{2400, 1080}, {1, 0}}, {{1024, 768}, {1, 0}},
};

TEST_F(DuelSeatsTest, EachPlayerSitsAtAnEndFacingTheirOwnRowOfAnswers) {
    for (const Seating& seating : kSeatings) {
        Shape shape = seating.shape;
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        OpenDuel(shape);
        float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        engine::Vector2 middle{w / 2, h / 2};
        EXPECT_EQ(duel::DuelSeats::SideBySide(), seating.bottomPlayerUp.x > 0);
        for (int player = 0; player < 2; ++player) {
            // The top player's "up" is the opposite of the bottom player's.
            engine::Vector2 up = player == 0 ? seating.bottomPlayerUp : seating.bottomPlayerUp * -1.0f;
            // Their right hand: up turned a quarter turn clockwise.
            engine::Vector2 right{up.y, -up.x};
            const std::string side = player == 0 ? "Dole" : "Gore";
            for (const std::string& text : {"Jednacina" + side, "Score" + side, "TekstBroj" + side}) {
                engine::Vector2 textUp = Up(text);
                EXPECT_NEAR(textUp.x, up.x, 1e-3f) << text;
                EXPECT_NEAR(textUp.y, up.y, 1e-3f) << text;
            }
            float last = -1e9f;
            for (int i = 0; i < 3; ++i) {
                std::string slot = "DugmeRez" + std::to_string(player * 3 + i + 1);
                engine::Vector2 at = OnScreen(slot);
                engine::Vector2 fromMiddle = at - middle;
                // On the player's own half, and slots running left to right as the player sees them.
                EXPECT_LT(fromMiddle.x * up.x + fromMiddle.y * up.y, 0) << slot << " is on the other half";
                float along = at.x * right.x + at.y * right.y;
                EXPECT_GT(along, last) << slot << " out of order";
                last = along;
                // A child's fingertip: the button's short side is a sixth of the screen's or more.
                support::Box box = support::ScreenBox(d().Find(slot), {3.15f, 2.75f});
                EXPECT_GE(std::min(box.Width(), box.Height()), std::min(w, h) / 6) << slot;
                EXPECT_TRUE(box.Inside(w, h)) << slot;
            }
        }
        // The halves' colours reach every edge and corner.
        support::Box halves[] = {support::ScreenBox(d().Find("PozadinaDole"), {60, 30}),
                                 support::ScreenBox(d().Find("PozadinaGore"), {60, 30})};
        for (float x : {0.0f, w / 4, w * 3 / 4, w})
            for (float y : {0.0f, h / 4, h * 3 / 4, h})
                EXPECT_TRUE(std::any_of(std::begin(halves), std::end(halves),
                                        [&](const support::Box& b) {
                                            return b.minX <= x && x <= b.maxX && b.minY <= y && y <= b.maxY;
                                        }))
                    << "a band at " << x << ", " << y;
    }
}

// Whether a disc on screen reaches into a box: the box's nearest point to its centre lies within it.
bool Touches(const support::Disc& disc, const support::Box& box) {
    float x = std::clamp(disc.x, box.minX, box.maxX), y = std::clamp(disc.y, box.minY, box.maxY);
    return std::hypot(disc.x - x, disc.y - y) < disc.radius;
}

TEST_F(DuelSeatsTest, TheCountDownKeepsClearOfTheBoxesThroughItsPulse) {
    // The landscape fields, where the count-down has its own place and size, and the phones' and
    // the tablet's portrait fields.
    const Shape shapes[] = {{1280, 720},  {2400, 1080}, {1024, 768},  {1920, 1080},
                            {1080, 1920}, {1080, 2400}, {1080, 2520}, {768, 1024}};
    for (Shape shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Start(shape.width, shape.height);
        ASSERT_TRUE(Open("GamePlayScene"));
        float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        int framesSeen = 0;
        // Frame by frame through the count-down, each ring at whatever size its pulse has it.
        for (int frame = 0; frame < 400 && d().IsShown("OdbrojavanjeCelo"); ++frame, d().Step()) {
            ++framesSeen;
            for (const std::string side : {"Dole", "Gore"}) {
                support::Disc ring = support::ScreenDisc(d().Find("Prsten" + side), 2.05f);
                EXPECT_TRUE(ring.Bounds().Inside(w, h)) << side << " frame " << frame;
                const std::pair<std::string, engine::Vector2> boxes[] = {
                    {"Math" + side, {7.55f, 1.95f}},
                    {"Math" + side + "Senka", {7.55f, 1.95f}},
                    {"Kockica" + side, {1.95f, 1.95f}},
                    {"Target" + side, {1.95f, 0.72f}},
                    {"Spremi" + side, {6.8f, 1.1f}}};
                for (const auto& [name, size] : boxes)
                    ASSERT_FALSE(Touches(ring, support::ScreenBox(d().Find(name), size)))
                        << "the ring over " << name << " at frame " << frame;
            }
        }
        EXPECT_GT(framesSeen, 60);
    }
}

TEST_F(DuelSeatsTest, TurningTheScreenMovesThePlayersToTheOtherEnds) {
    OpenDuel({1080, 1920});
    EXPECT_LT(OnScreen("DugmeRez2").y, 960);
    d().Backend().Resize(1920, 1080);
    d().Step();
    engine::Vector2 bottom = OnScreen("DugmeRez2"), top = OnScreen("DugmeRez5");
    EXPECT_LT(bottom.x, 960);
    EXPECT_GT(top.x, 960);
    EXPECT_NEAR(bottom.y, 540, 1);
    // The count-down and the dialogs turn with the halves.
    EXPECT_NEAR(Up("PauzaDole").x, 1, 1e-3f);
    EXPECT_NEAR(Up("OdbrojavanjeGore").x, -1, 1e-3f);
    d().Backend().Resize(1080, 1920);
    d().Step();
    EXPECT_NEAR(Up("PauzaDole").y, 1, 1e-3f);
    EXPECT_LT(OnScreen("DugmeRez2").y, 960);
}

}  // namespace
