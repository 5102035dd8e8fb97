#include "game/practice/BoardFrame.h"

#include <algorithm>

#include "engine/Engine.h"

namespace practice {

kit::Area BoardFrame::Reach() const {
    float left = 0, boardWidth = 0;
    if (controller && controller->sirina > 0) {
        left = controller->levaTacka;
        boardWidth = controller->sirina;
    } else if (boardCamera) {
        // Before the practice has measured its board: the same measure.
        float right = boardCamera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
        left = -right;
        boardWidth = 2 * right;
    }
    constexpr int lastCell = PracticeSkripta::kCells - 1;
    engine::Vector3 first = PracticeSkripta::Cell(left, boardWidth, 0, 0);
    engine::Vector3 last = PracticeSkripta::Cell(left, boardWidth, lastCell, lastCell);
    // A piece of the largest size, drawn 0.3 smaller than its test sphere.
    float r = PracticeSkripta::kMaxRadius - PracticeSkripta::kShrink;
    return {{first.x - r, first.y - r}, {last.x + r, last.y + r}};
}

void BoardFrame::FitView() {
    if (!mainCamera)
        mainCamera = GetGameObject()->GetComponent<engine::Camera>();
    if (!mainCamera)
        return;
    kit::Area reach = Reach();
    engine::Vector2 size = reach.Size() + engine::Vector2{2 * kMargin, 2 * kMargin};
    float aspect = mainCamera->Aspect();
    if (aspect <= 0 || size.x <= 0)
        return;
    // `k` turns board units into units of this view: the strip and the margin
    // keep their size on screen while the view grows around the board.
    constexpr float worldHeight = PracticeSkripta::kHeight;
    float byHeight = size.y / (2 - (kDotsStrip + kInstructionStrip) / worldHeight);
    float byWidth = size.x / (2 * aspect);
    float viewSize = std::max({worldHeight, byHeight, byWidth});
    float k = viewSize / worldHeight;
    mainCamera->orthographicSize = viewSize;
    engine::Vector2 centre = reach.Center();
    engine::Vector3 z = mainCamera->GetTransform().Position();
    mainCamera->GetTransform().SetPosition(
        {centre.x, centre.y + (kInstructionStrip - kDotsStrip) * k / 2, z.z});

    kit::Area visible = kit::VisibleArea(*mainCamera);
    if (progressRow) {
        kit::Area safe = kit::SafeArea(visible);
        float s = std::min(k, kit::FitScale(progressRowSize, safe, k));
        engine::Vector2 place = safe.At({0.5f, 0.0f}, {0, kDotsStrip * k / 2});
        progressRow->GetTransform().SetLocalScale({s, s, 1});
        float depth = progressRow->GetTransform().LocalPosition().z;
        progressRow->GetTransform().SetLocalPosition({place.x, place.y, depth});
    }
    if (instruction) {
        kit::Area safe = kit::SafeArea(visible);
        engine::Vector2 place = safe.At({0.5f, 1.0f}, {0, -kInstructionStrip * k / 2});
        // On a tall narrow phone the view's height would make the letters too
        // large for its width: there the width sets their size.
        float width = visible.Size().x;
        float s = k;
        if (instructionLabel && instructionLabel->fontSize > 0)
            s = std::min(k, width * kInstructionLine / instructionLabel->fontSize);
        instruction->GetTransform().SetLocalScale({s, s, 1});
        float depth = instruction->GetTransform().LocalPosition().z;
        instruction->GetTransform().SetLocalPosition({place.x, place.y, depth});
        // The board spans the whole width, so the line may too (less the corners).
        if (instructionLabel)
            instructionLabel->maxWidth = width * kInstructionWidth / s;
    }
    if (background) {
        engine::Vector2 middle = visible.Center();
        float depth = background->GetTransform().LocalPosition().z;
        background->GetTransform().SetLocalPosition({middle.x, middle.y, depth});
        background->GetTransform().SetLocalScale({k, k, 1});
    }
}

}  // namespace practice
