// The review request: request the flow, launch it, and fall back to the store
// page for a settings request that showed nothing. The service answers on the
// main thread, so each step continues from its answer.
#include "services/GPlayAppReview.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/shared/LeaveGame.h"

namespace services {
namespace {
constexpr float kShortestShownFlow = 1.5f;

float Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}
}  // namespace

void GPlayAppReview::CallAppRate(bool fromSettings) {
    rateTime = Now();
    isFromSettings = fromSettings;
    // A request still running is abandoned: its answers arrive under an old number and are dropped.
    const int mine = ++generation;
    engine::Log::Info("CallAppRateCor called");
    _reviewManager = managerFactory ? managerFactory() : nullptr;
    if (!_reviewManager) {
        Failed("requestFlowOperation error : ", review::ReviewErrorCode::PlayStoreNotFound);
        return;
    }
    _reviewManager->RequestReviewFlow(
        [this, mine](std::shared_ptr<review::PlayReviewInfo> info, review::ReviewErrorCode code) {
            if (mine == generation)
                FlowRequested(std::move(info), code);
        });
}

void GPlayAppReview::FlowRequested(std::shared_ptr<review::PlayReviewInfo> info,
                                   review::ReviewErrorCode code) {
    if (code != review::ReviewErrorCode::NoError) {
        Failed("requestFlowOperation error : ", code);
        return;
    }
    _playReviewInfo = std::move(info);
    const int mine = generation;
    _reviewManager->LaunchReviewFlow(_playReviewInfo, [this, mine](review::ReviewErrorCode launched) {
        if (mine == generation)
            FlowLaunched(launched);
    });
}

void GPlayAppReview::FlowLaunched(review::ReviewErrorCode code) {
    _playReviewInfo.reset();
    if (code != review::ReviewErrorCode::NoError) {
        Failed("launchFlowOperation error : ", code);
        return;
    }
    const float took = Now() - rateTime;
    engine::Log::Info("CallAppRateCor finished :  : " + std::to_string(took));
    // A flow that comes back this fast showed no dialog.
    if (took < kShortestShownFlow && isFromSettings)
        RateFunct();
}

void GPlayAppReview::Failed(const char* what, review::ReviewErrorCode code) {
    engine::Log::Info(what + std::string(review::ReviewErrorCodeName(code)));
    if (isFromSettings)
        RateFunct();
}

void GPlayAppReview::RateFunct() {
    if (storePageUrl.empty()) {
        engine::Log::Info("EXCEPTION IN RATE: no store page address in the settings");
        return;
    }
    shared::LeaveGame("the store page", [url = storePageUrl] { engine::Application::OpenURL(url); });
}

}  // namespace services
