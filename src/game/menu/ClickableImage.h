// An image that acts as a button: a click on it (press and release on the same
// image, through the engine button on its object) runs the handlers the scene
// attached.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace menu {

class ClickableImage : public engine::Component {
public:
    std::vector<std::function<void()>> customEventOnImageClick;

    void Awake() override;
    void OnPointerClick();
};

}  // namespace menu
