// Which stores hide an object: listed in `platformType`, or missing from a non-empty `notType`.
#include <gtest/gtest.h>

#include "game/menu/DisableIfPlatform.h"

namespace {

using menu::DisableIfPlatform;
using P = shared::PlatformType;

// Feeds pairs of store lists and a current store straight to the static rule Hides, so no scene or
// object is needed.
TEST(DisableIfPlatform, HidesOnListedStoresAndOnStoresMissingFromNotType) {
    struct Case {
        std::vector<P> platformType, notType;
        P current;
        bool hidden;
    };
    // Two empty lists hide nothing. The last row has the store in both lists and is still hidden,
    // so being in notType does not rescue a store listed in platformType.
    const Case cases[] = {
        {{}, {}, P::GooglePlay, false},
        {{P::GooglePlay}, {}, P::GooglePlay, true},
        {{P::iOS, P::Steam}, {}, P::GooglePlay, false},
        {{}, {P::iOS}, P::GooglePlay, true},
        {{}, {P::GooglePlay, P::Huawei}, P::Huawei, false},
        {{P::Huawei}, {P::Huawei}, P::Huawei, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisableIfPlatform::Hides(c.platformType, c.notType, c.current), c.hidden)
            << int(c.current) << " " << c.platformType.size() << "/" << c.notType.size();
}

}  // namespace
