// Game texts of the legacy main menu: 37 labels filled from the table of the
// stored language, with the special font for Cyrillic, Greek, Vietnamese,
// Korean and Chinese names, the space wrap of label 5 for every language and
// Arabic shaping of every label for "Arapski".
//
// Usage (scene builder): add it to the menu's "Parser" object, push the 37
// labels into `Tekstovi` in the order of docs/texts.md, set the fonts and
// materials. It loads whenever its object becomes active, so the menu's
// PromeniJezik stores "jezik" and (re)activates that object:
//     parser->SetActive(false); parser->SetActive(true);
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "localization/TextFixing.h"

namespace localization {

class XMLParser : public engine::Component {
public:
    /// Entry shown by each of the 37 labels.
    static constexpr std::array<int, 37> kEntryOfLabel = {0,  1,  2,  4,  5,  6,  7,  9,  10, 0,  22, 23, 24,
                                                          25, 26, 27, 35, 11, 25, 25, 33, 30, 29, 32, 28, 30,
                                                          29, 28, 30, 29, 34, 32, 25, 25, 25, 31, 31};

    std::vector<engine::TextLabel*> Tekstovi;
    std::string normalFont;
    std::string specialFont;
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> specialMaterial;
    /// The loaded table text.
    std::string aset;
    /// Codes of an older table family; kept for scenes that show them.
    std::vector<std::string> imenaXML = {
        "local_ar", "local_da", "local_de", "local_el", "local_en", "local_es", "local_fr",
        "local_hr", "local_in", "local_it", "local_ja", "local_ko", "local_ms", "local_nl",
        "local_no", "local_pt", "local_ru", "local_sr", "local_sv", "local_tr", "local_vi"};
    int trenutniJezik = 5;

    void OnEnable() override;
    /// Stores the name as "jezik", picks the fonts, loads and shows its table.
    void PromeniText(const std::string& tableName);

    void SrediSveSemKine() { Fixer().SrediSveSemKine(); }
    void SrediKineski() { Fixer().SrediKineski(); }
    void SrediArapski() { Fixer().SrediArapski(); }

private:
    TextFixer Fixer() const { return TextFixer::ForXMLParser(Tekstovi); }
};

}  // namespace localization
