#include "game/menu/LanguagePicker.h"

#include <algorithm>

#include "common/SceneKit.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"

namespace menu {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using localization::LanguageInfo;

namespace {

const Color kBlue = Color::Hex(0x1565c0);
const Color kChosen = Color::Hex(0x43a047);
const Color kRow = Color::Hex(0xe8eef5);
const Color kInk = Color::Hex(0x263238);

const Vector2 kButtonSize{460, 120};
const Vector2 kCompactSize{150, 150};
const Vector2 kCardSize{1000, 1800};
const Vector2 kRowSize{450, 96};
constexpr float kRowStep = 108;
constexpr float kFirstRowY = 690;

// The face that draws a language's own name as that language's readers expect
// (the CJK faces differ in the forms of shared characters).
const char* FontFor(const LanguageInfo& l) {
    std::string_view code = l.code;
    if (code == "ja")
        return localization::kFontCjkJapanese;
    if (code == "ko")
        return localization::kFontCjkKorean;
    if (code == "zh")
        return localization::kFontCjkChinese;
    if (code == "ar")
        return localization::kFontArabic;
    return localization::kFontUniversal;
}

std::string Shown(const LanguageInfo& l) {
    return localization::ShapedIfArabic(l.ownName);
}

// The usual "language" sign: a Latin and a CJK letter in a circle.
void LanguageSign(engine::Scene& s, GameObject* parent, Vector3 at, float diameter, Color ring, Color ink,
                  int layer, int order) {
    auto* sign = kit::Shape(s, parent, "LanguageSign", at, engine::SpriteShape::Circle, {diameter, diameter},
                            ring, {layer, order})
                     ->GetGameObject();
    auto* letters =
        kit::Label(s, sign, "Letters", "A文", {0, 2, 0}, diameter * 0.42f, ink, {layer, order + 1});
    letters->font = localization::kFontCjkJapanese;
}

}  // namespace

void LanguagePicker::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (panel && panel->ActiveSelf() && Input::GetKeyUp(KeyCode::Escape))
        Close();
    // The menu wakes once the back key is up again, so the press that closed the
    // list does not also leave (or quit) the menu.
    if (resumeMenu && !Input::GetKey(KeyCode::Escape) && !Input::GetKeyUp(KeyCode::Escape)) {
        resumeMenu = false;
        if (menuBehind)
            menuBehind->SetEnabled(true);
    }
}

void LanguagePicker::Open() {
    if (!panel)
        return;
    resumeMenu = false;
    if (menuBehind)
        menuBehind->SetEnabled(false);
    // The chosen language stands out in the list.
    std::string current = localization::GameLanguage();
    for (const LanguageInfo& l : localization::GameLanguages())
        if (GameObject* row = panel->FindDescendant(std::string(kLanguageRowPrefix) + l.table))
            if (auto* face = row->GetComponent<engine::SpriteRenderer>()) {
                bool chosen = current == l.table;
                face->color = chosen ? kChosen : kRow;
                if (GameObject* text = row->FindDescendant("Text"))
                    if (auto* label = text->GetComponent<engine::TextLabel>())
                        label->color = chosen ? Color::White() : kInk;
            }
    panel->SetActive(true);
}

void LanguagePicker::Close() {
    if (panel)
        panel->SetActive(false);
    resumeMenu = true;
}

void LanguagePicker::Choose(const std::string& table) {
    localization::ChooseLanguage(table);
    engine::Log::Info("Language chosen: " + table);
    Close();
    RefreshCaption();
    if (onChosen)
        onChosen(table);
}

void LanguagePicker::RefreshCaption() {
    if (!caption)
        return;
    const LanguageInfo* l = localization::LanguageByTable(localization::GameLanguage());
    if (!l)
        l = &localization::GameLanguages().front();
    caption->text = Shown(*l);
    caption->font = FontFor(*l);
}

