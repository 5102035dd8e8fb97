// Layout of the duel for a portrait 1080 x 1920 reference (1 unit = 100
// pixels, the field 10.8 wide and 19.2 high). The top player's half is the
// bottom half turned 180 degrees about the centre, so every part of a half is
// laid out once, in the bottom player's frame, and each player reads their own
// panel the right way up. Slots 1 to 3 run left to right in front of the
// bottom player, 4 to 6 left to right as the top player sees them. On a
// landscape screen DuelSeats turns the whole field a quarter turn, so that the
// players sit at the left and right ends; the halves' backgrounds reach far
// past their edges, so that no shape of screen shows a band beside them.
#include "game/duel/GamePlaySceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/duel/AdRequest.h"
#include "game/duel/ComputerOpponent.h"
#include "game/duel/DuelDialogs.h"
#include "game/duel/DuelLayout.h"
#include "game/duel/DuelNames.h"
#include "game/duel/DuelSeats.h"
#include "game/duel/DuelTexts.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/DuelOptions.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/Sounds.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizeMainScene.h"
#include "localization/XMLGlavna2.h"

namespace duel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

// Division sign shown between dividend and divisor.
constexpr char kDivisionSign[] = "\xC3\xB7";

constexpr float kScoreRowY = -2.05f;
constexpr float kButtonRowY = -5.35f;
constexpr float kButtonSpacing = 3.5f;
const Vector2 kAnswerButtonSize{3.15f, 2.75f};
constexpr float kPanelX = 1.05f;
constexpr float kOffScreen = 22.0f;
// The count-down ring's centre in a player's frame and its size. It stands a
// little nearer the player than the middle of the gap and smaller than drawn,
// so that even at the top of its pulse (1.3 times its size) it keeps clear of
// the question box, its shadow and "Get ready!" below it, on every field.
const Vector3 kCountdownAt{0, -5.45f, 0};
const Vector3 kLandscapeCountdownAt{0, -5.45f, 0};
constexpr float kCountdownScale = 0.8f;
constexpr float kLandscapeCountdownScale = 0.8f;
// The winner's banner and the computer's name in the game texts.
constexpr int kWinBannerEntry = 51;
constexpr int kComputerEntry = 60;

struct Half {
    GameObject* sideRoot;
    unsigned colour;
    int firstSlot;     // 1 for the bottom player, 4 for the top one
    const char* side;  // "Dole" or "Gore"
};

GameObject* MakeHalf(engine::Scene& s, const char* objectName, float angle) {
    GameObject* o = kit::Object(s, nullptr, objectName);
    o->GetTransform().SetLocalEulerAngles({0, 0, angle});
    return o;
}

void Pozadina(engine::Scene& s, const Half& p) {
    GameObject* background = kit::Object(s, p.sideRoot, std::string("Pozadina") + p.side, {0, -15.0f, 1});
    kit::AddShape(background, SpriteShape::Rectangle, {60, 30.0f}, Color::Hex(p.colour),
                  {kBackgroundLayer, 0});
    // A few soft bubbles so the halves do not look flat.
    const Vector3 bubbles[] = {
        {-4.3f, -8.6f, 0.5f}, {4.6f, -7.9f, 0.5f}, {-4.9f, -3.6f, 0.5f}, {4.9f, -0.9f, 0.5f}};
    const float sizes[] = {2.6f, 1.7f, 1.1f, 1.4f};
    for (int i = 0; i < 4; ++i)
        kit::AddShape(kit::Object(s, p.sideRoot, "Mehur", bubbles[i]), SpriteShape::Circle,
                      {sizes[i], sizes[i]}, Color(1, 1, 1, 0.13f), {kDecorLayer, 0});
}

