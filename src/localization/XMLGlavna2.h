// Game texts of the duel's two mirrored halves: 12 labels, fonts chosen like
// the legacy menu's, Arabic shaping only for the older code "local_ar".
//
// Usage (scene builder): push the 12 labels into `Tekstovi` in the order of
// docs/texts.md and set the fonts and materials; it loads when its scene starts.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "localization/TextFixing.h"

namespace localization {

class XMLGlavna2 : public engine::Component {
public:
    static constexpr std::array<int, 12> kEntryOfLabel = {11, 11, 13, 13, 12, 12, 15, 15, 13, 13, 14, 14};

    std::vector<engine::TextLabel*> Tekstovi;
    std::string normalFont;
    std::string specialFont;
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> specialMaterial;
    std::string aset;

    void Start() override;
    void SrediArapski() { TextFixer::ForXMLGlavna2(Tekstovi).SrediArapski(); }
};

}  // namespace localization