LanguagePicker* BuildLanguagePicker(
    engine::Scene& s, GameObject* buttonParent, GameObject* listParent, Vector3 buttonAt, int layer,
    const std::function<void(GameObject*, Vector2, std::function<void()>)>& makeClickable, bool compact) {
    LanguagePicker* picker = nullptr;
    if (compact) {
        // Only the sign, on a blue disc: for a corner that has no room for a name.
        auto* button = kit::Shape(s, buttonParent, kLanguageButton, buttonAt, engine::SpriteShape::Circle,
                                  kCompactSize, kBlue, {layer, 1})
                           ->GetGameObject();
        LanguageSign(s, button, {}, 118, Color::White(), kBlue, layer, 2);
        picker = button->AddComponent<LanguagePicker>();
        makeClickable(button, kCompactSize, [picker] { picker->Open(); });
    } else {
        // The sign and the language's own name on a blue pill.
        auto* button = kit::Shape(s, buttonParent, kLanguageButton, buttonAt,
                                  engine::SpriteShape::RoundedRectangle, kButtonSize, kBlue, {layer, 1}, 0.5f)
                           ->GetGameObject();
        LanguageSign(s, button, {-160, 0, 0}, 88, Color::White(), kBlue, layer, 2);
        picker = button->AddComponent<LanguagePicker>();
        picker->caption =
            kit::Label(s, button, "Text", "English", {50, 4, 0}, 54, Color::White(), {layer, 2});
        picker->caption->maxWidth = 310;
        makeClickable(button, kButtonSize, [picker] { picker->Open(); });
    }

    // The list: a dimmed screen that closes it when tapped, and a card of every language.
    auto* list = kit::Object(s, listParent, kLanguageList, {0, 0, -100});
    // Named as the older menu's own dimmed screens, which its tap handling passes over.
    auto* dim = kit::Shape(s, list, "Zatamni", {}, engine::SpriteShape::Rectangle, {6000, 6000},
                           Color(0, 0, 0, 0.55f), {layer + 1, 0})
                    ->GetGameObject();
    kit::AddCollider(dim, {6000, 6000});
    makeClickable(dim, {6000, 6000}, [picker] { picker->Close(); });
    auto* card = kit::Shape(s, list, "Card", {}, engine::SpriteShape::RoundedRectangle, kCardSize,
                            Color::White(), {layer + 1, 2}, 0.06f)
                     ->GetGameObject();
    // Taps on the card between the rows do nothing rather than close the list.
    makeClickable(card, kCardSize, [] {});
    LanguageSign(s, card, {0, 815, 0}, 110, kBlue, Color::White(), layer + 1, 3);
    auto* close = kit::Shape(s, card, kLanguageListClose, {410, 815, 0}, engine::SpriteShape::Circle,
                             {110, 110}, Color::Hex(0x78909c), {layer + 1, 3})
                      ->GetGameObject();
    kit::Label(s, close, "Text", "✕", {0, 4, 0}, 64, Color::White(), {layer + 1, 4});
    makeClickable(close, {110, 110}, [picker] { picker->Close(); });

    auto languages = localization::GameLanguages();
    int rows = static_cast<int>((languages.size() + 1) / 2);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const LanguageInfo& l = languages[i];
        int column = static_cast<int>(i) / rows;
        int row = static_cast<int>(i) % rows;
        Vector3 at{column == 0 ? -235.0f : 235.0f, kFirstRowY - kRowStep * static_cast<float>(row), 0};
        auto* face = kit::Shape(s, card, std::string(kLanguageRowPrefix) + l.table, at,
                                engine::SpriteShape::RoundedRectangle, kRowSize, kRow, {layer + 1, 3}, 0.3f);
        auto* name =
            kit::Label(s, face->GetGameObject(), "Text", Shown(l), {0, 3, 0}, 48, kInk, {layer + 1, 4});
        name->font = FontFor(l);
        name->maxWidth = kRowSize.x - 30;
        std::string table = l.table;
        makeClickable(face->GetGameObject(), kRowSize, [picker, table] { picker->Choose(table); });
    }
    picker->panel = list;
    list->SetActive(false);
    return picker;
}

}  // namespace menu