// Under the score square, the points this seat plays to: a star and the number.
engine::TextLabel* Target(engine::Scene& s, const Half& p) {
    GameObject* o =
        kit::Object(s, p.sideRoot, std::string("Target") + p.side, {-3.95f, kScoreRowY - 1.42f, 0});
    kit::AddShape(o, SpriteShape::RoundedRectangle, {1.95f, 0.72f}, kit::Shade(p.colour, 0.72f),
                  {kPanelLayer, 0})
        ->cornerRadius = 0.5f;
    kit::AddShape(kit::Object(s, o, std::string("TargetStar") + p.side, {-0.5f, 0, 0}), SpriteShape::Texture,
                  {0.56f, 0.56f}, Color::White(), {kTextLayer, 0})
        ->texture = "pictures/star";
    return kit::Label(s, o, std::string("TargetText") + p.side, "10", {0.28f, 0, 0}, 0.5f, Color::White(),
                      {kTextLayer, kTextOrder});
}

engine::TextLabel* Kockica(engine::Scene& s, const Half& p, engine::SpriteRenderer*& square) {
    GameObject* o = kit::Object(s, p.sideRoot, std::string("Kockica") + p.side, {-3.95f, kScoreRowY, 0});
    kit::Shadow(s, o, o->Name() + "Senka", kShadowOffset, {1.95f, 1.95f}, kit::Shade(p.colour, 0.7f),
                {kScoreSquareLayer, -1}, kShadowCornerRadius, SpriteShape::RoundedRectangle);
    square = kit::AddShape(o, SpriteShape::RoundedRectangle, {1.95f, 1.95f}, Color::White(),
                           {kScoreSquareLayer, 0});
    square->cornerRadius = 0.25f;
    return kit::Label(s, o, std::string("Score") + p.side, "0", {}, 1.25f, kit::Shade(p.colour, 0.8f),
                      {kScoreSquareLayer, kTextOrder});
}

engine::TextLabel* Panel(engine::Scene& s, const Half& p, engine::Animation*& animation) {
    GameObject* o = kit::Object(s, p.sideRoot, std::string("Math") + p.side, {kPanelX, kScoreRowY, 0});
    kit::Shadow(s, o, o->Name() + "Senka", kShadowOffset, {7.55f, 1.95f}, kit::Shade(p.colour, 0.7f),
                {kPanelLayer, -1}, kShadowCornerRadius, SpriteShape::RoundedRectangle);
    kit::AddShape(o, SpriteShape::RoundedRectangle, {7.55f, 1.95f}, Color::Hex(kCream), {kPanelLayer, 0})
        ->cornerRadius = 0.3f;
    animation = o->AddComponent<engine::Animation>();
    std::string bottom =
        std::string(p.side) == "Dole" ? DuelNames::kLeaveBottomClip : DuelNames::kLeaveTopClip;
    std::string arriveClip =
        std::string(p.side) == "Dole" ? DuelNames::kArriveBottomClip : DuelNames::kArriveTopClip;
    animation->AddClip(kit::SlideXClip(bottom, kPanelX, kPanelX - kOffScreen, 0.3f));
    animation->AddClip(kit::SlideXClip(arriveClip, kPanelX + kOffScreen, kPanelX, 0.3f));
    return kit::Label(s, o, std::string("Jednacina") + p.side, "?", {}, 1.1f, Color::Hex(kDark),
                      {kTextLayer, kTextOrder});
}

