// Layout, input and drawing of the grown-up check.
#include "services/consent/GrownUpCheck.h"

#include <algorithm>

namespace consent {
namespace {
using ads::sdk::PixelRect;
using ads::sdk::overlay::Held;
using ads::sdk::overlay::kBlue;
using ads::sdk::overlay::kCard;
using ads::sdk::overlay::kInk;
using ads::sdk::overlay::kMuted;
using engine::Color;
using engine::KeyCode;

// kKey fills the digit keys and the answer boxes already typed in; kBox and kLine draw the empty
// boxes, and kLine is also the rim of the Back button.
const Color kKey = Color::Hex(0xe8f0fe);
const Color kBox = Color::Hex(0xf1f3f4);
const Color kLine = Color::Hex(0xdadce0);

// The card's design size; the unit shrinks so that it fits any screen. A landscape
// screen gets a wide card: the texts and boxes in a column on the left, the keypad on the right.
constexpr float kCardWidth = 900, kCardHeight = 1480;
constexpr float kWideCardWidth = 1700, kWideCardHeight = 920, kWideTextColumn = 760;
// In design units the keypad is 3 * 230 + 2 * 24 = 738 wide and 4 * 150 + 3 * 24 = 672 high; a
// change here has to fit both card sizes.
constexpr float kKeyWidth = 230, kKeyHeight = 150, kKeyGap = 24;

// Label slots, one per text drawn: the two boxes take 4 and 5, the ten digits 6 to 15. Draw adds
// an index to kFirstBox and kFirstDigit, so the ranges must not overlap.
enum Slot : std::size_t {
    kTitleText,
    kPromptText,
    kWordsText,
    kBackText,
    kFirstBox,
    kFirstDigit = kFirstBox + 2
};

// The digit a key event types, or -1.
int DigitOf(KeyCode key) {
    const int k = static_cast<int>(key);
    // Relies on the ten codes of each row being consecutive: Alpha0 + 7 gives 7, and so does
    // Keypad0 + 7.
    for (KeyCode zero : {KeyCode::Alpha0, KeyCode::Keypad0}) {
        const int z = static_cast<int>(zero);
        if (k >= z && k <= z + 9)
            return k - z;
    }
    return -1;
}
}  // namespace

// Replaces a card that is already up without calling its `done`, so callers check Shown first. The
// answer is kept as text because Activate compares it digit by digit.
void GrownUpCheck::Open(GrownUpCheckTexts texts, std::string words, int answer,
                        std::function<void(bool)> done) {
    open = Open_{std::move(texts), std::move(words), std::to_string(answer), "", std::move(done)};
    pressed = kNone;
}

GrownUpCheck::Layout GrownUpCheck::Lay() const {
    Layout l;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const bool wide = W > H;
    const float designW = wide ? kWideCardWidth : kCardWidth, designH = wide ? kWideCardHeight : kCardHeight;
    // The added 180 and 120 leave a margin around the card. On 1080 x 1920 the unit is min(1080 /
    // 1080, 1920 / 1600) = 1, which gives a 900 x 1480 card with its corner at (90, 220).
    const float u = std::min(W / (designW + 180), H / (designH + 120));
    l.unit = u;
    const float cw = designW * u, ch = designH * u;
    l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
    const float top = l.card.y + ch;
    const float gridWidth = (3 * kKeyWidth + 2 * kKeyGap) * u;
    // Portrait: one column down the card. Wide: the texts 130 units lower in their own
    // column, the keypad from the card's top in the right one.
    const float textTop = wide ? top - 40 * u : top;
    l.textX = wide ? l.card.x + (60 + kWideTextColumn * 0.5f) * u : l.card.x + cw * 0.5f;
    l.textWidth = wide ? (kWideTextColumn - 40) * u : cw - 100 * u;
    // On the wide card the keypad ends 60 units from the right edge and so starts at 1700 - 60 -
    // 738 = 902, clear of the text column, which ends at 60 + 760 = 820.
    const float gridX = wide ? l.card.x + cw - 60 * u - gridWidth : l.card.x + (cw - gridWidth) * 0.5f;
    const float gridTop = wide ? top - 40 * u : top - 610 * u;
    l.titleY = textTop - 90 * u;
    l.promptY = textTop - 190 * u;
    l.wordsY = textTop - 300 * u;
    const float box = 130 * u, boxGap = 30 * u;
    const float boxesX = wide ? l.textX - box - boxGap * 0.5f : l.card.x + (cw - 2 * box - boxGap) * 0.5f;
    for (int i = 0; i < 2; ++i)
        l.boxes[i] = {boxesX + i * (box + boxGap), textTop - 570 * u, box, 150 * u};
    // 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle, as on a phone.
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit 5 gives row 1, column 1; digit 9 gives row 2, column 2. Zero does not fit the
        // formula and is placed by hand.
        const int row = digit == 0 ? 3 : (digit - 1) / 3;
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        // y grows upwards and a rectangle starts at its lower edge, hence row + 1 key heights.
        // With unit 1 on 1080 x 1920, digit 5 stands at x = 171 + 254 = 425 and y = 1090 - 300 -
        // 24 = 766.
        l.keys[digit] = {gridX + column * (kKeyWidth + kKeyGap) * u,
                         gridTop - (row + 1) * kKeyHeight * u - row * kKeyGap * u, kKeyWidth * u,
                         kKeyHeight * u};
    }
    l.back = {gridX, l.card.y + 40 * u, gridWidth, 110 * u};
    return l;
}

