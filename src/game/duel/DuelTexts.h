// The duel's texts in the stored language: the duel's own loader fills its
// twelve labels when the scene starts, and this component, which starts right
// after it, joins the Arabic letters of those labels and puts them in visual
// order, as every other screen does, since the renderer draws text as given.
#pragma once

#include "engine/scene/Component.h"
#include "localization/XMLGlavna2.h"

namespace duel {

class DuelTexts : public engine::Component {
public:
    localization::XMLGlavna2* loader = nullptr;

    void Start() override;
};

}  // namespace duel
