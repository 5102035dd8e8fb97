// Game texts of the four-player race: 14 labels, no font change, and Arabic
// joined and put into visual order (for "Arapski" and the older code
// "local_ar"). It reads "jezik" with an
// empty default, so with nothing stored the scene keeps its own texts.
//
// Usage (scene builder): push the 14 labels into `Tekstovi` in the order of
// docs/texts.md; it loads when its scene starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "localization/TextFixing.h"

namespace localization {

class XML4Players4 : public engine::Component {
public:
    static constexpr std::array<int, 14> kEntryOfLabel = {9,  9,  11, 11, 10, 10, 12,
                                                          12, 12, 12, 11, 11, 13, 13};

    std::vector<engine::TextLabel*> Tekstovi;
    std::string aset;

    void Start() override;
    void SrediArapski() { TextFixer::ForXML4Players4(Tekstovi).SrediArapski(); }
};

}  // namespace localization
