// Layout of the menu screens: rules with the check box and the language
// grid, statistics with two tables and their resets, and the eight theme
// previews; each in two columns on a landscape screen.
#include "game/tictactoe/MenuScreens.h"

#include "engine/render/Canvas.h"
#include "game/tictactoe/TicTacToeLayout.h"
#include "game/tictactoe/TicTacToeNames.h"
#include "localization/TextFixing.h"

namespace tictactoe {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace {

// Makes a root object at z -2 for the caller to fill. The backdrop has to stay the first child
// made, because Columns takes the front child as the part that does not move.
GameObject* MakeScreen(Scene& s, const std::string& name, Color colour) {
    GameObject* e = kit::Object(s, nullptr, name, {0, 0, -2});
    kit::Shape(s, e, name + "Pozadina", {0, 0, 1}, SpriteShape::Rectangle, kBackdropSize, colour,
               {0, kScreenOrder});
    return e;
}

/// The screen's parts in two columns on a landscape screen, its background left in place.
void Columns(GameObject* e, float split, kit::LandscapeColumns::Span left,
             kit::LandscapeColumns::Span right) {
    // Needs a backdrop among the children. The screens call it after their last part is made, so
    // that the layout finds all of them.
    SideBySideInLandscape(e, e->Children().front().get(), split, left, right);
}

/// A round close button in the top right corner.
void AddCloseButton(Scene& s, GameObject* screen, const std::string& name) {
    // The caption is empty because the cross is a shape of its own, one order above the face.
    // StartScript::OnTap compares the object's name, so "CloseStats" and "CloseTeme" must match
    // there.
    auto d = kit::TextButton(s, screen, name, {5.6f, 11.3f, 0}, {1.7f, 1.7f}, "",
                             ButtonLookOf(Color::Hex(0xe53935), 0.5f, kScreenOrder + 2));
    d.face->shape = SpriteShape::Circle;
    kit::Shape(s, d.object, name + "Ikona", {0, 0, 0}, SpriteShape::Texture, {1.5f, 1.5f}, Color::White(),
               {0, kScreenOrder + 3})
        ->texture = "pictures/cross";
}

}  // namespace

// Fills the grid row by row, with `origin` at the middle of the first row. Button i carries index
// i + 1, as ApplyLanguage takes 1 to kLanguageCount - 1 for a menu language; `t.languageButtons`
// must hold that many entries.
void MakeLanguageButtons(Scene& s, GameObject* parent, StartScript& menu, const TicTacToeTexts& t,
                         Vector3 origin, int columns, Vector2 buttonSize, bool fullNames) {
    // Picked by (row + column) % 4, so neighbours along a row or down a column differ: row 0
    // starts with the first colour, row 1 with the second.
    const Color colours[4] = {Color::Hex(0x29b6f6), Color::Hex(0x66bb6a), Color::Hex(0xffa726),
                              Color::Hex(0xab47bc)};
    int order = fullNames ? kScreenOrder + 2 : kButtonOrder;
    for (int i = 0; i < kLanguageCount - 1; ++i) {
        int r = i / columns, c = i % columns;
        // Centres a full row on origin.x. Four columns of width 3.3 have a step of 3.4 and stand
        // at -5.1, -1.7, 1.7 and 5.1 from it; a shorter last row fills from the left.
        float x = origin.x + (c - (columns - 1) * 0.5f) * (buttonSize.x + 0.1f);
        float y = origin.y - r * (buttonSize.y + 0.12f);
        const LanguageButton& button = t.languageButtons[i];
        auto d =
            kit::TextButton(s, parent, (fullNames ? "Jezik" : "JezikKod") + std::to_string(i + 1), {x, y, 0},
                            buttonSize, fullNames ? localization::ShapedIfArabic(button.name) : button.code,
                            ButtonLookOf(colours[(r + c) % 4], 0.45f, order));
        // The listener keeps its own copy of the index, since the loop's locals are gone when the
        // button is pressed. It also keeps a bare pointer to the menu, which must outlive the
        // buttons.
        std::string index = std::to_string(i + 1);
        StartScript* m = &menu;
        d.object->GetComponent<engine::Button>()->AddListener([m, index] { m->Lokalizuj(index); });
    }
}

// Leaves the screen active, in step with StartScript's initial `stanje` of kRulesSize;
// StartScript::Start hides it when the rules were dismissed for good. The texts come from entry 1
// until ApplyLanguage replaces them.
void MakeRulesScreen(Scene& s, StartScript& menu, const TicTacToeTexts& t, const ThemeMaterials& m) {
    GameObject* e = MakeScreen(s, "PrviEkran", Color::Hex(0xd7f0ff));
    auto* x = kit::Shape(s, e, "NaslovIks", {-4.6f, 10.9f, 0}, SpriteShape::Texture, {2.2f, 2.2f},
                         Color::White(), {0, kScreenOrder + 2});
    // The mark has no texture of its own: it draws with the shared material, so a theme that
    // repaints it changes this title too.
    x->sharedMaterial = m.Iks;
    auto* o = kit::Shape(s, e, "NaslovOks", {4.6f, 10.9f, 0}, SpriteShape::Texture, {2.2f, 2.2f},
                         Color::White(), {0, kScreenOrder + 2});
    o->sharedMaterial = m.Oks;
    auto* title = kit::Label(s, e, "Naslov", "Tic Tac Toe", {0, 10.9f, 0}, 1.2f, Color::Hex(0x1e88e5),
                             {0, kScreenOrder + 2}, false);
    title->bold = true;

    // The card reaches from y 9.5 down to -0.7, just above the check box, whose top edge is at
    // -0.9.
    kit::Shape(s, e, "PravilaKartica", {0, 4.4f, 0}, SpriteShape::RoundedRectangle, {13.4f, 10.2f},
               Color::White(), {0, kScreenOrder + 1})
        ->cornerRadius = 0.08f;
    auto* rules = kit::Label(s, e, "PravilaText", t.HelpText[1], {0, 4.4f, 0}, 0.55f, kDark,
                             {0, kScreenOrder + 2}, false);
    rules->maxWidth = 12.4f;
    // Only the starting side: ApplyLanguage turns it to the right for Arabic rules.
    rules->align = engine::TextAlign::Left;
    rules->lineSpacing = 1.15f;

    // The box is three layers: a grey face of 1.4, a white square of 1.15 that leaves a rim of
    // 0.125, and the tick on top.
    auto box = kit::TextButton(s, e, "Checkbox", {-5.4f, -1.6f, 0}, {1.4f, 1.4f}, "",
                               ButtonLookOf(Color::White(), 0.5f, kScreenOrder + 2));
    box.face->color = Color::Hex(0x90a4ae);
    kit::Shape(s, box.object, "CheckboxLice", {0, 0, 0}, SpriteShape::RoundedRectangle, {1.15f, 1.15f},
               Color::White(), {0, kScreenOrder + 3});
    auto* check = kit::Shape(s, box.object, "Check", {0, 0, 0}, SpriteShape::Texture, {1.3f, 1.3f},
                             Color::White(), {0, kScreenOrder + 4});
    check->texture = "pictures/check";
    // Hidden to agree with `cekiran`, which starts false; a tap flips both together.
    check->GetGameObject()->SetActive(false);
    // The list of captions may be too short, so entry 1 is read only if it exists.
    auto* caption = kit::Label(s, e, "DontText", t.Dont.size() > 1 ? t.Dont[1] : "", {0.9f, -1.6f, 0}, 0.6f,
                               kDark, {0, kScreenOrder + 2}, false);
    caption->maxWidth = 11.0f;
    caption->align = engine::TextAlign::Left;

    kit::TextButton(s, e, "OK", {0, -3.5f, 0}, {5.0f, 1.8f}, "OK",
                    ButtonLookOf(Color::Hex(0x43a047), 1.0f, kScreenOrder + 2));
    // The landscape split at -4.6 lies in the gap between OK, whose lower edge is at -4.4, and the
    // first language row, whose upper edge is at -4.875. Moving either part means checking the
    // split.
    MakeLanguageButtons(s, e, menu, t, {0, -5.3f, 0}, 4, {3.3f, 0.85f}, true);

    // Landscape: the rules, the check box and OK on the left; the languages on the right.
    Columns(e, -4.6f, {12.1f, -4.5f}, {-4.8f, -12.6f});
    menu.PrviEkran = e;
    // The order matters: ApplyLanguage writes the box caption to slot 0 and the rules to slot 1.
    menu.PrviEkranText = {caption, rules};
    menu.Check = check->GetGameObject();
}

// The slot numbers given to the 13 labels must agree with kStatsEntries in StartScript.cpp, which
// picks their texts at each language change. The counts start as "0" and are filled in by
// PrikaziStatistiku.
void MakeStatisticsScreen(Scene& s, StartScript& menu, const TicTacToeTexts& t, const ThemeMaterials& m) {
    GameObject* e = MakeScreen(s, "Statistika", Color::Hex(0xe8f5e9));
    AddCloseButton(s, e, "CloseStats");
    auto* iconX = kit::Shape(s, e, "StatsIks", {-1.2f, 11.3f, 0}, SpriteShape::Texture, {1.8f, 1.8f},
                             Color::White(), {0, kScreenOrder + 2});
    iconX->sharedMaterial = m.Iks;
    auto* iconO = kit::Shape(s, e, "StatsOks", {1.2f, 11.3f, 0}, SpriteShape::Texture, {1.8f, 1.8f},
                             Color::White(), {0, kScreenOrder + 2});
    iconO->sharedMaterial = m.Oks;

    // Makes a label and files it under slot i of the menu. It returns the label so that a caller
    // can change the width limit of 3.3.
    auto text = [&](int i, MenuEntry u, Vector3 pos, float size, Color c) {
        auto* l = kit::Label(s, e, "StatsText" + std::to_string(i), t.Text(1, u), pos, size, c,
                             {0, kScreenOrder + 3}, false);
        l->maxWidth = 3.3f;
        l->bold = true;
        menu.TekstoviStats[i] = l;
        return l;
    };
    const float columns[3] = {-0.9f, 2.4f, 5.4f};
    // Takes the upper edge and the height, so the centre lies half the height below `top`. The
    // name uses the whole part of `top`: 9.9 gives "Tabela9".
    auto tableFrame = [&](float top, float height) {
        kit::Shape(s, e, "Tabela" + std::to_string(static_cast<int>(top)), {0, top - height / 2, 0.5f},
                   SpriteShape::RoundedRectangle, {13.6f, height}, Color::White(), {0, kScreenOrder + 1})
            ->cornerRadius = 0.08f;
    };

    // One player: a header, four levels and the totals.
    tableFrame(9.9f, 9.6f);
    text(4, MenuEntry::XWins, {columns[0], 9.1f, 0}, 0.5f, Color::Hex(0x1e88e5));
    text(6, MenuEntry::OWins, {columns[1], 9.1f, 0}, 0.5f, Color::Hex(0xe53935));
    text(8, MenuEntry::Draw, {columns[2], 9.1f, 0}, 0.5f, kGrey);
    // Screen order, with the totals last. PrikaziStatistiku lists the totals first, as the stored
    // keys do, so the two lists are not interchangeable.
    StartScript::Red* rows[5] = {&menu.Easy, &menu.Medium, &menu.Hard, &menu.Expert, &menu.Total};
    const Color colours[4] = {Color::Hex(0x43a047), Color::Hex(0x1e88e5), Color::Hex(0xfb8c00),
                              Color::Hex(0xe53935)};
    for (int r = 0; r < 5; ++r) {
        // The rows stand at 7.7, 6.25, 4.8, 3.35 and 1.9, inside the frame that ends at 0.3.
        float y = 7.7f - r * 1.45f;
        if (r < 4) {
            // The cast relies on the first four MenuEntry values being the levels in the order of
            // `rows`.
            text(r, static_cast<MenuEntry>(r), {-4.7f, y, 0}, 0.6f, colours[r]);
        } else {
            // The line lies at 2.62, about midway between the last level and the totals. The sign
            // below it is the same in every language and so needs no slot.
            kit::Shape(s, e, "StatsCrta", {0, y + 0.72f, 0}, SpriteShape::Rectangle, {12.8f, 0.08f}, kGrey,
                       {0, kScreenOrder + 2});
            kit::Label(s, e, "StatsUkupno", "Σ", {-4.7f, y, 0}, 0.9f, kDark, {0, kScreenOrder + 3}, false)
                ->bold = true;
        }
        for (int k = 0; k < 3; ++k) {
            auto* l = kit::Label(s, e, "Stats" + std::to_string(r) + std::to_string(k), "0",
                                 {columns[k], y, 0}, 0.75f, kDark, {0, kScreenOrder + 3}, false);
            (*rows[r])[k] = l;
        }
    }
    // Its lower edge at -1.65 and the second table's upper edge at -2.6 leave room for the
    // landscape split at -1.8.
    auto reset1 =
        kit::TextButton(s, e, "DugmeReset1Play", {0, -0.9f, 0}, {5.2f, 1.5f}, t.Text(1, MenuEntry::Reset1P),
                        ButtonLookOf(Color::Hex(0xfb8c00), 0.6f, kScreenOrder + 2));
    menu.TekstoviStats[11] = reset1.caption;

    // Two players.
    tableFrame(-2.6f, 4.4f);
    // The heading has its row to itself, so it may be wider than a column title.
    text(10, MenuEntry::TwoPlayers, {0, -3.3f, 0}, 0.7f, Color::Hex(0x8e5cd9))->maxWidth = 10;
    // With no level names on the left, the columns spread out to -4.2, 0.7 and 5.1. `columns2`
    // repeats these offsets for the counts, so change both together.
    text(5, MenuEntry::XWins, {columns[0] - 3.3f, -4.5f, 0}, 0.5f, Color::Hex(0x1e88e5));
    text(7, MenuEntry::OWins, {columns[1] - 1.7f, -4.5f, 0}, 0.5f, Color::Hex(0xe53935));
    text(9, MenuEntry::Draw, {columns[2] - 0.3f, -4.5f, 0}, 0.5f, kGrey);
    const float columns2[3] = {columns[0] - 3.3f, columns[1] - 1.7f, columns[2] - 0.3f};
    for (int k = 0; k < 3; ++k)
        menu.TwoPlayers[k] = kit::Label(s, e, "Stats2P" + std::to_string(k), "0", {columns2[k], -5.7f, 0},
                                        0.8f, kDark, {0, kScreenOrder + 3}, false);
    auto reset2 =
        kit::TextButton(s, e, "DugmeReset2Play", {0, -8.0f, 0}, {5.2f, 1.5f}, t.Text(1, MenuEntry::Reset2P),
                        ButtonLookOf(Color::Hex(0xfb8c00), 0.6f, kScreenOrder + 2));
    menu.TekstoviStats[12] = reset2.caption;

    // Landscape: one player's table on the left, two players' on the right.
    Columns(e, -1.8f, {12.2f, -1.7f}, {-2.5f, -8.8f});
    // Stays hidden until PrikaziStatistiku has filled in the counts and shows it.
    e->SetActive(false);
    menu.Statistika = e;
}

// Stores nothing in the menu and returns the object still active.
GameObject* MakeThemeChooser(Scene& s) {
    GameObject* e = MakeScreen(s, "Teme", Color::Hex(0xfce4ec));
    AddCloseButton(s, e, "CloseTeme");
    for (int i = 0; i < 8; ++i) {
        // Even i goes left and odd i right, while i / 2 drops the remainder to give the row: 7.6,
        // 2.3, -3.0 and -8.3. The second row ends at -0.2 and the third begins at -0.5, so the
        // landscape split at -0.4 parts themes 1 to 4 from 5 to 8.
        float x = (i % 2 == 0 ? -1 : 1) * 3.0f;
        float y = 7.6f - (i / 2) * 5.3f;
        // One name serves as the button's object name and as the folder of the theme's pictures,
        // so the two must stay equal.
        std::string name = std::string(kThemePrefix) + std::to_string(i + 1);
        std::string base = std::string(kThemesRoot) + name;
        auto d = kit::TextButton(s, e, name, {x, y, 0}, {5.4f, 5.0f}, "",
                                 ButtonLookOf(Color::White(), 0.5f, kScreenOrder + 2));
        d.face->color = Color::Hex(0xf8bbd0);
        d.face->cornerRadius = 0.12f;
        auto* picture = kit::Shape(s, d.object, name + "Slika", {0, 0, 0}, SpriteShape::Texture, {4.6f, 4.6f},
                                   Color::White(), {0, kScreenOrder + 3});
        picture->texture = base + "/pozadina";
        // The preview is stacked by order: face, background, three marks 1.5 apart, then the line
        // across them.
        const char* marks[3] = {"/Iks", "/Oks", "/Iks"};
        for (int k = 0; k < 3; ++k) {
            auto* z = kit::Shape(s, d.object, name + "Znak" + std::to_string(k), {(k - 1) * 1.5f, 0, 0},
                                 SpriteShape::Texture, {1.3f, 1.3f}, Color::White(), {0, kScreenOrder + 4});
            z->texture = base + marks[k];
        }
        auto* line = kit::Shape(s, d.object, name + "Linija", {0, 0, 0}, SpriteShape::Texture, {4.2f, 0.3f},
                                Color::White(), {0, kScreenOrder + 5});
        line->texture = base + "/linija";
    }
    // Landscape: the first four themes on the left, the others on the right, their rows level
    // (the close button stands above the left column).
    Columns(e, -0.4f, {10.1f, -0.2f}, {-0.5f, -10.8f});
    return e;
}

}  // namespace tictactoe
