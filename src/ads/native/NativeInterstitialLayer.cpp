// Layout, input and drawing of the native interstitial. Portrait screens
// stack the parts in one column; landscape ones put the big image on the
// left and the texts and buttons on the right. The card is only as tall as
// its content and centred.
#include "ads/native/NativeInterstitialLayer.h"

#include <algorithm>

#include "ads/native/NativeInterstitialController.h"
#include "localization/LocalizationManager.h"
#include "localization/ServiceTexts.h"

namespace ads {
namespace {
using engine::Color;
using engine::InputEventType;
using engine::Vector2;
using sdk::PixelRect;
using sdk::overlay::Held;
using sdk::overlay::kBackdrop;
using sdk::overlay::kBadge;
using sdk::overlay::kCard;
using sdk::overlay::kInk;
using sdk::overlay::kMuted;
using Ctl = NativeInterstitialController;

// Frame feeds input to the controller and Draw paints what the controller holds, and both get
// their geometry from Lay, so what can be pressed matches what is seen as long as the two are
// given the same screen size. Frame stores that size, names the part under each press or release
// through HitTest, and then ticks the controller. Draw asks the controller which parts are held
// and darkens or shrinks them. While the controller is not shown, input passes through untouched
// and nothing is painted. Coordinates start at the bottom left, so y grows upwards.
const Color kImageBack = Color::Hex(0xeef1f5);
const Color kCta = Color::Hex(0x1e8e3e);
const Color kCloseBack = Color::Hex(0xf1f3f4);

// Indices into the label pool, one per text. A draw item points at its pooled label, so two texts
// sharing a slot in one frame would both show whatever was written last.
enum Slot : std::size_t {
    kBadgeText,
    kXText,
    kCloseText,
    kAdChoicesText,
    kTitleText,
    kDescriptionText,
    kCtaText
};
}  // namespace

// Places the parts from the card's top edge downwards, with `y` as the top of the next free row.
// The result depends only on the screen size and the controller's box size, whose two sides must
// be non-zero because the scale divides by them.
NativeInterstitialLayer::Layout NativeInterstitialLayer::Lay(int screenWidth, int screenHeight) const {
    Layout l;
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    // A 1080 x 1920 window gives 1 and a 720 x 1280 one gives about 0.67. The floor keeps the unit
    // positive for a window with no size.
    const float u = std::max(0.1f, std::min(W, H) / 1080.0f);
    l.unit = u;
    const float margin = 36 * u, pad = 40 * u, gap = 32 * u;
    const float bar = 84 * u, logo = 170 * u, description = 200 * u, install = 140 * u, close = 110 * u;
    const float boxW = owner.sirinaBigImage2, boxH = owner.visinaBigImage2;
    // A window must be more than about a tenth wider than tall to count as landscape, so square
    // ones still stack.
    const bool landscape = W > H * 1.1f;

    // At 1080 x 1920 the card is 1080 - 72 = 1008 wide and `inner` is 928. At 1920 x 1080 it is
    // 1848, still under the 2000 cap for wide windows.
    float cardW = std::min(W - 2 * margin, landscape ? 2000 * u : 1080 * u - 2 * margin);
    float inner = cardW - 2 * pad;
    float cardH, x0 = (W - cardW) * 0.5f + pad;
    if (!landscape) {
        // Six rows, counting the image, have five gaps between them. At unit 1 the rows without
        // the image take 704 + 160 = 864, which leaves a 1920 high window 1920 - 72 - 80 - 864 =
        // 904 for the image box.
        float fixed = bar + logo + description + install + close + 5 * gap;
        float maxBox = std::max(0.0f, H - 2 * margin - 2 * pad - fixed);
        // The scale has to be known before the card's height, which includes the scaled box. The
        // smaller ratio keeps the box's proportions and fits both directions.
        l.boxScale = std::min(inner / boxW, maxBox / boxH);
        cardH = fixed + boxH * l.boxScale + 2 * pad;
    } else {
        cardH = H - 2 * margin;
    }
    l.card = {(W - cardW) * 0.5f, (H - cardH) * 0.5f, cardW, cardH};
    float top = l.card.y + cardH - pad;

    l.badge = {x0, top - 56 * u, 100 * u, 56 * u};
    l.x = {x0 + inner - bar, top - bar, bar, bar};
    l.adChoices = {l.x.x - 20 * u - 56 * u, top - 56 * u, 56 * u, 56 * u};
    float y = top - bar - gap;

    float colX = x0, colW = inner;
    // The image may take up to 58 % of the inner width, but the text column starts after the width
    // it really got, so a tall, narrow image leaves more room for the texts.
    if (landscape) {
        float leftW = inner * 0.58f;
        float availH = cardH - 2 * pad - bar - gap;
        l.boxScale = std::min(leftW / boxW, availH / boxH);
        float bh = boxH * l.boxScale, bw = boxW * l.boxScale;
        l.big = {x0, l.card.y + pad + (availH - bh) * 0.5f, bw, bh};
        colX = x0 + bw + 2 * gap;
        colW = inner - bw - 2 * gap;
    }
    l.logo = {colX, y - logo, logo, logo};
    l.title = {colX + logo + gap, y - logo, colW - logo - gap, logo};
    y -= logo + gap;
    // In one column the image sits between the logo row and the description, so `y` must move past
    // it before the description is placed.
    if (!landscape) {
        float bh = boxH * l.boxScale, bw = boxW * l.boxScale;
        l.big = {x0 + (inner - bw) * 0.5f, y - bh, bw, bh};
        y -= bh + gap;
    }
    l.description = {colX, y - description, colW, description};
    y -= description + gap;
    l.install = {colX, y - install, colW, install};
    y -= install + gap;
    l.close = {colX + colW * 0.5f - close * 0.5f, y - close, close, close};
    return l;
}

// The order matters: HitTest walks this list backwards, so a later part wins where two overlap.
// The names are the controller's own constants, the same ones Draw passes to PressedFlag.
std::vector<NativeInterstitialLayer::Part> NativeInterstitialLayer::Parts(int screenWidth,
                                                                          int screenHeight) const {
    Layout l = Lay(screenWidth, screenHeight);
    return {{Ctl::kBigImage, l.big},      {Ctl::kLogo, l.logo},
            {Ctl::kTitle, l.title},       {Ctl::kDescription, l.description},
            {Ctl::kInstall, l.install},   {Ctl::kAdChoices, l.adChoices},
            {Ctl::kCloseButton, l.close}, {Ctl::kXButton, l.x}};
}

// Uses the size last given to Frame, or 1080 x 1920 before the first call. An unknown name gives
// (-1, -1), a point off the screen.
Vector2 NativeInterstitialLayer::PointOf(const std::string& name) const {
    for (const auto& part : Parts(width, height))
        if (part.name == name)
            return part.rect.Centre();
    return {-1, -1};
}

// Returns an empty name when the point is on no part, such as the backdrop or the card's bare
// ground.
std::string NativeInterstitialLayer::HitTest(float x, float y) const {
    auto parts = Parts(width, height);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->rect.Contains(x, y))
            return it->name;
    return {};
}

