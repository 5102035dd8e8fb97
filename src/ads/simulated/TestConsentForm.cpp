// Layout, input and drawing of the simulated consent form, centred in the
// test ads' unit.
#include "ads/simulated/TestConsentForm.h"

#include <algorithm>

#include "ads/simulated/TestAdParts.h"
#include "localization/ServiceTexts.h"

namespace ads::sdk {
namespace {
using engine::Color;
using overlay::Held;
using overlay::kBlue;
using overlay::kCard;
using overlay::kInk;
using overlay::kMuted;
using testad::kFaint;
using testad::Text;

namespace service = localization::service;

// One label slot per text, so the five texts of the form do not share a slot in `labels`.
enum Slot : std::size_t { kTitleText, kBodyText, kConsentText, kNoConsentText, kCaptionText };
}  // namespace

// Opening again while a form is shown replaces it, and the earlier callback is dropped without an
// answer. The texts are read once here, and `pressed` is cleared so that a button held on an
// earlier form does not count on this one.
void TestConsentForm::Open(std::function<void(bool)> onChoice) {
    form = Shown_{std::move(onChoice)};
    form->title = Text(service::kPrivacyTitle);
    form->body = Text(service::kPrivacyBody);
    form->note = Text(service::kConsentFormNote);
    form->consent = Text(service::kConsent);
    form->noConsent = Text(service::kNoConsent);
    pressed = kNone;
}

// Draw, HitTest and ButtonPoint all use this layout, so the buttons respond where they are drawn.
// On 1080x1920 the unit is 1: the card is 900 by 860 at (90, 530), and each button is 788 by 128
// at x = 146, no consent at y = 586 and consent at y = 746.
TestConsentForm::Layout TestConsentForm::Lay(int screenWidth, int screenHeight) {
    Layout l;
    float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    float u = testad::Unit(screenWidth, screenHeight);
    l.unit = u;
    float cw = std::min(W - 2 * 48 * u, 900 * u);
    float ch = std::min(H - 2 * 48 * u, 860 * u);
    l.card = {(W - cw) * 0.5f, (H - ch) * 0.5f, cw, ch};
    float bw = cw - 2 * 56 * u, bh = 128 * u;
    l.noConsent = {l.card.x + 56 * u, l.card.y + 56 * u, bw, bh};
    // y grows upwards, so adding the height and a gap puts the consent button above the other one.
    l.consent = {l.card.x + 56 * u, l.noConsent.y + bh + 32 * u, bw, bh};
    return l;
}

std::optional<engine::Vector2> TestConsentForm::ButtonPoint(bool consent, int screenWidth,
                                                            int screenHeight) const {
    if (!form)
        return std::nullopt;
    Layout l = Lay(screenWidth, screenHeight);
    return (consent ? l.consent : l.noConsent).Centre();
}

// The rest of the card and the dimmed area around it give kNone, so a tap there neither answers
// nor closes the form.
int TestConsentForm::HitTest(float x, float y, int screenWidth, int screenHeight) const {
    Layout l = Lay(screenWidth, screenHeight);
    if (l.consent.Contains(x, y))
        return kConsent;
    if (l.noConsent.Contains(x, y))
        return kNoConsent;
    return kNone;
}

void TestConsentForm::Choose(bool consented) {
    if (!form)
        return;
    // The callback is taken out and the form closed before it runs. Inside it Shown() is already
    // false, and it may open a new form, which a reset after the call would wipe out. A second
    // Choose finds no form and returns, so each form answers at most once.
    auto choice = std::move(form->onChoice);
    form.reset();
    if (choice)
        choice(consented);
}

void TestConsentForm::Input(const std::vector<engine::InputEvent>& events, int screenWidth,
                            int screenHeight) {
    if (!form)
        return;
    // The form has no back key: a choice is asked for.
    overlay::Taps(
        events, pressed, kNone, [&](float x, float y) { return HitTest(x, y, screenWidth, screenHeight); },
        [this](int target) { Choose(target == kConsent); }, [](engine::KeyCode) {},
        [this] { return form.has_value(); });
}

void TestConsentForm::Draw(engine::RenderList& list, int screenWidth, int screenHeight) const {
    if (!form)
        return;
    OverlayPainter p(list, labels);
    Layout l = Lay(screenWidth, screenHeight);
    float u = l.unit;
    float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    p.Rect({0, 0, W, H}, Color(0, 0, 0, 0.6f));
    const PixelRect& k = l.card;
    p.Rect(k, kCard, 40 * u);
    float top = k.y + k.h;
    // The title and body hang from the card's top, while the note sits just above the upper
    // button. On 1080x1920 the top is 1390, the title is at 1280, the body at 1090 and the note at
    // 918.
    float buttonsTop = l.consent.y + l.consent.h;
    p.Text(kTitleText, labels.Readable(kTitleText, form->title), {k.x + k.w * 0.5f, top - 110 * u}, 72 * u,
           kInk, true, k.w - 120 * u);
    p.Text(kBodyText, labels.Readable(kBodyText, form->body), {k.x + k.w * 0.5f, top - 300 * u}, 42 * u,
           kMuted, false, k.w - 120 * u);
    p.Text(kCaptionText, labels.Readable(kCaptionText, form->note), {k.x + k.w * 0.5f, buttonsTop + 44 * u},
           30 * u, kFaint);
    // `pressed`, which Input keeps, picks the held colour, so the button shows the touch before it
    // is let go.
    p.Rect(l.consent, Held(kBlue, pressed == kConsent), 24 * u);
    p.Text(kConsentText, labels.Readable(kConsentText, form->consent), l.consent.Centre(), 48 * u,
           Color::White(), true);
    p.Rect(l.noConsent, Held(Color::Hex(0xe8eaed), pressed == kNoConsent), 24 * u);
    p.Text(kNoConsentText, labels.Readable(kNoConsentText, form->noConsent), l.noConsent.Centre(), 48 * u,
           kBlue, true);
}

}  // namespace ads::sdk
