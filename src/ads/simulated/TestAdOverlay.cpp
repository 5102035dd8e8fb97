// Layout, input and drawing of the test-ad overlays. Sizes follow one unit,
// a 1080th of the shorter screen side (so a landscape window gets the same
// proportions as a phone held upright), and everything is placed from the
// window's edges.
#include "ads/simulated/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "localization/LocalizationManager.h"
#include "localization/ServiceTexts.h"

namespace ads::sdk {
namespace {
using engine::Color;
using engine::InputEventType;
using engine::Vector2;
using overlay::Held;
using overlay::IsPress;
using overlay::IsRelease;
using overlay::kBackdrop;
using overlay::kBadge;
using overlay::kBlue;
using overlay::kCard;
using overlay::kInk;
using overlay::kMuted;

const Color kFaint = Color::Hex(0x9aa0a6);

namespace service = localization::service;

std::string Text(int entry) {
    return localization::LocalizationManager::ServiceText(entry);
}

/// `pattern` with "{0}" and "{1}" replaced by the values.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = {}) {
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"{0}", &first}, {"{1}", &second}})
        if (auto at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, 3, *value);
    return pattern;
}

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
    kUnitText,
    kConsentTitle,
    kConsentBody,
    kConsentYes,
    kConsentNo,
    kConsentCaption,
    kFirstBannerSlot,
};
}  // namespace

void TestAdOverlay::OpenFullScreen(TestAdSpec spec, std::function<void()> onReward,
                                   std::function<void()> onClosed) {
    fullScreen = FullScreen{std::move(spec), std::move(onReward), std::move(onClosed)};
    fullScreen->badge = Text(service::kTestAd);
    fullScreen->kind = KindText(fullScreen->spec.kind);
    fullScreen->note = Text(service::kTestAdNote);
    fullScreen->rewardIn = Text(service::kRewardIn);
    fullScreen->rewardEarned = Text(service::kRewardEarned);
    fullScreen->unit = Fill(Text(service::kAdUnit), fullScreen->spec.adUnitId);
    pressed = Target::None;
}

bool TestAdOverlay::CanClose() const {
    return fullScreen && (fullScreen->spec.rewardSeconds <= 0 || fullScreen->rewarded);
}

int TestAdOverlay::CountdownShown() const {
    if (!fullScreen || fullScreen->rewarded)
        return 0;
    return static_cast<int>(std::ceil(std::max(0.0, fullScreen->spec.rewardSeconds - fullScreen->elapsed)));
}

std::optional<Vector2> TestAdOverlay::CloseButtonPoint() const {
    if (!CanClose())
        return std::nullopt;
    return Lay().close.Centre();
}

int TestAdOverlay::AddBanner(std::string network, std::string adUnitId, AdSize size) {
    std::string shownSize = size.adaptive ? Text(service::kAdaptive)
                                          : std::to_string(size.width) + " x " + std::to_string(size.height);
    std::string caption = Fill(Text(service::kBanner), network, shownSize);
    banners.push_back({nextBanner, std::move(network), std::move(adUnitId), size});
    banners.back().badge = Text(service::kTestAd);
    banners.back().caption = std::move(caption);
    return nextBanner++;
}

void TestAdOverlay::SetBannerLoaded(int id, bool loaded) {
    for (auto& b : banners)
        if (b.id == id)
            b.loaded = loaded;
}

void TestAdOverlay::SetBannerVisible(int id, bool visible) {
    for (auto& b : banners)
        if (b.id == id)
            b.visible = visible;
}

void TestAdOverlay::RemoveBanner(int id) {
    banners.erase(
        std::remove_if(banners.begin(), banners.end(), [id](const Banner& b) { return b.id == id; }),
        banners.end());
}

float TestAdOverlay::Density(int screenWidth, int screenHeight) {
    // A phone held upright is about 400 points across.
    return std::max(1.0f, static_cast<float>(std::min(screenWidth, screenHeight)) / 400.0f);
}

std::optional<PixelRect> TestAdOverlay::BannerRectOn(const Banner& b) const {
    if (!b.loaded || !b.visible)
        return std::nullopt;
    float density = Density(width, height);
    float w = b.size.width == AdSize::FullWidth ? static_cast<float>(width) : b.size.width * density;
    w = std::min(w, static_cast<float>(width));
    float h = std::min(b.size.height * density, height * 0.25f);
    return PixelRect{(width - w) * 0.5f, 0, w, h};
}

std::optional<PixelRect> TestAdOverlay::BannerRect(int id) const {
    for (auto& b : banners)
        if (b.id == id)
            return BannerRectOn(b);
    return std::nullopt;
}

void TestAdOverlay::OpenConsentForm(std::function<void(bool)> onChoice) {
    consentForm = ConsentForm{std::move(onChoice)};
    consentForm->title = Text(service::kPrivacyTitle);
    consentForm->body = Text(service::kPrivacyBody);
    consentForm->note = Text(service::kConsentFormNote);
    consentForm->consent = Text(service::kConsent);
    consentForm->noConsent = Text(service::kNoConsent);
    pressed = Target::None;
}

