// Layout of the tic-tac-toe scene for a portrait screen (world y from -12.7
// to 12.7, x about -7.1 to 7.1): the top bars, the totals, the board with its
// cells and win lines, the result panel and the language strip, then the menu
// screens; finally the references of the components. A landscape screen
// shows each screen's portrait column in two columns side by side.
#include "game/tictactoe/TicTacToeSceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Physics.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/Manager2P.h"
#include "game/tictactoe/MenuScreens.h"
#include "game/tictactoe/Polje.h"
#include "game/tictactoe/StartScript.h"
#include "game/tictactoe/SveDesno.h"
#include "game/tictactoe/SveLevo.h"
#include "game/tictactoe/ThemeScript.h"
#include "game/tictactoe/TicTacToeLayout.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kBoardY = -1.2f;
constexpr float kCellStep = 4.1f;  // distance between cell centres
constexpr float kTopBarY = 11.2f;
constexpr float kDifficultiesY = 8.9f;
constexpr float kTotalsY = 6.5f;

Vector3 CellCentre(int i) {
    return {(i % 3 - 1) * kCellStep, kBoardY - (i / 3 - 1) * kCellStep, 0};
}

struct Board3D {
    BoardView view;
    std::array<engine::Transform*, 8> lines{};
    engine::SpriteRenderer* background = nullptr;
};

Board3D MakeBoard(Scene& s, GameObject* parent, const ThemeMaterials& m) {
    Board3D t;
    t.background = kit::Shape(s, parent, "Tabla", {0, kBoardY, 0.5f}, SpriteShape::Texture, {12.8f, 12.8f},
                              Color::White(), {0, kBoardOrder});
    t.background->sharedMaterial = m.Pozadina;
    for (int i = 0; i < 9; ++i) {
        auto* sr = kit::Shape(s, parent, kCellPrefix + std::to_string(i), CellCentre(i), SpriteShape::Texture,
                              {3.3f, 3.3f}, Color::White(), {0, kCellOrder});
        sr->sharedMaterial = m.PraznoPolje;
        GameObject* o = sr->GetGameObject();
        o->AddComponent<Polje>()->BrojPolja = i;
        o->AddComponent<engine::BoxCollider>()->size = {kCellStep - 0.1f, kCellStep - 0.1f, 0.2f};
        t.view.Polja[i] = o;
    }
    for (int i = 0; i < 8; ++i) {
        Vector3 pos{0, kBoardY, -0.1f};
        float corner = 0;
        if (i < 3)
            pos = CellCentre(3 * i);
        if (i < 3)
            pos.x = 0;
        if (i >= 3 && i < 6)
            pos = {CellCentre(i - 3).x, kBoardY, -0.1f}, corner = 90;
        if (i == 6)
            corner = -45;
        if (i == 7)
            corner = 45;
        pos.z = -0.1f;
        // The themes' line scales reach past the cells; these base sizes keep every
        // line, the thickest theme's diagonals too, inside the board.
        Vector2 baseSize = i < 6 ? Vector2{0.88f, 1.0f} : Vector2{0.8f, 0.8f};
        auto* sr = kit::Shape(s, parent, "Linija" + std::to_string(i), pos, SpriteShape::Texture, baseSize,
                              Color::White(), {0, kLineOrder});
        sr->sharedMaterial = m.Linija;
        GameObject* o = sr->GetGameObject();
        o->GetTransform().SetLocalEulerAngles({0, 0, corner});
        o->SetActive(false);
        t.view.Linije[i] = o;
        t.lines[i] = &o->GetTransform();
    }
    return t;
}

