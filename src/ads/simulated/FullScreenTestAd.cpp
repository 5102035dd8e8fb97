// Layout, input and drawing of the full-screen test ad. Everything is placed
// from the window's edges in the test ads' unit.
#include "ads/simulated/FullScreenTestAd.h"

#include <algorithm>
#include <cmath>

#include "ads/simulated/TestAdParts.h"
#include "localization/ServiceTexts.h"

namespace ads::sdk {
namespace {
using engine::Color;
using engine::Vector2;
using overlay::Held;
using overlay::kBackdrop;
using overlay::kBadge;
using overlay::kBlue;
using overlay::kCard;
using overlay::kInk;
using overlay::kMuted;
using testad::Fill;
using testad::kFaint;
using testad::Text;

namespace service = localization::service;

// Runs one full-screen test ad from Open to Close: Open copies the spec and the texts, Advance
// counts down to the reward, Input turns taps and Escape into Close, and Draw paints the current
// state. All of them hang on one optional record; while it is empty there is no ad and each does
// nothing. CanClose is the single gate for closing, used by the hit test, the drawing and Close
// itself. Lay computes the same rectangles for input and drawing, so the button is hit where it is
// seen, provided both get the same screen size.
std::string KindText(const std::string& kind) {
    if (kind == "Interstitial")
        return Text(service::kInterstitial);
    if (kind == "Rewarded")
        return Text(service::kRewarded);
    if (kind == "App open")
        return Text(service::kAppOpen);
    return kind;
}

Color NetworkColour(const std::string& network) {
    return network == "Yandex" ? Color::Hex(0xfc3f1d) : kBlue;
}

// Label slots: each text keeps its own label so the text cache stays warm.
enum Slot : std::size_t {
    kBadgeText,
    kCloseText,
    kNetworkText,
    kKindText,
    kNoteText,
    kRewardText,
    kUnitText
};
}  // namespace

void FullScreenTestAd::Open(TestAdSpec spec, std::function<void()> onReward, std::function<void()> onClosed) {
    // An ad still open is replaced here without its onClosed being called.
    ad = Shown_{std::move(spec), std::move(onReward), std::move(onClosed)};
    ad->badge = Text(service::kTestAd);
    ad->kind = KindText(ad->spec.kind);
    ad->note = Text(service::kTestAdNote);
    ad->rewardIn = Text(service::kRewardIn);
    ad->rewardEarned = Text(service::kRewardEarned);
    ad->unit = Fill(Text(service::kAdUnit), ad->spec.adUnitId);
    // A press begun on an earlier ad must not count as one on the new ad's close button.
    pressed = kNone;
}

bool FullScreenTestAd::CanClose() const {
    // An ad without a count-down can be closed at once; a rewarded one only after its reward was
    // given.
    return ad && (ad->spec.rewardSeconds <= 0 || ad->rewarded);
}

int FullScreenTestAd::CountdownShown() const {
    if (!ad || ad->rewarded)
        return 0;
    // Rounding up keeps the last second visible: 4.2 seconds left show as 5, and 0 appears only
    // when the time is up. Ads without a count-down come out as 0 too.
    return static_cast<int>(std::ceil(std::max(0.0, ad->spec.rewardSeconds - ad->elapsed)));
}

std::optional<Vector2> FullScreenTestAd::CloseButtonPoint(int screenWidth, int screenHeight) const {
    if (!CanClose())
        return std::nullopt;
    return Lay(screenWidth, screenHeight).close.Centre();
}

// Places everything with y growing upwards, so H minus the margin is near the top edge. With a
// unit of 1 on a 1080 x 1920 screen the card is min(984, 900) = 900 wide and min(1520, 820) = 820
// high, with its corner at (90, 550).
FullScreenTestAd::Layout FullScreenTestAd::Lay(int screenWidth, int screenHeight) {
    Layout l;
    float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    float u = testad::Unit(screenWidth, screenHeight);
    l.unit = u;
    float margin = 32 * u;
    l.badge = {margin, H - margin - 72 * u, 240 * u, 72 * u};
    float r = 56 * u;
    l.close = {W - margin - 2 * r, H - margin - 2 * r, 2 * r, 2 * r};
    float cw = std::min(W - 2 * 48 * u, 900 * u);
    float ch = std::min(H - 2 * 200 * u, 820 * u);
    l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
    return l;
}

int FullScreenTestAd::HitTest(float x, float y, int screenWidth, int screenHeight) const {
    Layout l = Lay(screenWidth, screenHeight);
    // The close button answers a little outside its circle, as a finger is wide.
    PixelRect close{l.close.x - 16 * l.unit, l.close.y - 16 * l.unit, l.close.w + 32 * l.unit,
                    l.close.h + 32 * l.unit};
    // While closing is held back the button counts as no target at all, so a tap on the count-down
    // does nothing.
    return CanClose() && close.Contains(x, y) ? kClose : kNone;
}

void FullScreenTestAd::Close() {
    if (!CanClose())
        return;
    // The callback is moved out before the record is destroyed and called last, so it finds no ad
    // shown and may open the next one.
    auto closed = std::move(ad->onClosed);
    ad.reset();
    if (closed)
        closed();
}

void FullScreenTestAd::Advance(double realDelta) {
    if (!ad || ad->rewarded || ad->spec.rewardSeconds <= 0)
        return;
    ad->elapsed += realDelta;
    if (ad->elapsed >= ad->spec.rewardSeconds) {
        // Set before the callback runs, so CanClose is already true inside it; the check at the
        // top then keeps the reward from being given twice.
        ad->rewarded = true;
        if (ad->onReward)
            ad->onReward();
    }
}

void FullScreenTestAd::Input(const std::vector<engine::InputEvent>& events, int screenWidth,
                             int screenHeight) {
    if (!ad)
        return;
    // The last function reports whether an ad is still open, since a tap or key within the batch
    // can close it.
    overlay::Taps(
        events, pressed, kNone, [&](float x, float y) { return HitTest(x, y, screenWidth, screenHeight); },
        [this](int) { Close(); },
        [this](engine::KeyCode key) {
            if (key == engine::KeyCode::Escape)
                Close();
        },
        [this] { return ad.has_value(); });
}

void FullScreenTestAd::Draw(engine::RenderList& list, int screenWidth, int screenHeight) const {
    if (!ad)
        return;
    OverlayPainter p(list, labels);
    Layout l = Lay(screenWidth, screenHeight);
    float u = l.unit;
    float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    // Nearly opaque: the game under it is only a shadow, as under a real interstitial.
    p.Rect({0, 0, W, H}, Color(kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.95f));
    const std::string& badgeText = labels.Readable(kBadgeText, ad->badge);
    PixelRect badge = l.badge;
    badge.w = overlay::FitWidth(badgeText, 40 * u, badge.w, 24 * u);
    p.Rect(badge, kBadge, 12 * u);
    p.Text(kBadgeText, badgeText, badge.Centre(), 40 * u, kInk, true);

    Vector2 c = l.close.Centre();
    bool closable = CanClose();
    p.Circle(c, l.close.w * 0.5f,
             Held(closable ? Color::Hex(0xf1f3f4) : Color::Hex(0x3c4043), pressed == kClose));
    p.Text(kCloseText, closable ? "X" : std::to_string(CountdownShown()), c, 52 * u,
           closable ? kInk : Color::White(), true);

    const PixelRect& k = l.card;
    // The card in the network's colour shows as a band along its top edge.
    p.Rect(k, NetworkColour(ad->spec.network), 40 * u);
    // Same corner but 20 units less height, so the uncovered strip lies at the top.
    p.Rect({k.x, k.y, k.w, k.h - 20 * u}, kCard, 40 * u);
    float top = k.y + k.h;
    // Lines are placed by fractions of the card's height down from its top: on a card 820 high,
    // 0.22 puts the network's name about 180 below the edge.
    p.Text(kNetworkText, ad->spec.network, {k.x + k.w * 0.5f, top - k.h * 0.22f}, 120 * u,
           NetworkColour(ad->spec.network), true);
    p.Text(kKindText, labels.Readable(kKindText, ad->kind), {k.x + k.w * 0.5f, top - k.h * 0.40f}, 64 * u,
           kInk, true);
    p.Text(kNoteText, labels.Readable(kNoteText, ad->note), {k.x + k.w * 0.5f, top - k.h * 0.58f}, 40 * u,
           kMuted, false, k.w - 120 * u);
    if (ad->spec.rewardSeconds > 0) {
        // Once earned, the fixed text takes the place of the count-down in the same slot.
        std::string line =
            ad->rewarded ? ad->rewardEarned : Fill(ad->rewardIn, std::to_string(CountdownShown()));
        p.Text(kRewardText, labels.Readable(kRewardText, line), {k.x + k.w * 0.5f, top - k.h * 0.80f}, 52 * u,
               ad->rewarded ? Color::Hex(0x188038) : kInk, true);
    }
    // Halfway between the screen's bottom and the card, but never lower than 30 units, which
    // matters when a low screen leaves little room under the card.
    p.Text(kUnitText, labels.Readable(kUnitText, ad->unit), {W * 0.5f, std::max(k.y * 0.5f, 30 * u)}, 30 * u,
           kFaint, false, W - 64 * u);
}

}  // namespace ads::sdk
