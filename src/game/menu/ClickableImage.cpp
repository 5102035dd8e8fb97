/*
 * Subscribes to the engine button on the same object and passes each click on to the attached
 * handlers, in list order.
 */
#include "game/menu/ClickableImage.h"

#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"

namespace menu {

void ClickableImage::Awake() {
    auto* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ClickableImage on '" + GetGameObject()->Name() +
                             "' has no button to hear clicks");
        // Without a button the handlers can still be run by calling OnPointerClick directly.
        return;
    }
    button->AddListener([this] { OnPointerClick(); });
}

void ClickableImage::OnPointerClick() {
    // Copy first: a handler may change the scene.
    auto handlers = customEventOnImageClick;
    for (auto& handler : handlers)
        if (handler)
            handler();
}

}  // namespace menu