bool NativeInterstitialLayer::CoversGame() const {
    return owner.Shown();
}

void NativeInterstitialLayer::Frame(std::vector<engine::InputEvent>& events, double realDelta,
                                    int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    if (!owner.Shown()) {
        // Emptying the badge makes Draw fetch it again at the next appearance, so a language
        // change in between is picked up.
        badge.clear();
        return;
    }
    // A release carries the part under the pointer at that moment, which can differ from the part
    // that was pressed. Events are passed on in the order they arrived.
    for (const auto& e : events) {
        if (e.type == InputEventType::PointerDown || e.type == InputEventType::FingerDown)
            owner.Press(HitTest(e.x, e.y));
        else if (e.type == InputEventType::PointerUp || e.type == InputEventType::FingerUp)
            owner.Release(HitTest(e.x, e.y));
    }
    // Drops the misses and the other event types too, so whoever reads this list next finds no
    // input while the dialog is up.
    events.clear();
    owner.Tick(realDelta);
}

void NativeInterstitialLayer::Draw(engine::RenderList& list) const {
    if (!owner.Shown())
        return;
    if (badge.empty())
        badge = localization::LocalizationManager::ServiceText(localization::service::kAdBadge);
    sdk::OverlayPainter p(list, labels);
    Layout l = Lay(list.screenWidth, list.screenHeight);
    const float u = l.unit;
    auto held = [this](const char* name) { return owner.PressedFlag(name); };

    p.Rect({0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)},
           Color(kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.95f));
    p.Rect(l.card, kCard, 36 * u);
    // The text is made readable before it is measured, because shaping can change its characters.
    // With two ASCII letters at unit 1 the need is 2 x 0.6 x 34 + 2 x 18 = 76.8, so the box keeps
    // its width of 100; a longer word widens it to the right.
    const std::string& badgeText = labels.Readable(kBadgeText, badge);
    sdk::PixelRect badgeBox = l.badge;
    badgeBox.w = sdk::overlay::FitWidth(badgeText, 34 * u, badgeBox.w, 18 * u);
    p.Rect(badgeBox, kBadge, 12 * u);
    p.Text(kBadgeText, badgeText, badgeBox.Centre(), 34 * u, kInk, true);
    p.Circle(l.adChoices.Centre(), l.adChoices.w * 0.5f, Held(Color::Hex(0x4285f4), held(Ctl::kAdChoices)));
    p.Text(kAdChoicesText, "i", l.adChoices.Centre(), 36 * u, Color::White(), true);
    p.Circle(l.x.Centre(), l.x.w * 0.5f, Held(kCloseBack, held(Ctl::kXButton)));
    p.Text(kXText, "X", l.x.Centre(), 44 * u, kInk, true);

    // The big image in its box, letterboxed on a light ground.
    const auto& big = owner.slikaBigNative2;
    p.Rect(l.big, kImageBack, 16 * u);
    if (!big.sprite.empty()) {
        Vector2 c = l.big.Centre();
        // The picture uses the same scale as its box, so it keeps its size relative to the box.
        // Picture takes no colour, so a held image shrinks about its centre instead of darkening.
        float w = big.sizeDelta.x * l.boxScale, h = big.sizeDelta.y * l.boxScale;
        float k = held(Ctl::kBigImage) ? 0.97f : 1.0f;
        p.Picture({c.x - w * k * 0.5f, c.y - h * k * 0.5f, w * k, h * k}, big.sprite);
    }
    const auto& logo = owner.slikaNative2;
    if (!logo.sprite.empty()) {
        float k = held(Ctl::kLogo) ? 0.94f : 1.0f;
        Vector2 c = l.logo.Centre();
        p.Picture({c.x - l.logo.w * k * 0.5f, c.y - l.logo.h * k * 0.5f, l.logo.w * k, l.logo.h * k},
                  logo.sprite);
    }
    p.Text(kTitleText, owner.titleTXTd2.text, l.title.Centre(), 54 * u, Held(kInk, held(Ctl::kTitle)), true,
           l.title.w);
    p.Text(kDescriptionText, owner.descriptionTXTd2.text, l.description.Centre(), 40 * u,
           Held(kMuted, held(Ctl::kDescription)), false, l.description.w);
    p.Rect(l.install, Held(kCta, held(Ctl::kInstall)), l.install.h * 0.5f);
    p.Text(kCtaText, owner.callToActionTXTd2.text, l.install.Centre(), 52 * u, Color::White(), true,
           l.install.w - 40 * u);
    p.Circle(l.close.Centre(), l.close.w * 0.5f, Held(kCloseBack, held(Ctl::kCloseButton)));
    p.Text(kCloseText, "X", l.close.Centre(), 50 * u, kInk, true);
}

}  // namespace ads
