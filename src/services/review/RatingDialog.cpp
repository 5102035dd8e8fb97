// Layout, input and drawing of the desktop rating dialog.
#include "services/review/RatingDialog.h"

#include <algorithm>

namespace services::review {
namespace {
using ads::sdk::PixelRect;
using ads::sdk::overlay::Held;
using ads::sdk::overlay::kBlue;
using ads::sdk::overlay::kCard;
using ads::sdk::overlay::kInk;
using engine::Color;
using engine::Vector2;

// Shows a modal star rating and reports one answer. Lay derives the rectangles from the last
// screen size, and hit testing, the tap points and drawing all use them, so what is seen and what
// is tapped agree. Frame turns input into target numbers for Activate, which lights stars or
// closes the dialog and answers. State sits in the optional open, whose emptiness means closed.
const Color kGold = Color::Hex(0xfbbc04);
const Color kUnlit = Color::Hex(0xdadce0);
const Color kDisabled = Color::Hex(0xe8eaed);

// kFirstStar stays last because Draw adds 0 to 4 to it, taking slots 3 to 7 for the stars.
enum Slot : std::size_t { kTitleText, kSubmitText, kNotNowText, kFirstStar };
}  // namespace

void RatingDialog::Open(RatingDialogTexts texts, std::function<void(int)> onAnswer) {
    open = Open_{std::move(texts), std::move(onAnswer)};
    // Forgets a press begun on an earlier dialog.
    pressed = kNone;
}

RatingDialog::Layout RatingDialog::Lay() const {
    Layout l;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    // At 1080 by 1920 the unit is 1: the card is 900 by 860 at (90, 530), "Not now" starts at y
    // 570, Submit at 722 and the stars at 920. Each star is 150 wide, as the 157.6 available
    // exceeds the cap, and the row starts at x 165.
    float u = std::min(W, H) / 1080.0f;
    l.unit = u;
    float cw = std::min(W - 2 * 48 * u, 900 * u);
    float ch = std::min(H - 2 * 48 * u, 860 * u);
    l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
    float pad = 56 * u;
    float bw = cw - 2 * pad, bh = 128 * u;
    l.notNow = {l.card.x + pad, l.card.y + 40 * u, bw, bh};
    l.submit = {l.card.x + pad, l.notNow.y + bh + 24 * u, bw, bh};
    float star = std::min(150.0f * u, (cw - 2 * pad) / 5.0f);
    float rowY = l.submit.y + bh + 70 * u;
    float rowX = l.card.x + (cw - 5 * star) * 0.5f;
    for (int i = 0; i < 5; ++i)
        l.stars[i] = {rowX + i * star, rowY, star, star};
    return l;
}

std::optional<Vector2> RatingDialog::StarPoint(int star) const {
    if (!open || star < 1 || star > 5)
        return std::nullopt;
    return Lay().stars[star - 1].Centre();
}
std::optional<Vector2> RatingDialog::SubmitPoint() const {
    return open ? std::optional(Lay().submit.Centre()) : std::nullopt;
}
std::optional<Vector2> RatingDialog::NotNowPoint() const {
    return open ? std::optional(Lay().notNow.Centre()) : std::nullopt;
}

// Gives the target number under a point: 1 to 5 for a star, kSubmit, kNotNow, or kNone elsewhere,
// the bare card included.
int RatingDialog::HitTest(float x, float y) const {
    Layout l = Lay();
    for (int i = 0; i < 5; ++i)
        if (l.stars[i].Contains(x, y))
            return i + 1;
    if (l.submit.Contains(x, y))
        return kSubmit;
    if (l.notNow.Contains(x, y))
        return kNotNow;
    return kNone;
}

void RatingDialog::Activate(int target) {
    if (!open)
        return;
    if (target >= 1 && target <= 5) {
        open->stars = target;
    } else if (target == kSubmit || target == kNotNow) {
        // Submit waits for a star, as the store's dialog does.
        if (target == kSubmit && open->stars == 0)
            return;
        // The stars and the callback are taken out before reset destroys them. The dialog is
        // already closed when the callback runs, so it may call Open again without its new dialog
        // being wiped.
        int given = target == kSubmit ? open->stars : 0;
        auto answer = std::move(open->onAnswer);
        open.reset();
        if (onClick)
            onClick();
        if (answer)
            answer(given);
        return;
    } else {
        return;
    }
    if (onClick)
        onClick();
}

void RatingDialog::Frame(std::vector<engine::InputEvent>& events, double, int screenWidth, int screenHeight) {
    // Stored even while closed, so a dialog opened later is laid out for the current screen.
    width = screenWidth;
    height = screenHeight;
    if (!open)
        return;
    // A tap can close the dialog part way through the list, so the last callback lets Taps ask
    // whether it is still open.
    ads::sdk::overlay::Taps(
        events, pressed, kNone, [this](float x, float y) { return HitTest(x, y); },
        [this](int target) { Activate(target); },
        [this](engine::KeyCode key) {
            if (key == engine::KeyCode::Escape)
                Activate(kNotNow);
        },
        [this] { return open.has_value(); });
    // Also reached when a tap has just closed the dialog, so that same tap does not pass on to the
    // game.
    events.clear();
}

void RatingDialog::Draw(engine::RenderList& list) const {
    if (!open)
        return;
    ads::sdk::OverlayPainter p(list, labels);
    Layout l = Lay();
    float u = l.unit;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    p.Rect({0, 0, W, H}, Color(0, 0, 0, 0.6f));
    const PixelRect& k = l.card;
    p.Rect(k, kCard, 40 * u);
    float top = k.y + k.h;
    float starsTop = l.stars[0].y + l.stars[0].h;
    p.Text(kTitleText, labels.Readable(kTitleText, open->texts.title),
           {k.x + k.w * 0.5f, (top + starsTop) * 0.5f}, 60 * u, kInk, true, k.w - 120 * u);
    for (int i = 0; i < 5; ++i) {
        const PixelRect& s = l.stars[i];
        // i counts from 0 and targets from 1: with three stars chosen, 0, 1 and 2 are lit, while a
        // press on the third star is target 3.
        bool lit = i < open->stars;
        p.Text(kFirstStar + i, "\u2605", s.Centre(), s.h * (pressed == i + 1 ? 0.8f : 0.92f),
               lit ? kGold : kUnlit);
    }
    // Mirrors Activate, which ignores Submit without a star: the button is grey and shows no
    // pressed shade.
    bool canSubmit = open->stars > 0;
    p.Rect(l.submit, Held(canSubmit ? kBlue : kDisabled, pressed == kSubmit && canSubmit), 24 * u);
    p.Text(kSubmitText, labels.Readable(kSubmitText, open->texts.submit), l.submit.Centre(), 48 * u,
           canSubmit ? Color::White() : Color::Hex(0x9aa0a6), true, l.submit.w - 40 * u);
    p.Rect(l.notNow, Held(kCard, pressed == kNotNow), 24 * u);
    p.Text(kNotNowText, labels.Readable(kNotNowText, open->texts.notNow), l.notNow.Centre(), 48 * u, kBlue,
           true, l.notNow.w - 40 * u);
}

}  // namespace services::review