/// The result panel over the board: an icon, then the message.
void MakeResultPanel(Scene& s, GameObject* parent, BoardView& p) {
    GameObject* poruka = kit::Object(s, parent, "Poruka", {0, kBoardY, -1});
    kit::Shape(s, poruka, "PorukaOkvir", {0, 0, 0}, SpriteShape::RoundedRectangle, {12.0f, 4.0f},
               Color::Hex(0xffca28), {0, kMessageOrder});
    auto* face = kit::Shape(s, poruka, "PorukaLice", {0, 0, 0}, SpriteShape::RoundedRectangle, {11.5f, 3.5f},
                            Color::White(), {0, kMessageOrder + 1});
    face->cornerRadius = 0.3f;
    p.TeksturaPoruka = kit::Shape(s, poruka, "TeksturaPoruka", {-4.45f, 0, 0}, SpriteShape::Texture,
                                  {2.2f, 2.2f}, Color::White(), {0, kMessageOrder + 2});
    // The text spans the panel: a draw is centred on it, and a win message,
    // left-aligned, leaves room for the icon with its ten leading spaces.
    p.PorukaText =
        kit::Label(s, poruka, "PorukaText", "", {0, 0, 0}, 1.25f, kDark, {0, kMessageOrder + 3}, false);
    p.PorukaText->maxWidth = 10.6f;
    p.PorukaText->bold = true;
    poruka->SetActive(false);
    p.Poruka = poruka;
}

/// Three white chips: X wins, O wins, draws, with the menu labels 4 to 6.
void MakeTotals(Scene& s, GameObject* parent, BoardView& p, StartScript& menu, const TicTacToeTexts& t,
                const ThemeMaterials& m) {
    const MenuEntry titles[3] = {MenuEntry::XWins, MenuEntry::OWins, MenuEntry::Draw};
    for (int i = 0; i < 3; ++i) {
        float x = (i - 1) * 4.7f;
        std::string n = "Ukupno" + std::to_string(i);
        kit::Shape(s, parent, n, {x, kTotalsY, 0.2f}, SpriteShape::RoundedRectangle, {4.5f, 1.9f},
                   Color::White(), {0, kButtonOrder});
        float textX = x + 0.6f;
        if (i < 2) {
            auto* icon = kit::Shape(s, parent, n + "Ikona", {x - 1.45f, kTotalsY, 0}, SpriteShape::Texture,
                                    {1.3f, 1.3f}, Color::White(), {0, kTextOrder});
            icon->sharedMaterial = i == 0 ? m.Iks : m.Oks;
        } else {
            textX = x;
        }
        menu.Tekstovi[4 + i] = kit::Label(s, parent, n + "Naslov", t.Text(1, titles[i]),
                                          {textX, kTotalsY + 0.45f, 0}, 0.5f, kGrey, {0, kTextOrder}, false);
        p.Rezultati[i] = kit::Label(s, parent, n + "Broj", "0", {textX, kTotalsY - 0.35f, 0}, 0.9f, kDark,
                                    {0, kTextOrder}, false);
        p.Rezultati[i]->bold = true;
    }
}

}  // namespace

