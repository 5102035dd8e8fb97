// The desktop's review service: the request answers after a set time on the
// main thread's clock; a launch puts the rating dialog over the game and
// answers when the player submits or declines (success either way, as the
// store's service reports), or, with the dialog switched off, answers after a
// set time having shown nothing. Either step can be made to fail by the
// error's name. Settings under "review": "requestSeconds", "launchSeconds",
// "requestError", "launchError", "showDialog".
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/review/ReviewService.h"

namespace services::review {

struct SimulatedReviewSettings {
    float requestSeconds = 0.3f;
    float launchSeconds = 2.0f;
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    /// False: a launch shows nothing and answers after `launchSeconds`.
    bool showDialog = true;

    /// From the "review" settings; times clamped to 0..60 s.
    static SimulatedReviewSettings FromSettings();
};

/// Managers whose answers are timed by `host` (a long-lived component).
ReviewManagerFactory SimulatedReviewFactory(engine::Component* host, SimulatedReviewSettings settings);

class RatingDialog;
/// The dialog the managers of `factory` show (tests tap it); null for another factory.
RatingDialog* ShownRatingDialog(const ReviewManagerFactory& factory);

}  // namespace services::review