std::optional<Vector2> TestAdOverlay::ConsentButtonPoint(bool consent) const {
    if (!consentForm)
        return std::nullopt;
    Layout l = Lay();
    return (consent ? l.consent : l.noConsent).Centre();
}

TestAdOverlay::Layout TestAdOverlay::Lay() const {
    Layout l;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    float u = std::min(W, H) / 1080.0f;
    l.unit = u;
    float margin = 32 * u;
    l.badge = {margin, H - margin - 72 * u, 240 * u, 72 * u};
    float r = 56 * u;
    l.close = {W - margin - 2 * r, H - margin - 2 * r, 2 * r, 2 * r};
    float cw = std::min(W - 2 * 48 * u, 900 * u);
    float ch = std::min(H - 2 * 200 * u, 820 * u);
    l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
    if (consentForm) {
        ch = std::min(H - 2 * 48 * u, 860 * u);
        l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
        float bw = cw - 2 * 56 * u, bh = 128 * u;
        l.noConsent = {l.card.x + 56 * u, l.card.y + 56 * u, bw, bh};
        l.consent = {l.card.x + 56 * u, l.noConsent.y + bh + 32 * u, bw, bh};
    }
    return l;
}

TestAdOverlay::Target TestAdOverlay::HitTest(float x, float y) const {
    Layout l = Lay();
    if (consentForm) {
        if (l.consent.Contains(x, y))
            return Target::Consent;
        if (l.noConsent.Contains(x, y))
            return Target::NoConsent;
        return Target::None;
    }
    // The close button answers a little outside its circle, as a finger is wide.
    PixelRect close{l.close.x - 16 * l.unit, l.close.y - 16 * l.unit, l.close.w + 32 * l.unit,
                    l.close.h + 32 * l.unit};
    if (fullScreen && CanClose() && close.Contains(x, y))
        return Target::Close;
    return Target::None;
}

void TestAdOverlay::Activate(Target target) {
    if (target == Target::Close && CanClose()) {
        auto closed = std::move(fullScreen->onClosed);
        fullScreen.reset();
        if (closed)
            closed();
    } else if ((target == Target::Consent || target == Target::NoConsent) && consentForm) {
        auto choice = std::move(consentForm->onChoice);
        consentForm.reset();
        if (choice)
            choice(target == Target::Consent);
    }
}

void TestAdOverlay::Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
                          int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    if (fullScreen && !fullScreen->rewarded && fullScreen->spec.rewardSeconds > 0) {
        fullScreen->elapsed += realDelta;
        if (fullScreen->elapsed >= fullScreen->spec.rewardSeconds) {
            fullScreen->rewarded = true;
            if (fullScreen->onReward)
                fullScreen->onReward();
        }
    }
    if (!CoversGame()) {
        // A tap on a banner stays with the banner, as it would on a phone.
        std::erase_if(events, [&](const engine::InputEvent& e) {
            if (!IsPress(e.type))
                return false;
            for (auto& b : banners)
                if (auto r = BannerRectOn(b); r && r->Contains(e.x, e.y))
                    return true;
            return false;
        });
        return;
    }
    for (const auto& e : events) {
        if (IsPress(e.type)) {
            pressed = HitTest(e.x, e.y);
        } else if (IsRelease(e.type)) {
            Target t = pressed;
            pressed = Target::None;
            if (t != Target::None && t == HitTest(e.x, e.y))
                Activate(t);
        } else if (e.type == InputEventType::KeyDown && e.key == engine::KeyCode::Escape && CanClose()) {
            Activate(Target::Close);
        }
        if (!CoversGame())
            break;
    }
    events.clear();
}

void TestAdOverlay::Draw(engine::RenderList& list) const {
    OverlayPainter p(list, labels);
    Layout l = Lay();
    std::size_t slot = kFirstBannerSlot;
    for (auto& b : banners) {
        auto r = BannerRectOn(b);
        if (!r)
            continue;
        float d = std::max(1.0f, r->h / 50.0f);
        p.Rect({r->x, r->y, r->w, r->h}, Color::Hex(0xdadce0));
        p.Rect({r->x + d, r->y + d, r->w - 2 * d, r->h - 2 * d}, Color::Hex(0xf8f9fa));
        const std::string& badgeText = labels.Readable(slot, b.badge);
        PixelRect badge{r->x + 6 * d, r->y + r->h * 0.5f - 9 * d, 52 * d, 18 * d};
        badge.w = overlay::FitWidth(badgeText, 11 * d, badge.w, 2 * d);
        p.Rect(badge, kBadge, 3 * d);
        p.Text(slot++, badgeText, badge.Centre(), 11 * d, kInk, true);
        // The caption stands a little right of the middle, or in the middle of
        // what a badge that had to grow leaves free; it wraps within that room.
        float right = r->x + r->w, afterBadge = badge.x + badge.w + 6 * d;
        float centre = r->x + r->w * 0.5f + 30 * d;
        if (badge.w > 52 * d)
            centre = std::max(centre, (afterBadge + right) * 0.5f);
        p.Text(slot, labels.Readable(slot, b.caption), {centre, r->y + r->h * 0.5f}, 14 * d, kMuted, false,
               2 * std::min(centre - afterBadge, right - centre) - 6 * d);
        ++slot;
    }
    if (fullScreen)
        DrawFullScreen(p, l);
    if (consentForm)
        DrawConsent(p, l);
}

