// The show sequence shared by the simulated full-screen ads.
#include "ads/simulated/SimulatedShow.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace ads::sdk {

// Decides on the network thread whether the ad may go up, then hands the overlay work to the main
// thread and brings the player's actions back as new network jobs. Jobs run one at a time, so
// opened and paid finish before reward or closed. `opened` and `closed` must be set; the other
// reports may be empty.
void SimulatedShow::Show(std::shared_ptr<void> keepAlive, Reports reports) {
    network.After(0, [this, keepAlive, reports] {
        std::string why;
        // The order matters: a destroyed ad is not marked shown, but one that loses the failure
        // draw is, so a second try reports "already been shown".
        if (destroyed)
            why = "The ad was destroyed";
        else if (shown.exchange(true))
            why = "The ad has already been shown";
        else if (network.Chance(network.Settings().showFailureRate))
            why = "The simulated network could not show the ad";
        if (!why.empty()) {
            engine::Log::Info("Simulated ad network: " + spec.kind + " show failed: " + why);
            if (reports.failed)
                reports.failed(why);
            return;
        }
        SimulatedNetwork* net = &network;
        std::weak_ptr<TestAdOverlay> overlay = network.Overlay();
        TestAdSpec shownSpec = spec;
        engine::MainThreadDispatcher::Enqueue([net, overlay, shownSpec, keepAlive, reports] {
            auto o = overlay.lock();
            if (!o)
                return;
            auto onReward = [net, keepAlive, reports] {
                if (reports.reward)
                    net->After(0, [keepAlive, reports] { reports.reward(); });
            };
            // Holding keepAlive here keeps the ad alive until its closed report has run.
            auto onClosed = [net, keepAlive, reports] {
                net->After(0, [keepAlive, reports] { reports.closed(); });
            };
            o->OpenFullScreen(shownSpec, onReward, onClosed);
        });
        reports.opened();
        if (reports.paid)
            reports.paid();
    });
}

}  // namespace ads::sdk
