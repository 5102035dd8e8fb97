// Which test-ad overlay takes a frame's input, and the order they draw in:
// the banners under the full-screen ad, the consent form on top, as the
// consent module's form stands over everything on a phone.
#include "ads/simulated/TestAdOverlay.h"

namespace ads::sdk {

void TestAdOverlay::Frame(std::vector<engine::InputEvent>& events, double realDelta, int screenWidth,
                          int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    fullScreen.Advance(realDelta);
    if (!CoversGame()) {
        banners.KeepPresses(events, width, height);
        return;
    }
    if (consentForm.Shown())
        consentForm.Input(events, width, height);
    else
        fullScreen.Input(events, width, height);
    events.clear();
}

void TestAdOverlay::Draw(engine::RenderList& list) const {
    banners.Draw(list, width, height);
    fullScreen.Draw(list, width, height);
    consentForm.Draw(list, width, height);
}

}  // namespace ads::sdk
