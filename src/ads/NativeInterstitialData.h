// The native ad the native-ad source filled in for the native interstitial:
// its texts, whether it has a big image, and where the source stored its two
// pictures under the data folder.
#pragma once

#include <string>

namespace ads {

struct NativeInterstitialData {
    bool imaNativeAdInterstitial = false;
    bool imaVelikuSlikuNativeIntersititial = false;
    std::string putanjaDoLogoaInterstitial = "/NativeAdImage/logointerstitial.png";
    std::string putanjaDoBigImageInterstitial = "/NativeAdImage/bigImageinterstitial.png";
    std::string adtitleFaceInterstitial;
    std::string adDescriptionInterstitial;
    std::string adCalltoActionFaceInterstitial = "Install now";
    std::string adAdChoiceUrlInterstitial;

    /// An ad with a big image is ready.
    bool SpremnaReklamaSaSlikom() const {
        return imaNativeAdInterstitial && imaVelikuSlikuNativeIntersititial;
    }
};

}  // namespace ads
