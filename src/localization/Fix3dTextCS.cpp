/*
 * Shapes the fixed text once on Start and writes it to a TextLabel on the same object, if there is
 * one.
 */
#include "localization/Fix3dTextCS.h"

#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "localization/TextFixing.h"

namespace localization {

void Fix3dTextCS::Start() {
    if (auto* label = GetGameObject()->GetComponent<engine::TextLabel>())
        label->text = ShapeArabic(text, {.showTashkeel = tashkeel, .hinduDigits = hinduNumbers});
}

}  // namespace localization