// Three answer buttons of one player with the keys that press them shown below
// (against the computer the child's buttons show both key sets, the computer's none).
void AnswerButtons(engine::Scene& s, const Half& p, GameObject* group, ManagerFruit* m,
                   engine::TextLabel** labels) {
    const bool computerSide = m->againstComputer && p.firstSlot == 4;
    const bool bothSets = m->againstComputer && p.firstSlot == 1;
    for (int i = 0; i < 3; ++i) {
        int slot = p.firstSlot + i;
        std::string objectName = std::string(DuelNames::kAnswerButtonPrefix) + std::to_string(slot);
        GameObject* d = kit::Object(s, group, objectName, {(i - 1) * kButtonSpacing, kButtonRowY, 0});
        kit::Shadow(s, d, d->Name() + "Senka", kShadowOffset, kAnswerButtonSize, kit::Shade(p.colour, 0.65f),
                    {kPanelLayer, -1}, kShadowCornerRadius, SpriteShape::RoundedRectangle);
        kit::AddShape(d, SpriteShape::RoundedRectangle, kAnswerButtonSize, Color::White(), {kPanelLayer, 0})
            ->cornerRadius = 0.28f;
        kit::AddCollider(d, kAnswerButtonSize);
        d->AddComponent<engine::Animation>()->AddClip(kit::PopClip(DuelNames::kSqueezeClip, 0.86f, 0.16f));
        labels[i] = kit::Label(s, d, "Rez" + std::to_string(slot) + "Tekst", "", {}, 1.3f, Color::Hex(kDark),
                               {kTextLayer, kTextOrder});
        m->answerButtons[static_cast<std::size_t>(slot - 1)] = d;

        if (computerSide)
            continue;
        GameObject* keyCap = kit::Object(s, group, "Taster" + std::to_string(slot),
                                         {(i - 1) * kButtonSpacing, kButtonRowY - 2.0f, 0});
        std::string keys = engine::KeyName(m->answerKeys[static_cast<std::size_t>(slot - 1)]);
        if (bothSets)
            keys += std::string(" / ") + engine::KeyName(m->otherKeys[static_cast<std::size_t>(i)]);
        kit::AddShape(keyCap, SpriteShape::RoundedRectangle, {bothSets ? 1.9f : 0.9f, 0.8f},
                      kit::Shade(p.colour, 0.72f), {kPanelLayer, 0})
            ->cornerRadius = 0.3f;
        kit::Label(s, keyCap, "Taster" + std::to_string(slot) + "Slovo", keys, {}, 0.5f, Color::White(),
                   {kTextLayer, kTextOrder});
    }
}

// One player's count-down number in a ring that pulses with each count.
engine::TextLabel* CountdownNumber(engine::Scene& s, GameObject* group, const Half& p, float angle,
                                   engine::Animation*& animation) {
    GameObject* sideRoot = kit::Object(s, group, std::string("Odbrojavanje") + p.side);
    sideRoot->GetTransform().SetLocalEulerAngles({0, 0, angle});
    // The ring pulses in scale, so its place (and its size on a landscape field) is its holder's.
    GameObject* place = kit::Object(s, sideRoot, std::string("CountdownPlace") + p.side, kCountdownAt);
    GameObject* o = kit::Object(s, place, std::string("BrojiAnimator") + p.side);
    kit::AddShape(o, SpriteShape::Circle, {3.6f, 3.6f}, Color::Hex(kYellow), {kCountdownLayer, 0});
    kit::AddShape(kit::Object(s, o, std::string("Prsten") + p.side), SpriteShape::Ring, {4.1f, 4.1f},
                  Color::White(), {kCountdownLayer, 1});
    GameObject* getReady = kit::Object(s, sideRoot, std::string("Spremi") + p.side, {0, -8.3f, 0});
    kit::AddShape(getReady, SpriteShape::RoundedRectangle, {6.8f, 1.1f}, Color::Hex(kDark, 0.85f),
                  {kCountdownLayer, 0})
        ->cornerRadius = 0.5f;
    kit::Label(s, getReady, std::string("SpremiTekst") + p.side, "Get ready!", {}, 0.66f, Color::White(),
               {kCountdownLayer + 1, kTextOrder})
        ->maxWidth = 6.4f;
    animation = o->AddComponent<engine::Animation>();
    engine::AnimationClip c;
    c.name = DuelNames::kOdbrojavanje;
    c.length = 0.95f;
    c.wrapMode = engine::WrapMode::Loop;
    std::vector<engine::Keyframe> k = {{0, 1.3f}, {0.3f, 1.0f}, {0.95f, 1.0f}};
    c.Curve(engine::AnimProperty::ScaleX, k).Curve(engine::AnimProperty::ScaleY, k);
    animation->AddClip(c);
    return kit::Label(s, o, std::string("TekstBroj") + p.side, "3", {}, 2.3f, Color::Hex(kDark),
                      {kCountdownLayer + 1, kTextOrder});
}