void BuildTicTacToeScene(Scene& s) {
    auto texts = std::make_shared<const TicTacToeTexts>(TicTacToeTexts::Load());
    const TicTacToeTexts& t = *texts;

    // The board's layout stays whole on every window: narrower ones zoom out.
    kit::OpenBoard(s, {kWorldHeight, Color::Hex(0xfff3d9), kHalfWidth});
    auto* sound = kit::Object(s, nullptr, "Zvuk", {0, 0, 0})->AddComponent<engine::AudioSource>();

    ThemeMaterials m{kit::NewMaterial("Iks"),      kit::NewMaterial("Oks"),
                     kit::NewMaterial("Linija"),   kit::NewMaterial("Pozadina"),
                     kit::NewMaterial("Selektor"), kit::NewMaterial("PraznoPolje")};
    m.PraznoPolje->color = Color::Clear();

    GameObject* menuObject = kit::Object(s, nullptr, "StartScript", {0, 0, 0});
    auto* menu = menuObject->AddComponent<StartScript>();
    menu->texts = texts;
    menu->sound = sound;

    // The start panel: top bars, totals, board, result panel, languages.
    GameObject* startPanel = kit::Object(s, nullptr, "SvePocetak", {0, 0, 0});
    auto* screenBackground = kit::Shape(s, startPanel, "PozadinaEkrana", {0, 0, 1}, SpriteShape::Rectangle,
                                        kBackdropSize, Color::Hex(0xfff3d9), {0, kBackgroundOrder});

    // The top bars stand at the difficulties' height, so that a landscape screen moves them as one part.
    GameObject* topBarOnePlayer = kit::Object(s, startPanel, "GornjiSingle", {0, kDifficultiesY, 0});
    GameObject* leftOnePlayer =
        kit::Object(s, topBarOnePlayer, "LevoSingle", {0, kTopBarY - kDifficultiesY, 0});
    leftOnePlayer->AddComponent<SveLevo>();
    auto two = kit::TextButton(s, leftOnePlayer, kTwoPlayersName, {1.7f, 0, 0}, {3.0f, 1.5f},
                               t.Text(1, MenuEntry::TwoPlayers), ButtonLookOf(Color::Hex(0x8e5cd9), 0.55f));
    menu->Tekstovi[8] = two.caption;

    const Color colours[4] = {Color::Hex(0x43a047), Color::Hex(0x1e88e5), Color::Hex(0xfb8c00),
                              Color::Hex(0xe53935)};
    std::array<GameObject*, 4> difficulties{};
    auto* marker = kit::Shape(s, topBarOnePlayer, "Obelezi", {0, 0, 0.1f}, SpriteShape::Texture, {1, 2.2f},
                              Color::White(), {0, kMarkerOrder});
    marker->sharedMaterial = m.Selektor;
    for (int i = 0; i < 4; ++i) {
        auto d =
            kit::TextButton(s, topBarOnePlayer, kDifficultyNames[i], {(i - 1.5f) * 3.45f, 0, 0}, {3.1f, 1.6f},
                            t.Text(1, static_cast<MenuEntry>(i)), ButtonLookOf(colours[i], 0.6f));
        difficulties[i] = d.object;
        menu->Tekstovi[i] = d.caption;
    }
    marker->GetGameObject()->GetTransform().SetLocalPosition(
        {difficulties[0]->GetTransform().LocalPosition().x, 0, 0.1f});
    marker->GetGameObject()->GetTransform().SetLocalScale({3.7f, 1, 1});

    GameObject* topBarTwoPlayers = kit::Object(s, startPanel, "GornjiMulti", {0, kDifficultiesY, 0});
    GameObject* leftTwoPlayers =
        kit::Object(s, topBarTwoPlayers, "LevoMulti", {0, kTopBarY - kDifficultiesY, 0});
    leftTwoPlayers->AddComponent<SveLevo>();
    auto one = kit::TextButton(s, leftTwoPlayers, kOnePlayerName, {1.7f, 0, 0}, {3.0f, 1.5f},
                               t.Text(1, MenuEntry::OnePlayer), ButtonLookOf(Color::Hex(0x43a047), 0.55f));
    menu->Tekstovi[7] = one.caption;
    kit::Shape(s, topBarTwoPlayers, "TurnPozadina", {0, 0, 0.2f}, SpriteShape::RoundedRectangle, {7.4f, 2.0f},
               Color::White(), {0, kButtonOrder});
    menu->Tekstovi[13] = kit::Label(s, topBarTwoPlayers, "TurnText", t.Text(1, MenuEntry::Turn),
                                    {-1.2f, 0, 0}, 0.9f, kDark, {0, kTextOrder}, false);
    menu->Tekstovi[13]->bold = true;
    auto* turnSign = kit::Shape(s, topBarTwoPlayers, "TurnZnak", {2.0f, 0, 0}, SpriteShape::Texture,
                                {1.6f, 1.6f}, Color::White(), {0, kTextOrder});
    turnSign->sharedMaterial = m.Iks;
    topBarTwoPlayers->SetActive(false);

    // The pinned row sits in a holder of its own, which a landscape screen moves.
    GameObject* rightRow = kit::Object(s, startPanel, "DesniRed", {0, kTopBarY, 0});
    GameObject* right = kit::Object(s, rightRow, "DesnoGore", {0, 0, 0});
    right->AddComponent<SveDesno>();
    // From the right edge leftwards: More apps, Themes, Stats, Share (menu labels 12, 10, 9, 11).
    const char* rightNames[4] = {"Share", "Stats", "Themes", "More"};
    const MenuEntry rightEntries[4] = {MenuEntry::Share, MenuEntry::Stats, MenuEntry::Themes,
                                       MenuEntry::MoreApps};
    const int rightLabels[4] = {11, 9, 10, 12};
    const Color rightColours[4] = {Color::Hex(0xf4511e), Color::Hex(0x00897b), Color::Hex(0xd81b60),
                                   Color::Hex(0x5c6bc0)};
    for (int i = 0; i < 4; ++i) {
        auto d = kit::TextButton(s, right, rightNames[i], {-1.475f - (3 - i) * 2.7f, 0, 0}, {2.55f, 1.5f},
                                 t.Text(1, rightEntries[i]), ButtonLookOf(rightColours[i], 0.5f));
        menu->Tekstovi[rightLabels[i]] = d.caption;
    }

    Board3D board = MakeBoard(s, startPanel, m);
    BoardView& p = board.view;
    p.Iks = m.Iks;
    p.Oks = m.Oks;
    p.PraznoPolje = m.PraznoPolje;
    p.sound = sound;
    p.texts = texts;
    MakeTotals(s, startPanel, p, *menu, t, m);
    MakeResultPanel(s, startPanel, p);
    MakeLanguageButtons(s, startPanel, *menu, t, {0, -8.7f, 0}, 9, {1.45f, 1.0f}, false);
    // A touch player's Escape, in the grid's place after the last language button.
    constexpr int kAfterLast = kLanguageCount - 1;
    kit::BackButton(s, startPanel, {(kAfterLast % 9 - 4) * 1.55f, -8.7f - float(kAfterLast / 9) * 1.12f, 0},
                    1.0f, {0, kButtonOrder + 2}, [menu] { menu->Back(); });

    // Landscape: the bars, the difficulties and the totals on the left; the board and the languages on the
    // right.
    SideBySideInLandscape(startPanel, screenBackground->GetGameObject(), 5.4f, {12.0f, 5.5f}, {5.3f, -12.6f});

    // The two board controllers, outside the panels so that hiding a panel
    // never stops a game's timed end.
    GameObject* m1 = kit::Object(s, nullptr, "Manager1", {0, 0, 0});
    auto* onePlayer = m1->AddComponent<Manager>();
    GameObject* m2 = kit::Object(s, nullptr, "Manager2", {0, 0, 0});
    auto* twoPlayers = m2->AddComponent<Manager2P>();
    onePlayer->view = p;
    onePlayer->Tezine = difficulties;
    onePlayer->Obelezi = marker->GetGameObject();
    onePlayer->Multiplayer = m2;
    onePlayer->GornjiSingle = topBarOnePlayer;
    onePlayer->GornjiMulti = topBarTwoPlayers;
    twoPlayers->view = p;
    twoPlayers->TurnZnak = turnSign;
    twoPlayers->Singleplayer = m1;
    twoPlayers->SingleGornji = topBarOnePlayer;
    twoPlayers->GornjiMulti = topBarTwoPlayers;
    m2->SetActive(false);

    menu->SvePocetak = startPanel;
    menu->Manager1 = m1;
    menu->Manager2 = m2;
    MakeRulesScreen(s, *menu, t, m);
    MakeStatisticsScreen(s, *menu, t, m);
    GameObject* themes = MakeThemeChooser(s);
    menu->Themes = themes;
    auto* theme = themes->AddComponent<ThemeScript>();
    theme->StartObject = menuObject;
    theme->Linije = board.lines;
    theme->Iks = m.Iks;
    theme->Oks = m.Oks;
    theme->Linija = m.Linija;
    theme->Pozadina = m.Pozadina;
    theme->Selektor = m.Selektor;
    theme->sound = sound;
    startPanel->SetActive(false);
}

}  // namespace tictactoe