std::optional<engine::Vector2> GrownUpCheck::KeyPoint(int digit) const {
    if (!open || digit < 0 || digit > 9)
        return std::nullopt;
    // Uses the screen size of the latest Frame, or the 1080 x 1920 defaults before the first one.
    return Lay().keys[digit].Centre();
}

std::optional<engine::Vector2> GrownUpCheck::BackPoint() const {
    return open ? std::optional(Lay().back.Centre()) : std::nullopt;
}

int GrownUpCheck::HitTest(float x, float y) const {
    const Layout l = Lay();
    for (int digit = 0; digit <= 9; ++digit)
        if (l.keys[digit].Contains(x, y))
            return digit;
    // The gaps between keys and the area outside the card give kNone, which Activate ignores, so a
    // tap there does not close the card.
    return l.back.Contains(x, y) ? kBack : kNone;
}

void GrownUpCheck::Close(bool passed) {
    // The callback is moved out and the card closed before it runs, so `done` sees Shown() as
    // false and may open another card. `open` must hold a value on entry.
    auto done = std::move(open->done);
    open.reset();
    pressed = kNone;
    if (done)
        done(passed);
}

void GrownUpCheck::Activate(int target) {
    if (!open || target == kNone)
        return;
    if (onClick)
        onClick();
    if (target == kBack)
        return Close(false);
    open->typed += static_cast<char>('0' + target);
    // Compares only as many digits as are typed. For the answer 47, a 4 matches and the card
    // waits; a 7 typed first fails at once, with no second digit asked for.
    if (open->answer.compare(0, open->typed.size(), open->typed) != 0) {
        if (onWrong)
            onWrong();
        return Close(false);
    }
    if (open->typed == open->answer)
        Close(true);
}

void GrownUpCheck::Frame(std::vector<engine::InputEvent>& events, double, int screenWidth, int screenHeight) {
    // Recorded even while closed, so a card opened later is laid out for the current screen.
    width = screenWidth;
    height = screenHeight;
    if (!open)
        return;
    ads::sdk::overlay::Taps(
        events, pressed, kNone, [this](float x, float y) { return HitTest(x, y); },
        [this](int target) { Activate(target); },
        [this](KeyCode key) {
            if (key == KeyCode::Escape)
                Activate(kBack);
            else if (int digit = DigitOf(key); digit >= 0)
                Activate(digit);
        },
        [this] { return open.has_value(); });
    // Taps can close the card partway through, yet the frame's events are still dropped, so the
    // closing tap does not reach the game below.
    events.clear();
}

void GrownUpCheck::Draw(engine::RenderList& list) const {
    if (!open)
        return;
    ads::sdk::OverlayPainter p(list, labels);
    const Layout l = Lay();
    const float u = l.unit;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float cx = l.textX, wrap = l.textWidth;
    p.Rect({0, 0, W, H}, Color(0, 0, 0, 0.7f));
    p.Rect(l.card, kCard, 40 * u);
    p.Text(kTitleText, labels.Readable(kTitleText, open->texts.title), {cx, l.titleY}, 64 * u, kInk, true,
           wrap);
    p.Text(kPromptText, labels.Readable(kPromptText, open->texts.prompt), {cx, l.promptY}, 50 * u, kMuted,
           false, wrap);
    // One long word ("neljäkymmentäseitsemän") cannot wrap: it is drawn smaller to fit.
    const float wordsSize = std::min(
        72 * u, 72 * u * wrap / std::max(1.0f, ads::sdk::overlay::ApproximateWidth(open->words, 72 * u)));
    // With a wrap width of 800, words measuring 1000 at size 72 are drawn at 72 * 800 / 1000 =
    // 57.6; words that fit keep 72. The minimum width of 1 prevents a division by zero for empty
    // words.
    p.Text(kWordsText, labels.Readable(kWordsText, open->words), {cx, l.wordsY}, wordsSize, kBlue, true,
           wrap);
    for (std::size_t i = 0; i < 2; ++i) {
        const PixelRect& b = l.boxes[i];
        const bool filled = i < open->typed.size();
        p.Rect(b, filled ? kKey : kBox, 20 * u);
        p.Rect({b.x + 20 * u, b.y + 18 * u, b.w - 40 * u, 6 * u}, filled ? kBlue : kLine);
        p.Text(kFirstBox + i, filled ? std::string(1, open->typed[i]) : std::string(), b.Centre(), 90 * u,
               kInk, true);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const PixelRect& k = l.keys[digit];
        p.Rect(k, Held(kKey, pressed == digit), 28 * u);
        p.Text(kFirstDigit + static_cast<std::size_t>(digit), std::to_string(digit), k.Centre(), 80 * u,
               kBlue, true);
    }
    // The rim is a full rectangle in the line colour with a card-coloured one laid 4 units inside
    // it, so the order of the two calls matters.
    p.Rect(l.back, Held(kLine, pressed == kBack), 28 * u);
    p.Rect({l.back.x + 4 * u, l.back.y + 4 * u, l.back.w - 8 * u, l.back.h - 8 * u},
           Held(kCard, pressed == kBack), 24 * u);
    p.Text(kBackText, labels.Readable(kBackText, open->texts.back), l.back.Centre(), 48 * u, kBlue, true,
           l.back.w - 40 * u);
}

}  // namespace consent
