/*
 * Assembles buttons, cards, the logo and overlays from scene-kit shapes, so that scene builders
 * only pass places, colours and label numbers. A button grows in steps: a coloured face with
 * shadow and collider, then a caption, then the press clip. Captions are created empty and
 * recorded in the caller's Parts by index; the text comes from whoever receives that list, so it
 * has to be handed over after the pieces are built. The help panel and the overlays start
 * inactive, and their objects are stored in the PrviSkripta passed in so that it can show and hide
 * them.
 */
#include "game/menu/LegacyMenuParts.h"

#include <algorithm>

#include <cmath>

#include "common/AnchorToSafeArea.h"
#include "engine/time/Animation.h"
#include "game/menu/LegacyMenuNames.h"

namespace menu::legacyparts {

namespace n = legacy;
using kit::Color;
using kit::GameObject;
using kit::Scene;
using kit::SpriteShape;
using kit::Vector2;
using kit::Vector3;

namespace {

const Color kInk = Color::Hex(0x263238);
constexpr int kOverlayLayer = 6;

// The sprite stays white and the colour sits in a material made anew for this face, so changing
// one button's material leaves the others alone. The shadow is a child of the face, 0.13 lower and
// in a darker shade of the same colour, and so moves and scales with it.
engine::SpriteRenderer* Face(Scene& s, GameObject* parent, const std::string& name, Vector3 at, Vector2 size,
                             unsigned face, int layer, SpriteShape shape = SpriteShape::RoundedRectangle) {
    auto* sprite = kit::Shape(s, parent, name, at, shape, size, Color::White(), {layer, 1}, 0.3f);
    sprite->sharedMaterial = kit::NewMaterial(name);
    sprite->sharedMaterial->color = Color::Hex(face);
    kit::Shadow(s, sprite->GetGameObject(), name + "Senka", {0, -0.13f, 0.01f}, size, kit::Shade(face, 0.68f),
                {layer, 0}, 0.3f, shape);
    kit::AddCollider(sprite->GetGameObject(), size);
    return sprite;
}

// Adds the caption as a child of the face, empty until its text is loaded. It wraps 0.5 short of
// the button's width, so a button 8.2 wide gives its text 7.7.
GameObject* Labelled(Scene& s, engine::SpriteRenderer* face, Vector2 size, float fontSize, Parts& p,
                     int label, int layer) {
    GameObject* o = face->GetGameObject();
    p.Add(label,
          kit::Label(s, o, o->Name() + "Tekst", "", {0, 0.03f, -0.01f}, fontSize, Color::White(), {layer, 2}),
          size.x - 0.5f);
    return o;
}

/// A word button at `layer` with the press clip.
GameObject* LayerButton(Scene& s, GameObject* parent, const std::string& name, Vector3 at, Vector2 size,
                        unsigned face, float fontSize, Parts& p, int label, int layer) {
    GameObject* o =
        Labelled(s, Face(s, parent, name, at, size, face, layer), size, fontSize, p, label, layer);
    kit::AddAnimation(o, PressClip());
    return o;
}

/// A dimmed backdrop, a card and a title: the frame of every overlay.
GameObject* OverlayFrame(Scene& s, const std::string& name, Parts& p, int title, float height) {
    GameObject* o = kit::Object(s, nullptr, name, {0, 0, -3});
    kit::Anchor(o, {0.5f, 0.5f}, {0, 0}, {10.4f, height + 0.6f});
    auto* dim = kit::Shape(s, o, n::kDimmer, {0, 0, 0.5f}, SpriteShape::Rectangle,
                           kit::CoverSize(9.6f) * 3.0f, Color::Hex(0x102027, 0.55f), {kOverlayLayer, 0});
    // The backdrop has a collider as large as itself, so that taps beside the card land on it and
    // not on the page behind.
    kit::AddCollider(dim->GetGameObject(), kit::CoverSize(9.6f) * 3.0f, 0.1f);
    Card(s, o, name + "Kartica", {0, 0, 0.2f}, {9.8f, height}, kOverlayLayer);
    // A negative `title` means no heading, as for the help panel; 0 is a valid label index. The
    // heading sits 1.1 below the card's top edge: at height 9 that is y = 3.4.
    if (title >= 0)
        p.Add(title,
              kit::Label(s, o, name + "Naslov", "", {0, height * 0.5f - 1.1f, 0}, 0.95f, Color::Hex(0xe65100),
                         {kOverlayLayer, 3}),
              9.0f);
    // Hidden from the start; callers still add their lines and buttons to the inactive frame.
    o->SetActive(false);
    return o;
}

void Line(Scene& s, GameObject* o, const std::string& name, float y, Parts& p, int label) {
    auto* l = kit::Label(s, o, name, "", {0, y, 0}, 0.55f, kInk, {kOverlayLayer, 3}, false);
    p.Add(label, l, 8.6f);
}

}  // namespace

// `label` must not be null and `index` must lie within the list, 0 to 36, as neither is checked.
// Registering a second label at the same index replaces the first, which then no longer gets its
// text through this list.
void Parts::Add(int index, engine::TextLabel* label, float maxWidth) {
    label->maxWidth = maxWidth;
    labels[static_cast<std::size_t>(index)] = label;
}

// X and Y share the same keys, so the button keeps its proportions. The clip ends at 0.9 and has
// no key leading back to 1: restoring the size is up to whoever plays it.
engine::AnimationClip PressClip() {
    engine::AnimationClip clip;
    clip.name = n::kPressedClip;
    clip.length = 0.12f;
    std::vector<engine::Keyframe> keys = {{0, 1}, {0.12f, 0.9f}};
    clip.Curve(engine::AnimProperty::ScaleX, keys).Curve(engine::AnimProperty::ScaleY, keys);
    return clip;
}

// Sits on layer 2, above a page card on layer 1. Builders fetch the button's Animation to add an
// entrance clip, so the press clip's component has to exist on the returned object.
GameObject* WordButton(Scene& s, GameObject* parent, const std::string& name, Vector3 at, Vector2 size,
                       unsigned face, float fontSize, Parts& p, int label) {
    return LayerButton(s, parent, name, at, size, face, fontSize, p, label, 2);
}

// Has no Animation component, unlike a word button; its look can change through the material that
// belongs to this face alone.
GameObject* FadeButton(Scene& s, GameObject* parent, const std::string& name, Vector3 at, Vector2 size,
                       unsigned face, float fontSize, Parts& p, int label) {
    return Labelled(s, Face(s, parent, name, at, size, face, 2), size, fontSize, p, label, 2);
}

// Placed at the parent's origin, so the parent decides the position and two such buttons can share
// one spot with one of them hidden. The icon spans x -1.6 to -0.5 and the caption is centred at
// 0.45, to its right.
GameObject* IconWordButton(Scene& s, GameObject* parent, const std::string& name, unsigned face,
                           const std::string& icon, Parts& p, int label) {
    Vector2 size{3.3f, 1.5f};
    auto* sprite = Face(s, parent, name, {0, 0, 0}, size, face, 2);
    GameObject* o = sprite->GetGameObject();
    kit::Picture(s, o, name + "Ikona", icon, {-1.05f, 0, -0.01f}, {1.1f, 1.1f}, {2, 2});
    p.Add(label, kit::Label(s, o, name + "Tekst", "", {0.45f, 0.03f, -0.01f}, 0.5f, Color::White(), {2, 2}),
          2.1f);
    kit::AddAnimation(o, PressClip());
    return o;
}

engine::SpriteRenderer* DifficultyButton(Scene& s, GameObject* parent, const std::string& name, Vector3 at,
                                         std::shared_ptr<engine::Material> unselected, Parts& p, int label) {
    Vector2 size{4.4f, 1.7f};
    auto* sprite =
        kit::Shape(s, parent, name, at, SpriteShape::RoundedRectangle, size, Color::White(), {2, 1}, 0.3f);
    // The material is shared, not copied: several buttons may hold the same one. To mark a single
    // button, give it another material; recolouring this one would change them all.
    sprite->sharedMaterial = std::move(unselected);
    kit::Shadow(s, sprite->GetGameObject(), name + "Senka", {0, -0.12f, 0.01f}, size,
                Color::Hex(0x607d8b, 0.6f), {2, 0}, 0.3f);
    kit::AddCollider(sprite->GetGameObject(), size);
    kit::AddButton(sprite->GetGameObject(), size);
    p.Add(label,
          kit::Label(s, sprite->GetGameObject(), name + "Tekst", "", {0, 0.03f, -0.01f}, 0.62f,
                     Color::White(), {2, 2}),
          size.x - 0.4f);
    return sprite;
}

// Returns the check mark, not the box, because the mark is what gets switched on and off. The box
// itself is the mark's parent and carries the collider and the button.
GameObject* CheckBox(Scene& s, GameObject* parent, const std::string& name, const std::string& checkName,
                     const std::string& sign, Vector3 at) {
    Vector2 size{2.0f, 2.6f};
    auto* box = kit::Shape(s, parent, name, at, SpriteShape::RoundedRectangle, size, Color::Hex(0xe3f2fd),
                           {2, 1}, 0.25f);
    GameObject* o = box->GetGameObject();
    kit::Shadow(s, o, name + "Senka", {0, -0.12f, 0.01f}, size, Color::Hex(0x90a4ae), {2, 0}, 0.25f);
    kit::AddCollider(o, size);
    kit::AddButton(o, size);
    kit::Label(s, o, name + "Znak", sign, {0, 0.55f, -0.01f}, 1.1f, Color::Hex(0x1565c0), {2, 2});
    kit::Shape(s, o, name + "Kvadrat", {0, -0.6f, -0.01f}, SpriteShape::RoundedRectangle, {1.1f, 1.1f},
               Color::White(), {2, 2}, 0.2f);
    auto* check = kit::Picture(s, o, checkName, "pictures/check", {0, -0.6f, -0.02f}, {1.2f, 1.2f}, {2, 3});
    check->GetGameObject()->SetActive(false);
    return check->GetGameObject();
}

// The shadow is a sibling named after the card plus "Senka", not its child. Code that resizes or
// moves a card must therefore treat both, finding them by these names.
void Card(Scene& s, GameObject* parent, const std::string& name, Vector3 at, Vector2 size, int layer) {
    kit::Shape(s, parent, name + "Senka", {at.x, at.y - 0.18f, at.z + 0.05f}, SpriteShape::RoundedRectangle,
               size, Color::Hex(0x0d47a1, 0.25f), {layer, 1}, 0.06f);
    kit::Shape(s, parent, name, at, SpriteShape::RoundedRectangle, size, Color::Hex(0xfffdf7), {layer, 2},
               0.06f);
}

// The anchor is on the holder and the clips are on the logo below it, so the scaling of the clips
// does not disturb the placement. Callers reach the holder as the logo's parent to give it a
// landscape place.
LogoParts Logo(Scene& s, Parts&, Vector2 offsetFromCentre, const std::string& logoPicture) {
    LogoParts parts;
    GameObject* holder = kit::Object(s, nullptr, "LogoMesto");
    kit::Anchor(holder, {0.5f, 0.5f}, offsetFromCentre, {6.0f, 6.0f});
    auto* logo = kit::Picture(s, holder, "Logo", logoPicture, {0, 0, 0}, {4.2f, 4.2f}, {1, 2});
    // The trail circles the logo and goes with it when the second page hides the logo.
    GameObject* trail = kit::Object(s, logo->GetGameObject(), "LogoTrail");
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is a quarter of pi, so the eight stars stand 45 degrees apart on a circle of
        // radius 2.55; star 2 is at 90 degrees, straight above the centre.
        float a = float(i) * 0.785398f;
        auto* star = kit::Picture(s, trail, "LogoZvezda" + std::to_string(i), "pictures/sparkle",
                                  {2.55f * std::cos(a), 2.55f * std::sin(a), 0.1f}, {0.6f, 0.6f}, {1, 0});
        star->color = Color::Hex(i % 2 ? 0xfff59d : 0xffffff);
    }
    engine::AnimationClip spin;
    spin.name = n::kLogoTrail;
    spin.length = 8;
    spin.wrapMode = engine::WrapMode::Loop;
    // A full turn in 8 seconds, 45 degrees a second. It ends at the angle it began with, so the
    // loop shows no jump.
    spin.Curve(engine::AnimProperty::RotZ, {{0, 0}, {8, -360}});
    kit::AddAnimation(trail, spin);
    parts.trail = trail;

