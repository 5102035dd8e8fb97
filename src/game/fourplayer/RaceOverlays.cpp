// What lies over the board at times: the pause panel ("Paused", continue, play again,
// menu, with the caption of play again for both halves), the winner's banner
// with its fireworks, and the end screen, on which each half has its own play
// again and menu buttons facing its players.
#include <algorithm>

#include "game/fourplayer/Fireworks.h"
#include "game/fourplayer/RaceLayout.h"
#include "game/fourplayer/RaceNames.h"
#include "localization/LocalizeMainScene.h"

namespace fourplayer::layout {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace {

// Both pause titles are paired with this one entry, so the two halves show the same word.
constexpr int kPausedEntry = 49;
constexpr unsigned kGreen = 0x43a047, kOrange = 0xf57c00, kBlue = 0x1e6fd6;

// Returns a dark rectangle parented to the given object, so it shows and hides with it. At 80 by
// 40 units it reaches well past the board's height of 25.4. The name is built from the parent's,
// which keeps the pause and end-screen ones distinct.
GameObject* Dimmer(Scene& s, GameObject* parentObject, float opacity, engine::SortKey layer) {
    return kit::Shape(s, parentObject, parentObject->Name() + "Zatamnjenje", {0, 0, 0.2f},
                      SpriteShape::Rectangle, {80, 40}, Color(0.08f, 0.07f, 0.15f, opacity), layer)
        ->GetGameObject();
}

// The icon is the button's child, so it moves and shrinks with it. Order 4 puts it just under
// captions, which use 5.
void AddIcon(Scene& s, GameObject* dugme, const std::string& picture, Vector3 where, float size) {
    kit::Picture(s, dugme, dugme->Name() + "Ikona", picture, where, {size, size},
                 {kPanelLayer.sortingLayer, 4});
}

// The label starts empty; callers keep the returned pointer and have the text filled in later. The
// last argument caps the text's width, also for captions that lie on no button.
engine::TextLabel* Caption(Scene& s, GameObject* parentObject, const std::string& objectName, Vector3 where,
                           float size, Color colour, float buttonWidth) {
    auto* l = kit::Label(s, parentObject, objectName, "", where, size, colour, {kPanelLayer.sortingLayer, 5});
    l->maxWidth = buttonWidth;
    return l;
}

/// A wide button with an icon at its left and a caption.
engine::TextLabel* WideButton(Scene& s, GameObject* parentObject, const std::string& objectName, float y,
                              float buttonWidth, unsigned colour, const std::string& picture,
                              ManagerFruit4Player& m) {
    GameObject* d = MakeButton(s, parentObject, objectName, {0, y, 0}, SpriteShape::RoundedRectangle,
                               {buttonWidth, 2.0f}, colour, m);
    AddIcon(s, d, picture, {-buttonWidth / 2 + 1.05f, 0, -0.05f}, 1.45f);
    // For a width of 7.6 the icon spans x from -3.475 to -2.025 and the caption at most from -1.9
    // to 3.3. The gap between them stays 0.125 at any width, because both offsets follow the
    // button's left edge.
    return Caption(s, d, objectName + "Tekst", {0.7f, 0.02f, -0.05f}, 0.72f, Color::White(),
                   buttonWidth - 2.4f);
}

}  // namespace

// Fills the controller's two pause objects and labels 6 and 7. Everything visible hangs under the
// single panel, which serves both halves.
void MakePauseOverlay(Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts) {
    // Gets only its half turn here; no child is attached to it.
    m.PauzaGore = kit::Object(s, nullptr, "PauzaGore");
    m.PauzaGore->GetTransform().SetLocalEulerAngles({0, 0, 180});
    GameObject* panel = kit::Object(s, nullptr, "PauzaDole", {0, 0, -5.0f});
    m.PauzaDole = panel;
    Dimmer(s, panel, 0.35f, kPanelLayer);
    const Vector2 card{10.6f, 7.6f};
    GameObject* pauseCard = kit::Object(s, panel, "PauzaKartica");
    // The area keeps 0.3 free at each side. With a halfWidth of 7.14 it is 13.68 wide, enough for
    // the 10.6 card; below a halfWidth of 5.6 the card at full size would be too wide.
    float fitScale = kit::FitScale(
        card, kit::Area{{-measures.halfWidth + 0.3f, -12.7f}, {measures.halfWidth - 0.3f, 12.7f}});
    // Equal x and y keep the round buttons round, and z stays 1 so the small depth offsets are
    // unchanged.
    pauseCard->GetTransform().SetLocalScale({fitScale, fitScale, 1});
    kit::Shadow(s, pauseCard, "PauzaKarticaSenka", {0, -0.2f, 0.1f}, card, Color(0, 0, 0, 0.25f),
                {kPanelLayer.sortingLayer, 1}, 0.12f);
    kit::Shape(s, pauseCard, "PauzaKarticaLik", {0, 0, 0.05f}, SpriteShape::RoundedRectangle, card,
               Color::Hex(0xfffdf7), {kPanelLayer.sortingLayer, 1}, 0.12f);
    struct Round {
        const char* objectName;
        float x;
        unsigned colour;
        const char* picture;
    };
    // The names must keep the fragments in RaceNames: "DugmeRestartPauza" is matched through
    // "DugmeRestart". Centres 3.3 apart with a diameter of 2.5 leave gaps of 0.8.
    const Round buttons[] = {{"DugmeContinue", -3.3f, kGreen, "pictures/play"},
                             {"DugmeRestartPauza", 0, kOrange, "pictures/restart"},
                             {"DugmeMenuPauza", 3.3f, kBlue, "pictures/home"}};
    for (const Round& o : buttons) {
        GameObject* d = MakeButton(s, pauseCard, o.objectName, {o.x, 0, 0}, SpriteShape::Circle, {2.5f, 2.5f},
                                   o.colour, m);
        AddIcon(s, d, o.picture, {0, 0, -0.05f}, 2.2f);
    }
    // The caption of play again right under its button, once for each half, and the
    // card's title at each half's edge, so the card reads as a pause and not as a new game.
    texts[6] = Caption(s, pauseCard, "RestartTekstDole", {0, -1.75f, 0}, 0.5f, Color::Hex(kDark), 3.2f);
    texts[7] = Caption(s, pauseCard, "RestartTekstGore", {0, 1.75f, 0}, 0.5f, Color::Hex(kDark), 3.2f);
    // Turns the caption about its own centre, so it stays above the button but reads correctly
    // from the top half.
    texts[7]->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 180});
    auto* titleBottom =
        Caption(s, pauseCard, "PauzaNaslovDole", {0, -2.95f, 0}, 0.8f, Color::Hex(kDark), 9.6f);
    auto* titleTop = Caption(s, pauseCard, "PauzaNaslovGore", {0, 2.95f, 0}, 0.8f, Color::Hex(kDark), 9.6f);
    titleTop->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 180});
    for (auto* title : {titleBottom, titleTop}) {
        title->text = "Paused";
        title->bold = true;
    }
    // Read when the scene starts, in the stored language, by an object that stays active.
    kit::Object(s, nullptr, "PauzaNaslovi")
        ->AddComponent<localization::LocalizeMainScene>()
        ->localizationTexts = {{titleBottom->GetGameObject(), kPausedEntry},
                               {titleTop->GetGameObject(), kPausedEntry}};
    // Hidden once its children are built. The title localizer is a root object, so this does not
    // switch it off.
    panel->SetActive(false);
}

