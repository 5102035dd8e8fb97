// The desktop's review service: each step answers after a set time on the
// main thread's clock, and either step can be made to fail by the error's
// name. Settings under "review": "requestSeconds", "launchSeconds",
// "requestError", "launchError".
#pragma once

#include <memory>

#include "engine/Component.h"
#include "services/review/ReviewService.h"

namespace services::review {

struct SimulatedReviewSettings {
    float requestSeconds = 0.3f;
    float launchSeconds = 2.0f;
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;

    /// From the "review" settings; times clamped to 0..60 s.
    static SimulatedReviewSettings FromSettings();
};

/// Managers whose answers are timed by `host` (a long-lived component).
ReviewManagerFactory SimulatedReviewFactory(engine::Component* host, SimulatedReviewSettings settings);

}  // namespace services::review
