// Seats the two players at the ends of the screen that suit its shape: the
// bottom and top ends of a portrait screen, the left and right ends of a
// landscape one, where a portrait column would leave most of the width empty.
// Every part of a player's half is laid out once, in that player's frame;
// this only turns each half to face its seat, lays the strip between the
// halves across the screen, and keeps the whole field in view. It follows the
// window when it is turned or resized.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace duel {

class DuelSeats : public engine::Component {
public:
    /// A group laid out in one player's frame, and its turn on a portrait screen
    /// (0 for the bottom player, 180 for the top one).
    struct Seat {
        engine::GameObject* root = nullptr;
        float portraitTurn = 0;
    };
    std::vector<Seat> seats;
    /// A group with a place and size of its own in its seat's frame for each
    /// way the players sit (the count-down, whose pulse would otherwise reach
    /// the question box).
    struct Moved {
        engine::GameObject* object = nullptr;
        engine::Vector3 portraitPosition;
        engine::Vector3 landscapePosition;
        float landscapeScale = 1;
        float portraitScale = 1;
    };
    std::vector<Moved> moved;
    /// The strip between the two halves.
    engine::GameObject* middle = nullptr;
    /// From the middle line to a player's edge, and across a half, in world units.
    float halfLength = 9.6f;
    float halfWidth = 5.4f;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    /// Turns the seats and fits the camera to the screen as it is now.
    void Apply();

    /// Whether the players sit at the left and right ends (the screen is wider than tall).
    static bool SideBySide();

private:
    engine::Camera* camera = nullptr;
};

}  // namespace duel
