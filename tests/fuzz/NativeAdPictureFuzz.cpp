// A native ad's picture file as the screen reads it before opening: whatever
// the bytes, the header is refused or gives a size within the limits.
// Links: faceoff_ads
// Seeds: generated/pictures
#include "ads/native/NativeAdPicture.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string error;
    auto picture = ads::ParseNativeAdPictureHeader(fuzz::Text(data, size), error);
    if (picture)
        fuzz::Check(picture->width > 0 && picture->height > 0 &&
                        picture->width <= ads::kMaxNativePictureSide &&
                        picture->height <= ads::kMaxNativePictureSide,
                    "a taken picture has a size within the limits");
    else
        fuzz::Check(!error.empty(), "a refused picture says why");
    return 0;
}