// The winner's banner, hidden until the win, and the burst of confetti behind it.
engine::Animation* WinBanner(engine::Scene& s, const Half& p, engine::ParticleSystem*& particles) {
    GameObject* o = kit::Object(s, p.sideRoot, std::string("Winer") + p.side, {0, -4.6f, -0.2f});
    o->GetTransform().SetLocalScale({0, 0, 1});
    kit::Shadow(s, o, o->Name() + "Senka", kShadowOffset, {9.4f, 3.2f}, Color(0, 0, 0, 0.25f),
                {kWinLayer, -1}, kShadowCornerRadius, SpriteShape::RoundedRectangle);
    kit::AddShape(o, SpriteShape::RoundedRectangle, {9.4f, 3.2f}, Color::Hex(kYellow), {kWinLayer, 0})
        ->cornerRadius = 0.35f;
    // Between the two stars; a long word wraps onto a second line.
    kit::Label(s, o, std::string("YouWinTekst") + p.side, "YOU WIN!", {}, 1.2f, Color::Hex(kDark),
               {kWinLayer + 1, kTextOrder})
        ->maxWidth = 5.9f;
    for (float x : {-3.75f, 3.75f})
        kit::AddShape(kit::Object(s, o, "Zvezda", {x, 0, 0}), SpriteShape::Texture, {1.5f, 1.5f},
                      Color::White(), {kWinLayer + 1, 0})
            ->texture = "pictures/star";
    auto* a = o->AddComponent<engine::Animation>();
    engine::AnimationClip c = kit::PopClip(DuelNames::kYouWin, 0.0f, 0.55f);
    c.wrapMode = engine::WrapMode::ClampForever;
    c.Curve(engine::AnimProperty::RotZ, {{0, -10}, {0.33f, 4}, {0.55f, 0}});
    a->AddClip(c);
    o->SetActive(false);

    particles = kit::Object(s, p.sideRoot, std::string("Win") + p.side, {0, -4.6f, -0.3f})
                    ->AddComponent<engine::ParticleSystem>();
    particles->minSpeed = 4;
    particles->maxSpeed = 11;
    particles->minLifetime = 1.2f;
    particles->maxLifetime = 2.6f;
    particles->spawnRadius = 1.0f;
    return a;
}

engine::TextLabel* LabelOf(engine::Scene& s, const std::string& objectName) {
    GameObject* o = s.FindAny(objectName);
    return o ? o->GetComponent<engine::TextLabel>() : nullptr;
}

// The texts in the stored language: the duel's loader for the count-down and
// the dialogs' buttons and title, the entry list for the rest.
void MakeTexts(engine::Scene& s, DuelDialogs& d) {
    GameObject* o = kit::Object(s, nullptr, "Tekstovi");
    auto* loader = o->AddComponent<localization::XMLGlavna2>();
    loader->normalFont = localization::kFontUniversal;
    loader->specialFont = localization::kFontWideLatin;
    loader->Tekstovi = {
        LabelOf(s, "SpremiTekstDole"), LabelOf(s, "SpremiTekstGore"), d.pauseMenuLabels[0],
        d.pauseMenuLabels[1],          d.pauseRestartLabels[0],       d.pauseRestartLabels[1],
        d.pauseContinueLabels[0],      d.pauseContinueLabels[1],      d.gameOverMenuLabels[0],
        d.gameOverMenuLabels[1],       d.gameOverTitleLabels[0],      d.gameOverTitleLabels[1]};
    o->AddComponent<DuelTexts>()->loader = loader;
    auto* others = o->AddComponent<localization::LocalizeMainScene>();
    others->localizationTexts = d.otherTexts;
    for (const char* objectName : {"YouWinTekstDole", "YouWinTekstGore"})
        others->localizationTexts.push_back({s.FindAny(objectName), kWinBannerEntry});
}