// Builds one banner and one fireworks object per seat, then a single end screen for both halves.
// All of them start hidden, and the controller's fields are set to reach them.
void MakeWinOverlay(Scene& s, ManagerFruit4Player& m, const Measures& measures, Tekstovi& texts) {
    // Addresses of the controller's fields, in the order of kSeatLooks: Dole, DoleDesno, Gore,
    // GoreDesno. Both tables must keep that order, or a seat would get another seat's banner or
    // fireworks.
    engine::Animation** banners[] = {&m.WinerDole, &m.WinerDoleDesno, &m.WinerGore, &m.WinerGoreDesno};
    engine::GameObject** fireworksList[] = {&m.ParticleDoleFireworks, &m.ParticleDoleDesnoFireworks,
                                            &m.ParticleGoreFireworks, &m.ParticleGoreDesnoFireworks};
    for (std::size_t i = 0; i < kSeatLooks.size(); ++i) {
        const SeatLook& seatLook = kSeatLooks[i];
        std::string objectName = seatLook.suffix;
        // With a halfWidth of 7.14, a seat at sx -1 and sy -1 gets its banner at (-3.57, -6.6).
        Vector3 where{seatLook.sx * measures.Quarter(), seatLook.sy * 6.6f, -4.8f};
        GameObject* bannerObject = kit::Object(s, nullptr, "Winer" + objectName, where);
        bannerObject->GetTransform().SetLocalEulerAngles({0, 0, seatLook.sy > 0 ? 180.0f : 0.0f});
        // A seat's column is halfWidth wide, so the star stays at least 0.6 narrower: 7.14 gives
        // the cap of 6, while 5 gives 4.4. The glow and the number scale with it.
        float v = std::min(6.0f, measures.halfWidth - 0.6f);
        kit::Picture(s, bannerObject, "Sjaj" + objectName, "pictures/glow", {0, 0, 0.1f},
                     {v * 1.5f, v * 1.5f}, kBannerLayer)
            ->color = Color::Hex(seatLook.strongColour, 0.8f);
        kit::Picture(s, bannerObject, "Zvezda" + objectName, "pictures/star", {}, {v, v},
                     {kBannerLayer.sortingLayer, 1});
        kit::Label(s, bannerObject, "Deset" + objectName, "10", {0, -0.15f * v, -0.05f}, 0.28f * v,
                   Color::Hex(seatLook.strongColour), {kBannerLayer.sortingLayer, 2});
        *banners[i] = kit::AddAnimation(bannerObject, kit::PopClip(RaceNames::kYouWin, 0.2f, 0.6f));
        bannerObject->SetActive(false);

        // A separate root object at the banner's place, so the two can be switched independently.
        GameObject* fireworks = kit::Object(s, nullptr, "Particle" + objectName + "Fireworks", where);
        auto* sparks =
            kit::Object(s, fireworks, "Iskre" + objectName)->AddComponent<engine::ParticleSystem>();
        // Over the banner, under the end screen's buttons.
        sparks->sorting = {kPanelLayer.sortingLayer - 1, 0};
        sparks->minSpeed = 3;
        sparks->maxSpeed = 8;
        sparks->gravity = -4;
        // The seat's own colour comes first; the other three are the same for every seat.
        sparks->colors = {Color::Hex(seatLook.strongColour), Color::Hex(0xffd23f), Color::White(),
                          Color::Hex(0xff6b6b)};
        auto* v2 = fireworks->AddComponent<Fireworks>();
        v2->sparks = sparks;
        // At the default measures this is about 2.5 by 4. Taken around a centre 6.6 from the
        // middle line, 4 up or down stays inside the seat's half.
        v2->halfArea = {measures.Quarter() * 0.7f, 4};
        fireworks->SetActive(false);
        *fireworksList[i] = fireworks;
    }
    // One plain particle system per half, with no settings given here; unlike the fireworks, they
    // are not switched off.
    m.ParDole = kit::Object(s, nullptr, "ParDole", {0, -8.5f, -4.9f})->AddComponent<engine::ParticleSystem>();
    m.ParGore = kit::Object(s, nullptr, "ParGore", {0, 8.5f, -4.9f})->AddComponent<engine::ParticleSystem>();

    // Despite its name, this object carries the buttons of both halves.
    GameObject* endScreen = kit::Object(s, nullptr, "ZadnjiDole", {0, 0, -5.0f});
    m.ZadnjiDole = endScreen;
    // Under the scores, which stay bright: the final standing of every player.
    Dimmer(s, endScreen, 0.22f, {kMiddleLayer.sortingLayer - 1, 0});
    // 7.6 is the usual width; only below a halfWidth of 4.6 does the board narrow it, so 4 gives
    // 6.4.
    const float buttonWidth = std::min(2 * measures.halfWidth - 1.6f, 7.6f);
    for (int gore = 0; gore < 2; ++gore) {
        const char* side = gore ? "Gore" : "Dole";
        GameObject* half = kit::Object(s, endScreen, std::string("Kraj") + side);
        // Turning the whole half about the board's centre moves its buttons from y -5.2 and -8 to
        // 5.2 and 8, so both halves share one set of positions.
        half->GetTransform().SetLocalEulerAngles({0, 0, gore ? 180.0f : 0.0f});
        // Even label numbers belong to the bottom half and odd ones to the top, as with 6 and 7 on
        // the pause panel.
        texts[gore ? 9 : 8] = WideButton(s, half, std::string("DugmeRestart") + side, -5.2f, buttonWidth,
                                         kOrange, "pictures/restart", m);
        texts[gore ? 13 : 12] = WideButton(s, half, std::string("DugmeMenu") + side, -8.0f, buttonWidth,
                                           kBlue, "pictures/home", m);
    }
    endScreen->SetActive(false);
}

}  // namespace fourplayer::layout