    // Wider than the 4.2 logo, so the glow shows as a rim around it, drawn behind the logo and in
    // front of the stars.
    kit::Shape(s, logo->GetGameObject(), "LogoSjaj", {0, 0, 0.05f}, SpriteShape::Circle, {5.0f, 5.0f},
               Color::Hex(0xffffff, 0.35f), {1, 1});
    auto* anim = kit::AddAnimation(logo->GetGameObject(), kit::PopClip("LogoDodji", 0, 0.45f));
    anim->AddClip(kit::PulseClip(n::kLogoMainAnimation, 1.0f, 1.05f, 0.9f));
    parts.logo = logo->GetGameObject();
    return parts;
}

void HelpButton(Scene& s, GameObject* page, Parts& p, PrviSkripta& m, const std::vector<HelpLine>& lines,
                float buttonY) {
    // The card grows with the rows its lines take, so a short help is not lost in an empty card.
    constexpr float kRow = 0.75f, kGap = 0.5f, kMargin = 1.6f;
    // Each line takes 0.75 per row plus a gap of 0.5. Rows of 2, 2, 2 and 1 give 7.25, and with
    // both margins a card 10.45 high; rows of 4 and 1 give 4.75 and 7.95. With no lines the
    // minimum of 6 applies.
    float textHeight = 0;
    for (const HelpLine& line : lines)
        textHeight += float(line.rows) * kRow + kGap;
    const float height = std::max(6.0f, textHeight + 2.0f * kMargin);
    GameObject* panel = OverlayFrame(s, "facebook", p, -1, height);
    // `y` is the top edge of the next line, while Line takes its centre, hence the half height
    // below. For a text height of 7.25 the first two-row line starts at 3.625 and is centred at
    // 2.875; the next starts at 1.625.
    float y = textHeight * 0.5f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float lineHeight = float(lines[i].rows) * kRow;
        Line(s, panel, "PomocRed" + std::to_string(i), y - lineHeight * 0.5f, p, lines[i].label);
        y -= lineHeight + kGap;
    }
    auto* cross = Face(s, panel, n::kCloseCross, {4.3f, height * 0.5f - 0.6f, -0.1f}, {1.4f, 1.4f}, 0xef5350,
                       kOverlayLayer, SpriteShape::Circle);
    kit::Picture(s, cross->GetGameObject(), "IksIkona", "pictures/cross", {0, 0, -0.01f}, {1.0f, 1.0f},
                 {kOverlayLayer, 3});
    // No callback is given here, so this function wires the opening of the panel but not its
    // closing.
    kit::AddButton(cross->GetGameObject(), {1.4f, 1.4f});
    m.facebook = panel;

    auto* help = Face(s, page, "PomocDugme", {0, buttonY, 0}, {1.5f, 1.5f}, 0xffb300, 2, SpriteShape::Circle);
    kit::Label(s, help->GetGameObject(), "PomocZnak", "?", {0, 0.04f, -0.01f}, 0.95f, Color::White(), {2, 2});
    // The callback keeps a plain pointer to the panel, so the panel must exist as long as this
    // button can be tapped.
    kit::AddButton(help->GetGameObject(), {1.5f, 1.5f}, [panel] { panel->SetActive(true); });
}

