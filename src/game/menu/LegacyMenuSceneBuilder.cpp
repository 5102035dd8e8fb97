// Lays out the older menus. The two-page menu: a logo with its sparkle trail
// and intro clips, start, more games, tutorial, privacy and sound on the
// first page; difficulty buttons in two materials, operation check boxes,
// Play and Back on the second; a help panel and three small overlays. The
// start menu: the logo, Play and More games. Texts come from the legacy
// menu's text loader, so every label follows the stored language.
#include "game/menu/LegacyMenuSceneBuilder.h"

#include "common/AnchorToSafeArea.h"
#include "common/SceneKit.h"
#include "engine/scene/Audio.h"
#include "engine/time/Animation.h"
#include "game/menu/DisableIfPlatform.h"
#include "game/menu/DrugiMeniFix.h"
#include "game/menu/LandscapeColumns.h"
#include "game/menu/LanguagePicker.h"
#include "game/menu/LegacyMenuNames.h"
#include "game/menu/LegacyMenuParts.h"
#include "game/menu/PozZvuk.h"
#include "game/menu/PozadinskiZvuk.h"
#include "game/menu/PrviMeni.h"
#include "game/shared/Sounds.h"
#include "localization/XMLParser.h"

namespace menu {

namespace n = legacy;
using kit::Color;
using kit::GameObject;
using kit::Scene;
using kit::SpriteShape;
using kit::Vector2;
using kit::Vector3;
using namespace legacyparts;

namespace {

// On a landscape screen the logo stands in the left half and the buttons in
// the right one, both grown to use the room a centred column would leave.
const kit::AnchorToSafeArea::Landscape kLeftHalf{{{0, 0}, {0.5f, 1}}, {0.5f, 0.5f}, {}, 1.6f};
const kit::AnchorToSafeArea::Landscape kRightHalf{{{0.5f, 0}, {1, 1}}, {0.5f, 0.5f}, {}, 1.5f};

void LandscapePlace(GameObject* anchored, const kit::AnchorToSafeArea::Landscape& landscape) {
    if (auto* anchor = anchored ? anchored->GetComponent<kit::AnchorToSafeArea>() : nullptr)
        anchor->landscape = landscape;
}

/// The music object both menus create once per run; it outlives the scene.
template <class Keeper>
std::function<GameObject*()> MusicTemplate(Scene& s) {
    // Nothing is created at this point. The returned function builds the music object each time it
    // is called, as a root object with no parent. It holds `s` by reference, so it must not be
    // called once that scene is gone. The audio source is fully set up before the Keeper component
    // is added.
    return [&s]() {
        GameObject* o = kit::Object(s, nullptr, n::kPozadinskiZvuk);
        auto* source = o->AddComponent<engine::AudioSource>();
        source->clip = n::kMenuMusic;
        source->loop = true;
        source->volume = 0.45f;
        source->playOnAwake = true;
        o->AddComponent<Keeper>();
        return o;
    };
}

/// What the help panel says for each game: the loader's labels of that game's lines
/// (docs/texts.md), with the rows each text takes in the longest language.
std::vector<HelpLine> HelpLinesFor(LegacyMenuGame game) {
    if (game == LegacyMenuGame::Race)
        return {{7, 2}, {8, 2}, {4, 2}, {6, 1}};
    return {{5, 4}, {6, 1}};
}

void FirstPage(Scene& s, Parts& p, PrviSkripta& m, LegacyMenuGame game) {
    GameObject* page = kit::Object(s, nullptr, "PrviMeniStrana");
    // Its parts reach from the start button's top (4.55) to the help button's foot (-7.85), less
    // the hint's room where there is no hint: on a landscape screen that span is centred below the
    // language button's corner. Without the hint the rows below it move up, and the page stays
    // centred below the logo.
    const float lift = game == LegacyMenuGame::Race ? 0.0f : 1.5f;
    kit::AnchorToSafeArea::Landscape landscape = kRightHalf;
    landscape.region.max.y = 0.88f;
    landscape.offset = {0, 1.65f - lift / 2};
    kit::Anchor(page, {0.5f, 0.5f}, {0, -1.6f - lift / 2}, {10.4f, 13.0f - lift}, 0, landscape);
    m.PrviMeni = page;
    auto* start = WordButton(s, page, n::kStartButton, {0, 3.4f, 0}, {8.2f, 2.3f}, 0xfb8c00, 0.95f, p, 18);
    start->GetComponent<engine::Animation>()->AddClip(kit::PopClip("Dugme1Dodji", 0, 0.35f));
    m.Dugme1 = start;
    auto* more = WordButton(s, page, n::kMoreGames, {0, 0.8f, 0}, {8.2f, 1.9f}, 0x43a047, 0.75f, p, 20);
    more->GetComponent<engine::Animation>()->AddClip(kit::PopClip("MoreDodji", 0, 0.35f));
    m.MoreDugme = more;
    auto* tutorialButton =
        WordButton(s, page, n::kTutorial, {0, -1.5f, 0}, {8.2f, 1.9f}, 0x1e88e5, 0.75f, p, 14);
    tutorialButton->GetComponent<engine::Animation>()->AddClip(kit::PopClip("TutorijalDodji", 0, 0.35f));
    m.TutorijalDugme = tutorialButton;
    // A hint beside the tutorial: what the matching tutorial asks of a player. The duel's
    // tutorial has no line among the menu's texts, so its menu shows none.
    if (game == LegacyMenuGame::Race) {
        GameObject* hint = kit::Object(s, page, "TutorijalSavet", {0, -3.35f, 0});
        kit::AddShape(hint, SpriteShape::RoundedRectangle, {8.6f, 1.5f}, Color::Hex(0xffffff, 0.85f), {2, 0},
                      0.3f);
        p.Add(9,
              kit::Label(s, hint, "TutorijalSavetTekst", "", {0, 0, -0.01f}, 0.42f, Color::Hex(0x37474f),
                         {2, 1}, false),
              7.8f);
        kit::AddAnimation(hint, kit::PopClip("Dugme3Dodji", 0, 0.35f));
        m.Dugme3 = hint;
    }
    auto* privacy =
        WordButton(s, page, n::kPrivacyButton, {-2.1f, -5.3f + lift, 0}, {4.6f, 1.5f}, 0x78909c, 0.5f, p, 15);
    privacy->GetComponent<engine::Animation>()->AddClip(kit::PopClip("Dugme2Dodji", 0, 0.35f));
    m.Dugme2 = privacy;

    GameObject* soundObject = kit::Object(s, page, "ZvukZaAnim", {2.75f, -5.3f + lift, 0});
    kit::AddAnimation(soundObject, kit::PopClip("ZvukDodji", 0, 0.35f));
    m.ZvukZaAnim = soundObject;
    m.SOundIsOn =
        IconWordButton(s, soundObject, n::kTurnSoundOffButton, 0x29b6f6, "pictures/sound_on", p, 35);
    m.SOundIsOff =
        IconWordButton(s, soundObject, n::kTurnSoundOnButton, 0x90a4ae, "pictures/sound_off", p, 36);
    m.SOundIsOff->SetActive(false);
    HelpButton(s, page, p, m, HelpLinesFor(game), -7.1f + lift);
}

void SecondPage(Scene& s, Parts& p, PrviSkripta& m) {
    GameObject* page = kit::Object(s, nullptr, "DrugiMeniStrana");
    kit::Anchor(page, {0.5f, 0.5f}, {0, 0}, {10.4f, 17.6f}, 0, {});
    GameObject* inner = kit::Object(s, page, "DrugiMeniSadrzaj");
    inner->AddComponent<DrugiMeniFix>();
    Card(s, inner, "DrugiMeniKartica", {0, 0.2f, 0.3f}, {10.2f, 16.4f}, 1);
    // On a landscape screen: the heading and the difficulties on the left, the
    // operations, Play and Back on the right, on one wide card.
    auto* columns = page->AddComponent<LandscapeColumns>();
    columns->parts = inner;
    columns->grown = {inner};
    for (const char* card : {"DrugiMeniKartica", "DrugiMeniKarticaSenka"})
        columns->cards.push_back(inner->FindDescendant(card)->GetComponent<engine::SpriteRenderer>());
    columns->split = 1.7f;
    columns->left = {7.6f, 2.0f};
    columns->right = {1.4f, -7.2f};
    columns->columnWidth = 10.2f;
    columns->gap = 0.8f;
    columns->padding = 0.6f;
    columns->margin = 0.4f;
    columns->maxScale = 1.3f;
    p.Add(17, kit::Label(s, inner, "SpremiSeTekst", "", {0, 7.1f, 0}, 0.9f, Color::Hex(0xe65100), {2, 2}),
          9.4f);

    m.Stanje1 = kit::NewMaterial("Stanje1");
    m.Stanje1->color = Color::Hex(0xb0bec5);
    m.Stanje2 = kit::NewMaterial("Stanje2");
    m.Stanje2->color = Color::Hex(0xfb8c00);
    const int labels[4] = {10, 11, 12, 16};
    for (int i = 0; i < 4; ++i) {
        Vector3 at{i % 2 == 0 ? -2.35f : 2.35f, i < 2 ? 5.1f : 3.1f, 0};
        m.Dugmad[static_cast<std::size_t>(i)] = DifficultyButton(
            s, inner, n::kDifficultyButton + std::to_string(i + 1), at, m.Stanje1, p, labels[i]);
    }
    struct Op {
        const char* button;
        const char* check;
        const char* sign;
        GameObject* PrviSkripta::*mark;
    };
    const Op ops[4] = {
        {n::kAdditionCheck, "SabiranjeCheck", "+", &PrviSkripta::SabiranjeCheck},
        {n::kSubtractionCheck, "OduzimanjeCheck", "\xe2\x88\x92", &PrviSkripta::OduzimanjeCheck},
        {n::kMultiplicationCheck, "MnozenjeCheck", "\xc3\x97", &PrviSkripta::MnozenjeCheck},
        {n::kDivisionCheck, "DeljenjeCheck", "\xc3\xb7", &PrviSkripta::DeljenjeCheck}};
    for (int i = 0; i < 4; ++i)
        m.*(ops[i].mark) =
            CheckBox(s, inner, ops[i].button, ops[i].check, ops[i].sign, {-3.45f + float(i) * 2.3f, 0.3f, 0});

    WordButton(s, inner, n::kPlayButton, {0, -3.0f, 0}, {8.0f, 2.4f}, 0x43a047, 1.0f, p, 13);
    auto* back = kit::Shape(s, inner, n::kBackButton, {0, -6.0f, 0}, SpriteShape::Circle, {2.2f, 2.2f},
                            Color::White(), {2, 1});
    back->sharedMaterial = kit::NewMaterial(n::kBackButton);
    back->sharedMaterial->color = Color::Hex(0x5c6bc0);
    kit::Picture(s, back->GetGameObject(), "BackIkona", "pictures/back", {0, 0, -0.01f}, {1.5f, 1.5f},
                 {2, 2});
    kit::AddCollider(back->GetGameObject(), {2.2f, 2.2f});
    kit::AddAnimation(back->GetGameObject(), PressClip());
    page->SetActive(false);
    m.DrugiMeni = page;
}

/// The language button (a disc with the language sign, clear of the logo) in the top
/// corner and its list over everything, laid out in the
/// reference pixels of the entry screen's canvas (a hundred to a world unit here).
void LanguageButton(Scene& s, PrviSkripta& m) {
    constexpr float kUnitsPerPixel = 0.01f;
    GameObject* corner = kit::Object(s, nullptr, "LanguageButtonCorner");
    // The top right corner of the whole screen, also when it is landscape.
    kit::Anchor(corner, {1, 1}, {-0.95f, -0.95f}, {1.6f, 1.6f}, 0.15f,
                {{{0, 0}, {1, 1}}, {1, 1}, {-0.95f, -0.95f}});
    GameObject* button = kit::Object(s, corner, "LanguageButtonUnits");
    button->GetTransform().SetLocalScale({kUnitsPerPixel, kUnitsPerPixel, 1});
    GameObject* middle = kit::Object(s, nullptr, "LanguageListCentre", {0, 0, -1});
    kit::Anchor(middle, {0.5f, 0.5f}, {0, 0}, {10.2f, 18.4f});
    GameObject* list = kit::Object(s, middle, "LanguageListUnits");
    list->GetTransform().SetLocalScale({kUnitsPerPixel, kUnitsPerPixel, 1});
    engine::AudioSource* click = m.DugmeSound;
    auto clickable = [click](GameObject* object, Vector2 size, std::function<void()> onClick) {
        kit::AddButton(object, size, [click, onClick = std::move(onClick)] {
            if (click)
                click->Play();
            onClick();
        });
    };
    auto* picker = BuildLanguagePicker(s, button, list, {}, 6, clickable, true);
    picker->onChosen = [&m](const std::string& table) { m.PromeniJezik(table); };
    picker->menuBehind = &m;
}

}  // namespace

void BuildLegacyMenuScene(Scene& s, PrviSkriptaHooks hooks, LegacyMenuGame game,
                          const std::string& logoPicture) {
    kit::MainCamera(s, 9.6f, Color::Hex(0x81d4fa));
    kit::Picture(s, nullptr, "Pozadina", "pictures/background_sky", {0, 0, 5}, kit::CoverSize(9.6f), {0, 0});

    GameObject* parserObject = kit::Object(s, nullptr, "Parser");
    auto* parser = parserObject->AddComponent<localization::XMLParser>();
    Parts p;
    auto* m = kit::Object(s, nullptr, "PrviSkripta")->AddComponent<PrviSkripta>();
    m->hooks = std::move(hooks);
    m->Parser = parserObject;
    m->DugmeSound = kit::Sound(s, m->GetGameObject(), "DugmeSound", shared::Sounds::kClick);
    m->PozadinskiZvuk = MusicTemplate<PozadinskiZvuk>(s);
    m->introAtStart = true;

    LogoParts logo = Logo(s, p, {0, 6.3f}, logoPicture);
    LandscapePlace(logo.logo->Parent(), kLeftHalf);
    m->Logo = logo.logo;
    m->LogoTrail = logo.trail;
    FirstPage(s, p, *m, game);
    SecondPage(s, p, *m);
    Overlays(s, p, *m);
    parser->Tekstovi = p.labels;
    LanguageButton(s, *m);
}

void BuildStartMenuScene(Scene& s, const std::string& logoPicture) {
    kit::MainCamera(s, 9.6f, Color::Hex(0x81d4fa));
    kit::Picture(s, nullptr, "Pozadina", "pictures/background_sunset", {0, 0, 5}, kit::CoverSize(9.6f),
                 {0, 0});
    GameObject* parserObject = kit::Object(s, nullptr, "Parser");
    auto* parser = parserObject->AddComponent<localization::XMLParser>();
    Parts p;
    auto* startMenu = kit::Object(s, nullptr, "PrviMeni")->AddComponent<PrviMeni>();
    startMenu->pozSound = MusicTemplate<PozZvuk>(s);

    LandscapePlace(Logo(s, p, {0, 4.6f}, logoPicture).logo->Parent(), kLeftHalf);
    GameObject* group = kit::Object(s, nullptr, "StartMeniDugmad");
    kit::Anchor(group, {0.5f, 0.5f}, {0, -3.2f}, {10.4f, 6.4f}, 0, kRightHalf);
    auto* play = FadeButton(s, group, n::kPlayButton, {0, 1.4f, 0}, {8.2f, 2.6f}, 0xfb8c00, 1.05f, p, 19);
    (void)play;
    // More games sits on the stores that have a developer page.
    auto* more = FadeButton(s, group, n::kMoreButton, {0, -1.6f, 0}, {8.2f, 2.0f}, 0x43a047, 0.75f, p, 20);
    more->AddComponent<DisableIfPlatform>()->platformType = {DisableIfPlatform::PlatformType::Steam};
    parser->Tekstovi = p.labels;
}

}  // namespace menu
