// The store's in-app review service as the review prompt reaches it: a
// manager per request that asks for a review flow and then launches it, each
// step answering later with a ticket or an error code. On the desktop the
// simulated service answers after set times, can fail either step by the
// error's name, and its launch puts an in-game rating dialog over the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services::review {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// "NoError", "ErrorRequestingFlow", ...
const char* ReviewErrorCodeName(ReviewErrorCode code);
/// The code a name stands for; NoError for an unknown or empty name.
ReviewErrorCode ReviewErrorCodeFromName(const std::string& name);

/// The ticket a successful request hands over for the launch.
struct PlayReviewInfo {
    int ticket = 0;
};

class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    /// Answers once, on the main thread, with a ticket or an error.
    virtual void RequestReviewFlow(
        std::function<void(std::shared_ptr<PlayReviewInfo>, ReviewErrorCode)> done) = 0;
    /// Answers once, on the main thread, when the flow has run.
    virtual void LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info,
                                  std::function<void(ReviewErrorCode)> done) = 0;
};

/// Makes the manager of one request.
using ReviewManagerFactory = std::function<std::unique_ptr<ReviewManager>()>;

}  // namespace services::review