// Where the top player's keys would be: who plays there, turned to be read by the child.
GameObject* ComputerCaption(engine::Scene& s, const Half& p) {
    GameObject* o = kit::Object(s, p.sideRoot, "ComputerCaption", {0, kButtonRowY - 2.0f, 0});
    o->GetTransform().SetLocalEulerAngles({0, 0, 180});
    kit::AddShape(o, SpriteShape::RoundedRectangle, {4.6f, 0.8f}, kit::Shade(p.colour, 0.72f),
                  {kPanelLayer, 0})
        ->cornerRadius = 0.5f;
    auto* caption = kit::Label(s, o, "ComputerCaptionText", "Computer", {}, 0.5f, Color::White(),
                               {kTextLayer, kTextOrder});
    caption->maxWidth = 4.3f;
    return caption->GetGameObject();
}

GameObject* PauseButton(engine::Scene& s) {
    GameObject* o = kit::Object(s, nullptr, DuelNames::kPauseButtonSprite, {0, 0, -0.1f});
    kit::AddShape(o, SpriteShape::Circle, {1.55f, 1.55f}, Color::Hex(kYellow), {kPanelLayer, 0});
    kit::AddShape(kit::Object(s, o, "PauzaPrsten"), SpriteShape::Ring, {1.75f, 1.75f}, Color::White(),
                  {kPanelLayer, 1});
    for (float x : {-0.2f, 0.2f})
        kit::AddShape(kit::Object(s, o, "PauzaCrta", {x, 0, 0}), SpriteShape::RoundedRectangle, {0.22f, 0.7f},
                      Color::Hex(kDark), {kTextLayer, 0})
            ->cornerRadius = 0.5f;
    kit::AddCollider(o, {1.8f, 1.8f});
    o->AddComponent<engine::Animation>()->AddClip(kit::PopClip(DuelNames::kSqueezeClip, 0.86f, 0.16f));
    return o;
}

}  // namespace

