// The native ad's pictures on disk: the desktop native-ad source writes them
// as small PNG files (stored, uncompressed deflate blocks: no image library
// is needed in the ad code), and the native screen reads back only their
// header to learn the size. A file that is missing, too short or not a PNG
// gives nothing, so the screen is not opened for it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/Komunikacija.h"

namespace ads {

/// Largest picture side accepted from a native-ad file, in pixels.
inline constexpr int kMaxNativePictureSide = 8192;

/// Writes a `width` x `height` RGBA picture whose pixels `pixel(x, y)` gives
/// (0xRRGGBBAA, rows top first); false when the file cannot be written.
bool WriteNativeAdPng(const std::string& file, int width, int height,
                      const std::function<std::uint32_t(int x, int y)>& pixel);

/// The size of the PNG picture in `file`, or nothing (with `error`) when it is no usable picture.
std::optional<NativeAdTexture> ReadNativeAdPicture(const std::string& file, std::string& error);
/// The same for bytes already read (the fuzz target feeds it).
std::optional<NativeAdTexture> ParseNativeAdPictureHeader(const std::string& bytes, std::string& error);

}  // namespace ads
