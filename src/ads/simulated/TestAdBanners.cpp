// Layout and drawing of the banner strips.
#include "ads/simulated/TestAdBanners.h"

#include <algorithm>

#include "ads/simulated/TestAdParts.h"
#include "localization/ServiceTexts.h"

namespace ads::sdk {
namespace {
using engine::Color;
using overlay::IsPress;
using overlay::kBadge;
using overlay::kInk;
using overlay::kMuted;
using testad::Fill;
using testad::Text;

namespace service = localization::service;
}  // namespace

// The texts are composed once, so a strip keeps the language it was added in. Ids count up from 1
// and are not given out again after Remove, so a stale id matches no strip.
int TestAdBanners::Add(std::string network, std::string adUnitId, AdSize size) {
    std::string shownSize = size.adaptive ? Text(service::kAdaptive)
                                          : std::to_string(size.width) + " x " + std::to_string(size.height);
    // Must come before the push_back, which moves `network` away. A fixed 320 by 50 size reads
    // "320 x 50" in the caption.
    std::string caption = Fill(Text(service::kBanner), network, shownSize);
    banners.push_back({nextId, std::move(network), std::move(adUnitId), size});
    banners.back().badge = Text(service::kTestAd);
    banners.back().caption = std::move(caption);
    return nextId++;
}

// An id that matches no strip changes nothing, here and in SetVisible and Remove.
void TestAdBanners::SetLoaded(int id, bool loaded) {
    for (auto& b : banners)
        if (b.id == id)
            b.loaded = loaded;
}

void TestAdBanners::SetVisible(int id, bool visible) {
    for (auto& b : banners)
        if (b.id == id)
            b.visible = visible;
}

void TestAdBanners::Remove(int id) {
    std::erase_if(banners, [id](const Banner& b) { return b.id == id; });
}

// The shorter side is used so that turning the window leaves the density alone: 1080x1920 and
// 1920x1080 both give 2.7. Small windows stop at 1, so a side of 300 does not give 0.75.
float TestAdBanners::Density(int screenWidth, int screenHeight) {
    // A phone held upright is about 400 points across.
    return std::max(1.0f, static_cast<float>(std::min(screenWidth, screenHeight)) / 400.0f);
}

// The one source of a strip's place, shared by Rect, KeepPresses and Draw, so what is drawn is
// also what catches presses. A 320x50 strip on 1080x1920 has density 2.7, so it is 864 by 135
// pixels at x = 108, y = 0, the bottom edge.
std::optional<PixelRect> TestAdBanners::RectOn(const Banner& b, int screenWidth, int screenHeight) {
    if (!b.loaded || !b.visible)
        return std::nullopt;
    float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    float density = Density(screenWidth, screenHeight);
    float w = b.size.width == AdSize::FullWidth ? width : b.size.width * density;
    w = std::min(w, width);
    // At most a quarter of the window's height, so a low window is not filled by its banner.
    float h = std::min(b.size.height * density, height * 0.25f);
    return PixelRect{(width - w) * 0.5f, 0, w, h};
}

std::optional<PixelRect> TestAdBanners::Rect(int id, int screenWidth, int screenHeight) const {
    for (auto& b : banners)
        if (b.id == id)
            return RectOn(b, screenWidth, screenHeight);
    return std::nullopt;
}

void TestAdBanners::KeepPresses(std::vector<engine::InputEvent>& events, int screenWidth,
                                int screenHeight) const {
    // Only presses are removed; moves and releases stay in `events` even over a strip.
    std::erase_if(events, [&](const engine::InputEvent& e) {
        if (!IsPress(e.type))
            return false;
        for (auto& b : banners)
            if (auto r = RectOn(b, screenWidth, screenHeight); r && r->Contains(e.x, e.y))
                return true;
        return false;
    });
}

void TestAdBanners::Draw(engine::RenderList& list, int screenWidth, int screenHeight) const {
    OverlayPainter p(list, labels);
    // Each drawn strip takes two label slots in a row, badge then caption. Skipped strips take
    // none, so later strips move to other slots when one is hidden.
    std::size_t slot = 0;
    for (auto& b : banners) {
        auto r = RectOn(b, screenWidth, screenHeight);
        if (!r)
            continue;
        // Sizes below are in fiftieths of the strip's height, at least one pixel each: a 135 pixel
        // strip gives 2.7.
        float d = std::max(1.0f, r->h / 50.0f);
        // The darker rectangle shows as a border `d` wide around the lighter one drawn over it.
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
        // The wrap width is twice the distance to the nearer side, less a margin, because the text
        // is centred. For a 320 by 50 strip at x = 0 with d = 1, the badge area ends at 64 and the
        // centre is 190, so the width is 2 * 126 - 6 = 246.
        p.Text(slot, labels.Readable(slot, b.caption), {centre, r->y + r->h * 0.5f}, 14 * d, kMuted, false,
               2 * std::min(centre - afterBadge, right - centre) - 6 * d);
        ++slot;
    }
}

}  // namespace ads::sdk