void Overlays(Scene& s, Parts& p, PrviSkripta& m) {
    // Places an overlay's two answers side by side. At 4.2 wide and centred at -2.3 and 2.3 they
    // leave 0.4 between them and reach 4.4 to each side, inside the card's 4.9.
    auto buttons = [&](GameObject* o, const char* ok, int okLabel, const char* x, int xLabel, float y) {
        LayerButton(s, o, ok, {-2.3f, y, -0.1f}, {4.2f, 1.7f}, 0x43a047, 0.7f, p, okLabel, kOverlayLayer);
        LayerButton(s, o, x, {2.3f, y, -0.1f}, {4.2f, 1.7f}, 0x78909c, 0.7f, p, xLabel, kOverlayLayer);
    };
    GameObject* net = OverlayFrame(s, "NoInternet", p, 22, 9.0f);
    Line(s, net, "NoInternetRed1", 1.6f, p, 24);
    Line(s, net, "NoInternetRed2", 0.2f, p, 23);
    buttons(net, n::kInternetOkButton, 32, n::kInternetCloseButton, 21, -2.9f);
    // The disc reaches down to -1.85 and the answer buttons begin at -2.05, so moving either one,
    // or enlarging it, soon makes them touch.
    auto* wifi = Face(s, net, n::kInternetWifiButton, {0, -1.2f, -0.1f}, {1.3f, 1.3f}, 0x29b6f6,
                      kOverlayLayer, SpriteShape::Circle);
    kit::Picture(s, wifi->GetGameObject(), "InWifiIkona", "pictures/legacy/wifi", {0, 0, -0.01f},
                 {1.0f, 1.0f}, {kOverlayLayer, 3});
    kit::AddAnimation(wifi->GetGameObject(), PressClip());
    m.NoInternet = net;

    GameObject* watch = OverlayFrame(s, "WatchEkran", p, 26, 7.4f);
    Line(s, watch, "WatchRed", 0.6f, p, 27);
    buttons(watch, n::kWatchButton, 33, n::kWatchCloseButton, 25, -2.0f);
    m.WatchEkran = watch;

    GameObject* offers = OverlayFrame(s, "OffersEkran", p, 29, 8.4f);
    Line(s, offers, "OffersRed1", 1.2f, p, 30);
    Line(s, offers, "OffersRed2", -0.2f, p, 31);
    buttons(offers, n::kOfferOkButton, 34, n::kOfferCloseButton, 28, -2.5f);
    m.OffersEkran = offers;
}

}  // namespace menu::legacyparts