void BuildGamePlayScene(engine::Scene& s) {
    // The play field stays whole on every window: narrower ones zoom out.
    engine::Camera* mainCamera = kit::OpenBoard(s, {9.6f, Color::Hex(kDark)}).camera;
    auto* seatTurner = mainCamera->GetGameObject()->AddComponent<DuelSeats>();

    GameObject* controllerObject = kit::Object(s, nullptr, "ManagerFruit");
    auto* m = controllerObject->AddComponent<ManagerFruit>();
    auto* request = controllerObject->AddComponent<AdRequest>();
    m->adRequest = request;
    m->gameSettings = &shared::SharedGameSettings();
    m->Telefon = true;
    m->nesto = kDivisionSign;
    const shared::DuelOptions options = shared::DuelOptions::Load();
    m->pointsToWin = options.pointsToWin;
    m->againstComputer = options.againstComputer;

    Half bottom{MakeHalf(s, "PolovinaDole", 0), kBlue, 1, "Dole"};
    Half top{MakeHalf(s, "PolovinaGore", 180), kOrange, 4, "Gore"};
    for (const Half* p : {&bottom, &top})
        Pozadina(s, *p);
    seatTurner->middle = kit::Object(s, nullptr, "Sredina", {0, 0, 0.5f});
    kit::AddShape(seatTurner->middle, SpriteShape::Rectangle, {60, 1.1f}, Color::Hex(kDark),
                  {kDecorLayer, 0});

    m->ScoreDole = Kockica(s, bottom, m->kockica1);
    m->ScoreGore = Kockica(s, top, m->kockica2);
    m->targetLabels = {Target(s, bottom), Target(s, top)};
    m->jednacina = Panel(s, bottom, m->MathDole);
    m->jednacina2 = Panel(s, top, m->MathGore);

    GameObject* dugmici = kit::Object(s, nullptr, "DugmiciSveMath");
    GameObject* bottomButtons = kit::Object(s, dugmici, "DugmiciDole");
    GameObject* topButtons = kit::Object(s, dugmici, "DugmiciGore");
    topButtons->GetTransform().SetLocalEulerAngles({0, 0, 180});
    engine::TextLabel* labels[6] = {};
    AnswerButtons(s, bottom, bottomButtons, m, labels);
    AnswerButtons(s, top, topButtons, m, labels + 3);
    m->rez1tekst = labels[0];
    m->rez2tekst = labels[1];
    m->rez3tekst = labels[2];
    m->rez4tekst = labels[3];
    m->rez5tekst = labels[4];
    m->rez6tekst = labels[5];
    m->DugmiciSveMath = dugmici;
    dugmici->SetActive(false);

    m->WinerDole = WinBanner(s, bottom, m->WinDole);
    m->WinerGore = WinBanner(s, top, m->WinGore);

    GameObject* countdown = kit::Object(s, nullptr, "OdbrojavanjeCelo", {0, 0, -0.5f});
    kit::AddShape(countdown, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.45f),
                  {kCountdownLayer - 1, 0});
    m->TekstBrojDole = CountdownNumber(s, countdown, bottom, 0, m->BrojiAnimator);
    m->TekstBrojGore = CountdownNumber(s, countdown, top, 180, m->BrojiAnimator2);
    m->OdbrojavanjeCelo = countdown;

    GameObject* pauza = PauseButton(s);
    m->pauseButton = pauza;
    DuelDialogs dijalozi = MakeDuelDialogs(s, pauza, request, m->againstComputer);
    if (m->againstComputer) {
        auto* computer = controllerObject->AddComponent<ComputerOpponent>();
        computer->duel = m;
        computer->pace = &SharedComputerPace();
        dijalozi.otherTexts.push_back({ComputerCaption(s, top), kComputerEntry});
    }
    m->pauseDialog = dijalozi.pauza;
    m->finishDialog = dijalozi.gameOver;
    m->gameOverDialog = dijalozi.gameOverDialog;
    MakeTexts(s, dijalozi);

    seatTurner->seats = {{bottom.sideRoot, 0}, {top.sideRoot, 180}, {bottomButtons, 0}, {topButtons, 180}};
    for (const char* side : {"Dole", "Gore"}) {
        GameObject* number = s.FindAny(std::string("Odbrojavanje") + side);
        seatTurner->seats.push_back({number, std::string(side) == "Gore" ? 180.0f : 0.0f});
        seatTurner->moved.push_back({s.FindAny(std::string("CountdownPlace") + side), kCountdownAt,
                                     kLandscapeCountdownAt, kLandscapeCountdownScale, kCountdownScale});
    }
    for (const auto& par : dijalozi.sides) {
        seatTurner->seats.push_back({par[0], 0});
        seatTurner->seats.push_back({par[1], 180});
    }
    seatTurner->Apply();

    GameObject* sounds = kit::Object(s, nullptr, "Zvukovi");
    m->WinerZvuk = kit::Sound(s, sounds, "WinerZvuk", shared::Sounds::kWin);
    m->PogodioZvuk = kit::Sound(s, sounds, "PogodioZvuk", shared::Sounds::kCorrect);
    m->PromashioZvuk = kit::Sound(s, sounds, "PromashioZvuk", shared::Sounds::kWrong);
    m->DugmeSound = kit::Sound(s, sounds, "DugmeSound", shared::Sounds::kClick);
    m->odbrojavanjeSound = kit::Sound(s, sounds, "odbrojavanjeSound", shared::Sounds::kCountdown);
}

}  // namespace duel
