/*
 * Switches the canvas on its object to width matching when the screen is tall enough.
 */
#include "game/menu/FixNarrowScreensCanvas.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"

namespace menu {

void FixNarrowScreensCanvas::Start() {
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    // 1080 by 2340 gives 2.1667 and stays unchanged; 1080 by 2400 gives 2.22 and switches. A zero
    // width returns before the division.
    if (width <= 0 || height / width <= kMaxRatio)
        return;
    if (auto* canvas = GetGameObject()->GetComponent<engine::Canvas>())
        canvas->matchWidthOrHeight = 0;
}

}  // namespace menu
