// The review prompt: asks the store's review service to show its rating
// dialog over the game. When the request came from a settings button and the
// service showed nothing (an error, or a flow that came back too fast to have
// shown a dialog) it opens this app's store page instead. The menus reach it
// through the orchestration's RateTheGame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/review/ReviewService.h"

namespace services {

class GPlayAppReview : public engine::Component {
public:
    static inline GPlayAppReview* instance = nullptr;

    /// Makes the review service's manager for each request (set by the services set-up).
    review::ReviewManagerFactory managerFactory;
    /// This app's store page (the store's app-details address).
    std::string storePageUrl;

    std::unique_ptr<review::ReviewManager> _reviewManager;
    std::shared_ptr<review::PlayReviewInfo> _playReviewInfo;
    float rateTime = 0;
    bool isFromSettings = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

    /// Starts a review request, abandoning one still running.
    void CallAppRate(bool fromSettings);
    /// Opens this app's store page in the store.
    void RateFunct();
    void LogRateImpression() {}

private:
    void FlowRequested(std::shared_ptr<review::PlayReviewInfo> info, review::ReviewErrorCode code);
    void FlowLaunched(review::ReviewErrorCode code);
    void Failed(const char* what, review::ReviewErrorCode code);
    int generation = 0;
};

}  // namespace services
