// The pictures are drawn here, so the source needs no files of its own: a
// rounded green logo with a star, and a sky-to-meadow picture with hills and
// a sun for the big image.
#include "ads/native/NativeAdSource.h"

#include <cmath>
#include <filesystem>

#include "ads/Komunikacija.h"
#include "ads/NativeInterstitialData.h"
#include "ads/native/NativeAdPicture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/shared/Komunikacija.h"

namespace ads {
namespace {
std::uint32_t Rgba(double r, double g, double b, double a = 1) {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

std::uint32_t LogoPixel(int x, int y, int size) {
    // Pixel centres map to -1..1 with v growing downward; at size 256, x = 0 gives about -0.996.
    double u = (x + 0.5) / size * 2 - 1, v = (y + 0.5) / size * 2 - 1;
    // A rounded square.
    double ax = std::max(std::abs(u) - 0.7, 0.0), ay = std::max(std::abs(v) - 0.7, 0.0);
    // Distance beyond the inner square of half-side 0.7: the middle of an edge stays under 0.3,
    // while a corner reaches about 0.42 and turns transparent.
    if (std::sqrt(ax * ax + ay * ay) > 0.3)
        return 0;
    // A five-pointed star.
    double angle = std::atan2(-v, u) + M_PI / 2, radius = std::sqrt(u * u + v * v);
    // Folds the angle into one of five equal sectors, with 1 at the sector's middle and about 0.81
    // at its borders. The added 20 pi is a whole number of sectors and keeps fmod's input
    // positive. The edge then runs from 0.62 at a point to about 0.36 between points, with one
    // point straight up.
    double spike = std::cos(std::fmod(angle + 20 * M_PI, 2 * M_PI / 5) - M_PI / 5);
    double edge = 0.3 + 0.32 * std::pow(std::max(spike, 0.0), 8);
    if (radius < edge)
        return Rgba(1, 0.86, 0.25);
    return Rgba(0.12 + 0.1 * v, 0.62, 0.35);
}

std::uint32_t BigPixel(int x, int y, int w, int h) {
    double u = (x + 0.5) / w, v = (y + 0.5) / h;  // v: 0 at the top
    // The far hill line lies between 0.50 and 0.74, the near one between 0.69 and 0.81. They can
    // cross, so the near hill is tested first and covers the far one.
    double hill = 0.62 + 0.08 * std::sin(u * 7.0) + 0.04 * std::sin(u * 17.0 + 1.0);
    double hill2 = 0.75 + 0.06 * std::sin(u * 5.0 + 2.0);
    // Scaling by w / h measures both distances in picture heights, which keeps the sun round at
    // any aspect ratio.
    double sx = (u - 0.78) * w / h, sy = v - 0.28;
    if (sx * sx + sy * sy < 0.012)
        return Rgba(1, 0.85, 0.3);
    if (v > hill2)
        return Rgba(0.2, 0.55 - 0.2 * (v - hill2), 0.25);
    if (v > hill)
        return Rgba(0.35, 0.72, 0.35);
    return Rgba(0.45 + 0.4 * v, 0.7 + 0.2 * v, 0.98);
}

// "/NativeAdImage/x.png" as a file under the data folder and as a resource path.
NativeAdTexture Where(const std::string& dataDir, const std::string& relative) {
    std::string rel = relative;
    // A leading slash would make the path absolute, and joining it would then drop dataDir.
    while (!rel.empty() && rel.front() == '/')
        rel.erase(0, 1);
    NativeAdTexture t;
    t.path = (std::filesystem::path(dataDir) / rel).string();
    // The resource path has no extension: "NativeAdImage/x.png" gives "NativeAdImage/x". A bare
    // ".png" is kept whole.
    t.resource =
        rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".png") == 0 ? rel.substr(0, rel.size() - 4) : rel;
    return t;
}
}  // namespace

void NativeAdSource::Update() {
    if (!orchestration || !settings.enabled)
        return;
    // One-shot: the flag is cleared before the call, so later arrivals do not open the entry ad
    // again.
    if (showOnArrival && orchestration->unifiedNativeAdFullyLoaded) {
        showOnArrival = false;
        orchestration->NativePreAdmob(shared::Komunikacija::kEntry);
        return;
    }
    bool busy = orchestration->unifiedNativeAdLoaded || orchestration->unifiedNativeAdFullyLoaded ||
                (screen && screen->ActiveSelf());
    if (busy) {
        // The wait restarts while an ad is held or the screen is open, so the next delivery comes
        // a full interval after both are over.
        waited = 0;
        return;
    }
    // Unscaled time keeps the wait running when the game's time scale is zero.
    waited += engine::Time::UnscaledDeltaTime();
    if (waited >= settings.deliverSeconds) {
        // Reset whatever Deliver returns, so a failed delivery is tried again after a full
        // interval and not on the next frame.
        waited = 0;
        Deliver();
    }
}

// Writes both pictures before touching the orchestration, so a failed write leaves its current ad
// data as it was.
bool NativeAdSource::Deliver() {
    if (!orchestration || !data)
        return false;
    NativeAdTexture logo = Where(dataDir, data->putanjaDoLogoaInterstitial);
    NativeAdTexture big = Where(dataDir, data->putanjaDoBigImageInterstitial);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(logo.path).parent_path(), ec);
    const int logoSide = 256, w = settings.bigImageWidth, h = settings.bigImageHeight;
    // A side outside 1..kMaxNativePictureSide also fails here, so the configured big image size
    // must stay in that range.
    if (!WriteNativeAdPng(logo.path, logoSide, logoSide, [](int x, int y) { return LogoPixel(x, y, 256); }) ||
        !WriteNativeAdPng(big.path, w, h, [w, h](int x, int y) { return BigPixel(x, y, w, h); })) {
        engine::Log::Warning("Native ad source: the pictures could not be written under " + dataDir);
        return false;
    }
    logo.width = logo.height = logoSide;
    big.width = w;
    big.height = h;
    orchestration->icon = logo;
    orchestration->textures = {big};
    orchestration->PodesiAdTitleInterstitial2(settings.title);
    orchestration->PodesiDescriptionInterstitial2(settings.description);
    orchestration->PodesiCallToActionInterstitial2(settings.callToAction);
    orchestration->PodesiAdChoiceUrlInterstitial2(settings.adChoicesUrl);
    orchestration->OglasJeSaVelikuSliku2("ima");
    // Set last, once the pictures and texts are in place; it also makes Update treat the source as
    // busy.
    orchestration->unifiedNativeAdLoaded = true;
    return true;
}

}  // namespace ads
