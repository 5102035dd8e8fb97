// The review request as a routine: request the flow, launch it, and fall back
// to the store page for a settings request that showed nothing.
#include "services/GPlayAppReview.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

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
    if (running)
        StopCoroutine(running);
    running = StartCoroutine(CallAppRateCor(), "CallAppRateCor");
}

engine::Routine GPlayAppReview::CallAppRateCor() {
    engine::Log::Info("CallAppRateCor called");
    _reviewManager = managerFactory ? managerFactory() : nullptr;
    if (!_reviewManager) {
        engine::Log::Info("requestFlowOperation error : " + std::string(review::ReviewErrorCodeName(
                                                                review::ReviewErrorCode::PlayStoreNotFound)));
        if (isFromSettings)
            RateFunct();
        co_return;
    }
    auto request = std::make_shared<Answer>();
    _reviewManager->RequestReviewFlow(
        [request](std::shared_ptr<review::PlayReviewInfo> info, review::ReviewErrorCode code) {
            request->info = std::move(info);
            request->code = code;
            request->done = true;
        });
    co_await engine::WaitUntil([request] { return request->done; });
    if (request->code != review::ReviewErrorCode::NoError) {
        engine::Log::Info("requestFlowOperation error : " +
                          std::string(review::ReviewErrorCodeName(request->code)));
        if (isFromSettings)
            RateFunct();
        co_return;
    }
    _playReviewInfo = request->info;

    auto launch = std::make_shared<Answer>();
    _reviewManager->LaunchReviewFlow(_playReviewInfo, [launch](review::ReviewErrorCode code) {
        launch->code = code;
        launch->done = true;
    });
    co_await engine::WaitUntil([launch] { return launch->done; });
    _playReviewInfo.reset();
    if (launch->code != review::ReviewErrorCode::NoError) {
        engine::Log::Info("launchFlowOperation error : " +
                          std::string(review::ReviewErrorCodeName(launch->code)));
        if (isFromSettings)
            RateFunct();
        co_return;
    }
    const float took = Now() - rateTime;
    engine::Log::Info("CallAppRateCor finished :  : " + std::to_string(took));
    // A flow that comes back this fast showed no dialog.
    if (took < kShortestShownFlow && isFromSettings)
        RateFunct();
    co_await engine::NextFrame{};
}

void GPlayAppReview::RateFunct() {
    if (storePageUrl.empty()) {
        engine::Log::Info("EXCEPTION IN RATE: no store page address in the settings");
        return;
    }
    engine::Application::OpenURL(storePageUrl);
}

}  // namespace services
