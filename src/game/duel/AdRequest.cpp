/*
 * Sends the ad message either through a component, whose Send drops repeats within a frame, or
 * directly when Request is given null.
 */
#include "game/duel/AdRequest.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/shared/AskKomunikacija.h"
#include "game/shared/Komunikacija.h"

namespace duel {

void AdRequest::SendNow() {
    shared::AskKomunikacija(shared::Komunikacija::kPrikaziReklamu,
                            std::string(shared::Komunikacija::kGameOver));
}

void AdRequest::Request(AdRequest* request) {
    if (request) {
        request->Send();
    } else {
        SendNow();
    }
}

void AdRequest::Send() {
    long frame = engine::Time::FrameCount();
    // Two calls in frame 120 send one message; a call in frame 121 sends again.
    if (frame == lastFrame) {
        engine::Log::Info("ZahtevReklame: ad already requested this frame");
        return;
    }
    lastFrame = frame;
    SendNow();
}

}  // namespace duel