void TestAdOverlay::DrawFullScreen(const OverlayPainter& p, const Layout& l) const {
    const auto& ad = *fullScreen;
    float u = l.unit;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    // Nearly opaque: the game under it is only a shadow, as under a real interstitial.
    p.Rect({0, 0, W, H}, Color(kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.95f));
    const std::string& badgeText = labels.Readable(kBadgeText, ad.badge);
    PixelRect badge = l.badge;
    badge.w = overlay::FitWidth(badgeText, 40 * u, badge.w, 24 * u);
    p.Rect(badge, kBadge, 12 * u);
    p.Text(kBadgeText, badgeText, badge.Centre(), 40 * u, kInk, true);

    Vector2 c = l.close.Centre();
    bool closable = CanClose();
    p.Circle(c, l.close.w * 0.5f,
             Held(closable ? Color::Hex(0xf1f3f4) : Color::Hex(0x3c4043), pressed == Target::Close));
    p.Text(kCloseText, closable ? "X" : std::to_string(CountdownShown()), c, 52 * u,
           closable ? kInk : Color::White(), true);

    const PixelRect& k = l.card;
    // The card in the network's colour shows as a band along its top edge.
    p.Rect(k, NetworkColour(ad.spec.network), 40 * u);
    p.Rect({k.x, k.y, k.w, k.h - 20 * u}, kCard, 40 * u);
    float top = k.y + k.h;
    p.Text(kNetworkText, ad.spec.network, {k.x + k.w * 0.5f, top - k.h * 0.22f}, 120 * u,
           NetworkColour(ad.spec.network), true);
    p.Text(kKindText, labels.Readable(kKindText, ad.kind), {k.x + k.w * 0.5f, top - k.h * 0.40f}, 64 * u,
           kInk, true);
    p.Text(kNoteText, labels.Readable(kNoteText, ad.note), {k.x + k.w * 0.5f, top - k.h * 0.58f}, 40 * u,
           kMuted, false, k.w - 120 * u);
    if (ad.spec.rewardSeconds > 0) {
        std::string line =
            ad.rewarded ? ad.rewardEarned : Fill(ad.rewardIn, std::to_string(CountdownShown()));
        p.Text(kRewardText, labels.Readable(kRewardText, line), {k.x + k.w * 0.5f, top - k.h * 0.80f}, 52 * u,
               ad.rewarded ? Color::Hex(0x188038) : kInk, true);
    }
    p.Text(kUnitText, labels.Readable(kUnitText, ad.unit), {W * 0.5f, std::max(k.y * 0.5f, 30 * u)}, 30 * u,
           kFaint, false, W - 64 * u);
}

void TestAdOverlay::DrawConsent(const OverlayPainter& p, const Layout& l) const {
    float u = l.unit;
    float W = static_cast<float>(width), H = static_cast<float>(height);
    p.Rect({0, 0, W, H}, Color(0, 0, 0, 0.6f));
    const PixelRect& k = l.card;
    p.Rect(k, kCard, 40 * u);
    float top = k.y + k.h;
    float buttonsTop = l.consent.y + l.consent.h;
    const ConsentForm& f = *consentForm;
    p.Text(kConsentTitle, labels.Readable(kConsentTitle, f.title), {k.x + k.w * 0.5f, top - 110 * u}, 72 * u,
           kInk, true, k.w - 120 * u);
    p.Text(kConsentBody, labels.Readable(kConsentBody, f.body), {k.x + k.w * 0.5f, top - 300 * u}, 42 * u,
           kMuted, false, k.w - 120 * u);
    p.Text(kConsentCaption, labels.Readable(kConsentCaption, f.note), {k.x + k.w * 0.5f, buttonsTop + 44 * u},
           30 * u, kFaint);
    p.Rect(l.consent, Held(kBlue, pressed == Target::Consent), 24 * u);
    p.Text(kConsentYes, labels.Readable(kConsentYes, f.consent), l.consent.Centre(), 48 * u, Color::White(),
           true);
    p.Rect(l.noConsent, Held(Color::Hex(0xe8eaed), pressed == Target::NoConsent), 24 * u);
    p.Text(kConsentNo, labels.Readable(kConsentNo, f.noConsent), l.noConsent.Centre(), 48 * u, kBlue, true);
}

}  // namespace ads::sdk
