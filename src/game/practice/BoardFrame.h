// Keeps the whole practice board in view whatever the window's shape. The scan
// puts the pieces' centres on a grid that starts at the board's left edge and
// ends at its top edge, so a camera that showed only the board would cut the
// pieces there. The main camera therefore frames every place a piece's disc
// can reach, with a strip below it for the progress dots and one above it for
// the instruction; the dots, the instruction and the background grow with the
// view so that they keep their size on screen. The
// board itself, and every place the practice computes on it, stay as they are:
// its width is read from the board's own camera, which shows just the board.
#pragma once

#include "common/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/practice/PracticeSkripta.h"

namespace practice {

class BoardFrame : public engine::Component {
public:
    /// Board units kept free below the board for the dots, and around it.
    static constexpr float kDotsStrip = 1.6f;
    static constexpr float kMargin = 0.25f;
    /// Board units kept free above the board for the instruction: two lines of its text.
    static constexpr float kInstructionStrip = 2.2f;
    /// The instruction's share of the view's width, leaving the top corners to buttons.
    static constexpr float kInstructionWidth = 0.86f;
    /// The instruction's line height at most, as a share of the view's width.
    static constexpr float kInstructionLine = 1.0f / 15;

    const PracticeSkripta* controller = nullptr;
    /// The board's own view (not drawn): y from -12.7 to 12.7, its right edge the board's.
    const engine::Camera* boardCamera = nullptr;
    /// The progress dots' row and its size at full scale.
    engine::GameObject* progressRow = nullptr;
    engine::Vector2 progressRowSize;
    /// The background, sized to cover the board's own view.
    engine::GameObject* background = nullptr;
    /// The instruction above the board: its object and its label, which wraps at the width left.
    engine::GameObject* instruction = nullptr;
    engine::TextLabel* instructionLabel = nullptr;

    void Start() override { FitView(); }
    void Update() override { FitView(); }

    /// Everything a piece's drawn disc can cover, in world units.
    kit::Area Reach() const;

private:
    void FitView();
    engine::Camera* mainCamera = nullptr;
};

}  // namespace practice
