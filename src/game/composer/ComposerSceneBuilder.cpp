// Lays out the creature composer: the creature in the middle from two sets of
// part slots, an arrow panel on each side (one row per part), the sound and
// more-apps buttons at the top, shuffle and finish at the bottom (on a
// landscape screen: the creature grown to the height, those buttons in a
// column at each side), and the share menu. Every part picture shares one frame, so the slots of a set all
// stand at the creature's centre at the same size.
#include "game/composer/ComposerSceneBuilder.h"

#include "common/AnchorToSafeArea.h"
#include "common/SceneKit.h"
#include "engine/time/Animation.h"
#include "game/composer/ComposerNames.h"
#include "game/composer/GlavnaSkripta.h"
#include "game/composer/ScreenShot.h"
#include "game/shared/Sounds.h"

namespace composer {

namespace {

using kit::Color;
using kit::GameObject;
using kit::Scene;
using kit::SpriteShape;
using kit::Vector2;
using kit::Vector3;

// The part frame is 512 x 640 pixels; on screen 10 x 12.5 units.
const Vector2 kFrame{10.0f, 12.5f};
constexpr float kSlide = 12.0f;
constexpr float kSlideTime = 0.35f;
constexpr float kArrowX = 6.05f;
constexpr float kArrowSize = 1.75f;

enum Layer {
    kBack = 0,
    kCape = 10,
    kLegs = 11,
    kArms = 12,
    kBody = 13,
    kHead = 14,
    kUi = 20,
    kMenu = 30,
    kNote = 40
};

/// A slide with a fade: the outgoing part leaves the frame, the incoming one arrives from the far side.
engine::AnimationClip Slide(const char* name, float from, float to, float alphaFrom, float alphaTo,
                            const std::string& childPath) {
    engine::AnimationClip clip = kit::SlideXClip(name, from, to, kSlideTime);
    clip.Curve(engine::AnimProperty::ColorA, {{0, alphaFrom}, {kSlideTime, alphaTo}});
    if (!childPath.empty())
        clip.Curve(engine::AnimProperty::ColorA, {{0, alphaFrom}, {kSlideTime, alphaTo}}, childPath);
    return clip;
}

/// One slot of a part set, with the four slide clips; hidden ones wait faded out beside the frame.
GameObject* Slot(Scene& s, GameObject* parent, const std::string& name, const std::string& picture, int layer,
                 bool shown, const std::string& childPath = "") {
    auto* sprite = kit::Picture(s, parent, name, picture, {shown ? 0.0f : kSlide, 0, 0}, kFrame, {layer, 0});
    sprite->sharedMaterial = kit::NewMaterial(name);
    sprite->sharedMaterial->mainTexture = picture;
    sprite->color.a = shown ? 1.0f : 0.0f;
    GameObject* o = sprite->GetGameObject();
    auto* anim = kit::AddAnimation(o, Slide(kGoLeftClip, 0, -kSlide, 1, 0, childPath));
    anim->AddClip(Slide(kGoRightClip, 0, kSlide, 1, 0, childPath));
    anim->AddClip(Slide(kComeLeftClip, kSlide, 0, 0, 1, childPath));
    anim->AddClip(Slide(kComeRightClip, -kSlide, 0, 0, 1, childPath));
    return o;
}

/// A set of part slots; `shownArms` and `shownRest` say which kinds it shows at the start.
std::array<GameObject*, 7> PartSet(Scene& s, GameObject* parent, const std::string& side, bool shownArms,
                                   bool shownRest) {
    std::array<GameObject*, 7> set{};
    GameObject* root = kit::Object(s, parent, "Delovi" + side);
    // Start pictures: arms 9 as the controller counts them; the others from the middle of their series.
    set[2] = Slot(s, root, side + "Plast", "PLAST/8", kCape, shownRest);
    set[1] = Slot(s, root, side + "Noge", "NOGE/9", kLegs, shownRest);
    std::string secondArm = side + "Ruka2";
    set[0] = Slot(s, root, side + "Ruka", "RUKA/9", kArms, shownArms, secondArm);
    auto* mirror = kit::Picture(s, set[0], secondArm, "RUKA/9", {}, kFrame, {kArms, 0});
    mirror->flipX = true;
    mirror->sharedMaterial = kit::NewMaterial(secondArm);
    mirror->sharedMaterial->mainTexture = "RUKA/9";
    mirror->color.a = shownArms ? 1.0f : 0.0f;
    set[6] = mirror->GetGameObject();
    set[4] = Slot(s, root, side + "Torzo", "TORZO/8", kBody, shownRest);
    set[5] = Slot(s, root, side + "Glava", "GLAVA/10", kHead, shownRest);
    return set;
}

/// A round icon button picked by name; its material fades while held.
GameObject* IconButton(Scene& s, GameObject* parent, const std::string& name, Vector3 at, float size,
                       unsigned face, const std::string& icon, float iconScale = 0.62f, bool flip = false) {
    auto* sprite =
        kit::Shape(s, parent, name, at, SpriteShape::Circle, {size, size}, Color::White(), {kUi, 0});
    sprite->sharedMaterial = kit::NewMaterial(name);
    sprite->sharedMaterial->color = Color::Hex(face);
    kit::Shadow(s, sprite->GetGameObject(), name + "Senka", {0, -0.12f, 0.01f}, {size, size},
                kit::Shade(face, 0.7f), {kUi, -1}, 0, SpriteShape::Circle);
    auto* picture = kit::Picture(s, sprite->GetGameObject(), name + "Ikona", icon, {0, 0, -0.01f},
                                 {size * iconScale, size * iconScale}, {kUi, 2});
    picture->flipX = flip;
    GameObject* o = sprite->GetGameObject();
    kit::AddCollider(o, {size, size});
    return o;
}

/// One row per part kind: its left and right buttons, at the height of that part on the creature.
struct Row {
    const char* left;
    const char* right;
    float y;
    unsigned color;
};
constexpr Row kRows[] = {
    {"Dugme1", "Dugme11", 3.5f, 0xef5350},   // head
    {"Dugme3", "Dugme31", 1.6f, 0xffa726},   // arms
    {"Dugme5", "Dugme51", -0.3f, 0xab47bc},  // cape
    {"Dugme2", "Dugme21", -2.2f, 0x42a5f5},  // pelvis
    {"Dugme4", "Dugme41", -4.1f, 0x66bb6a},  // legs
};

/// How much of a landscape screen's width each side column of buttons takes.
constexpr float kSideStrip = 0.17f;

/// Where a bar's button stands on a landscape screen: in the left (0) or right (1)
/// column, at an anchor of it, `offset` from there.
struct LandscapeSpot {
    int side;
    Vector2 anchor, offset;
};

/// The landscape placement of one bar button of `size`, grown a little to use its column.
kit::AnchorToSafeArea::Landscape Beside(const LandscapeSpot& spot, float size) {
    kit::AnchorToSafeArea::Landscape l;
    l.region = spot.side == 0 ? kit::Area{{0, 0}, {kSideStrip, 1}} : kit::Area{{1 - kSideStrip, 0}, {1, 1}};
    l.anchor = spot.anchor;
    l.offset = spot.offset;
    l.maxScale = 1.3f;
    l.fitSize = {size + 1.0f, size + 1.0f};
    return l;
}

void ShareMenu(Scene& s, GlavnaSkripta& g) {
    GameObject* menu = kit::Object(s, nullptr, "InterfejsMeni", {0, 0, -2});
    kit::Anchor(menu, {0.5f, 0.5f}, {0, -0.4f}, {12.4f, 19.0f});
    kit::Shape(s, menu, "MeniZatamni", {0, 0, 0.2f}, SpriteShape::Rectangle,
               kit::CoverSize(kCameraSize) * 2.0f, Color::Hex(0x1d2b53, 0.45f), {kMenu, 0});
    kit::Shape(s, menu, "MeniKartica", {0, 0, 0.1f}, SpriteShape::RoundedRectangle, {11.4f, 16.6f},
               Color::Hex(0xfffdf5), {kMenu, 1}, 0.08f);
    struct Item {
        const char* name;
        int text;
        unsigned color;
    };
    // Texts: 0 share, 1 save, 2 wallpaper, 3 contact, 4 start over, 5 close.
    const Item items[] = {{kShare, 0, 0x3b5998},   {kSaveImage, 1, 0x26a69a}, {kWallpaper, 2, 0x7e57c2},
                          {kContact, 3, 0xfb8c00}, {kStartOver, 4, 0xef5350}, {kClose, 5, 0x78909c}};
    const auto& english = GlavnaSkripta::TextsFor(0);
    for (int i = 0; i < 6; ++i) {
        kit::ButtonLook look;
        look.face = Color::Hex(items[i].color);
        look.faceSorting = {kMenu, 3};
        look.cornerRadius = 0.35f;
        look.fontSize = 0.72f;
        look.textSorting = {kMenu, 5};
        look.captionName = std::string(items[i].name) + "Tekst";
        look.captionMargin = 0.6f;
        look.shadow = kit::Shade(items[i].color, 0.65f);
        look.shadowSorting = {kMenu, 2};
        look.shadowOffset = {0, -0.14f, 0.01f};
        look.collider = true;
        auto parts = kit::TextButton(s, menu, items[i].name, {0, 6.5f - float(i) * 2.6f, 0}, {9.6f, 2.1f},
                                     english[static_cast<std::size_t>(items[i].text)], look);
        g.Tekstovi[static_cast<std::size_t>(items[i].text)] = parts.caption;
    }
    menu->SetActive(false);
    g.InterfejsMeni = menu;
}

/// The short note after "Save image": a dark rounded strip low on the screen, over the menu.
void SaveMessage(Scene& s, GlavnaSkripta& g) {
    GameObject* note = kit::Object(s, nullptr, kSaveMessage, {0, 0, -3});
    kit::Anchor(note, {0.5f, 0}, {0, 1.6f}, {12.0f, 2.8f});
    kit::Shape(s, note, "SaveMessagePanel", {0, 0, 0.1f}, SpriteShape::RoundedRectangle, {11.6f, 2.5f},
               Color::Hex(0x1d2b53, 0.92f), {kNote, 0}, 0.35f);
    auto* text = kit::Label(s, note, kSaveMessageText, "", {0, 0, 0}, 0.66f, Color::White(), {kNote, 1});
    text->maxWidth = 10.8f;
    note->SetActive(false);
    g.SaveMessage = note;
    g.SaveMessageText = text;
}

}  // namespace

void BuildComposerScene(Scene& s, bool* sound) {
    auto* cam = kit::MainCamera(s, kCameraSize, Color::Hex(0x8fd3f4));
    (void)cam;
    kit::Picture(s, nullptr, "Pozadina", "pictures/background_meadow", {0, 0, 5},
                 kit::CoverSize(kWallpaperCameraSize), {kBack, 0});

    auto* g = kit::Object(s, nullptr, "GlavnaSkripta")->AddComponent<GlavnaSkripta>();
    g->sound = sound;
    g->dugme = kit::Sound(s, g->GetGameObject(), "DugmeZvuk", shared::Sounds::kClick);
    g->Shuffle = kit::Sound(s, g->GetGameObject(), "ShuffleZvuk", shared::Sounds::kCorrect);
    kit::Object(s, nullptr, "ScreenShot")->AddComponent<ScreenShot>();

    // The creature and its arrows scale together to fit narrow screens.
    GameObject* middleGroup = kit::Object(s, nullptr, "Kompozicija");
    kit::Anchor(middleGroup, {0.5f, 0.5f}, {0, 0.2f}, {13.9f, 13.2f}, 0,
                {{{kSideStrip, 0}, {1 - kSideStrip, 1}}, {0.5f, 0.5f}, {0, 0.2f}, 1.7f});
    GameObject* creature = kit::Object(s, middleGroup, "Kreatura");
    kit::Shape(s, creature, "KreaturaSenka", {0, -6.0f, 1}, SpriteShape::Circle, {7.5f, 1.4f},
               Color::Hex(0x1d2b53, 0.18f), {kBack, 5});
    g->DeloviLevo = PartSet(s, creature, "Levo", false, true);
    g->DeloviDesno = PartSet(s, creature, "Desno", true, false);
    GameObject* makeMe = kit::Object(s, creature, kMakeMe, {0, 0, 0});
    kit::AddCollider(makeMe, {7.0f, 11.5f});
    g->MakeMe = makeMe;

    GameObject* leftPanel = kit::Object(s, middleGroup, "InterfejsLevo");
    GameObject* rightPanel = kit::Object(s, middleGroup, "InterfejsDesno");
    for (const Row& r : kRows) {
        IconButton(s, leftPanel, r.left, {-kArrowX, r.y, 0}, kArrowSize, r.color, "pictures/composer/arrow",
                   0.62f, true);
        IconButton(s, rightPanel, r.right, {kArrowX, r.y, 0}, kArrowSize, r.color, "pictures/composer/arrow");
    }
    g->InterfejsLevo = leftPanel;
    g->InterfejsDesno = rightPanel;

    // The bars' buttons stand each in a group of its own: a row at the top and one at the
    // bottom of a portrait screen, a column at each side of the creature on a landscape one.
    GameObject* gore = kit::Object(s, nullptr, "GornjaTraka");
    auto inTopBar = [&](const char* name, float x, LandscapeSpot spot) {
        GameObject* group = kit::Object(s, gore, std::string(name) + "Spot");
        kit::Anchor(group, {0.5f, 1}, {x, -1.9f}, {13.6f, 2.8f}, 0, Beside(spot, 2.4f));
        return group;
    };
    GameObject* soundSpot = inTopBar(kSoundButton, -5.2f, {0, {0.5f, 0.5f}, {0, 0}});
    g->dugmici[0] = IconButton(s, soundSpot, kSoundButton, {}, 2.4f, 0x29b6f6, "pictures/sound_on", 0.9f);
    g->dugmici[1] = IconButton(s, soundSpot, kSoundOffButton, {}, 2.4f, 0x90a4ae, "pictures/sound_off", 0.9f);
    IconButton(s, inTopBar(kMoreAppsButton, 5.2f, {0, {0.5f, 0}, {0, 1.9f}}), kMoreAppsButton, {}, 2.4f,
               0xffca28, "pictures/star", 0.7f);
    // A touch player's Escape: it closes the share menu, or leaves.
    GameObject* back = IconButton(s, inTopBar("BackButton", 0, {0, {0.5f, 1}, {0, -1.9f}}), "BackButton", {},
                                  2.4f, 0x5c6bc0, "pictures/back", 0.9f);
    kit::AddButton(
        back, {2.4f, 2.4f}, [g] { g->Back(); }, kit::PressLook::Tint)
        ->round = true;

    GameObject* bottomBar = kit::Object(s, nullptr, "DonjaTraka");
    auto inBottomBar = [&](const char* name, float x, LandscapeSpot spot) {
        GameObject* group = kit::Object(s, bottomBar, std::string(name) + "Spot");
        kit::Anchor(group, {0.5f, 0}, {x, 2.6f}, {13.6f, 3.8f}, 0, Beside(spot, 3.4f));
        return group;
    };
    IconButton(s, inBottomBar(kShuffleButton, -3.2f, {1, {0.5f, 0.7f}, {0, 0}}), kShuffleButton, {}, 3.4f,
               0xffa726, "pictures/composer/dice", 0.6f);
    IconButton(s, inBottomBar(kFinishButton, 3.2f, {1, {0.5f, 0.3f}, {0, 0}}), kFinishButton, {}, 3.4f,
               0x66bb6a, "pictures/check", 0.75f);

    ShareMenu(s, *g);
    SaveMessage(s, *g);
}

}  // namespace composer
