// The native ad the source filled in is ready with a picture only when it is
// there and has its big image.
#include <gtest/gtest.h>

#include "ads/NativeInterstitialData.h"

namespace {

TEST(NativeInterstitialData, ReadyWithAPictureOnlyWithTheAdAndItsBigImage) {
    struct Case {
        bool ad, bigImage, ready;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}}) {
        ads::NativeInterstitialData data;
        data.imaNativeAdInterstitial = c.ad;
        data.imaVelikuSlikuNativeIntersititial = c.bigImage;
        EXPECT_EQ(data.SpremnaReklamaSaSlikom(), c.ready) << c.ad << c.bigImage;
    }
}

}  // namespace
