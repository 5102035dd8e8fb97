// Class-wide state of the ad orchestration that other scenes read. For now it
// holds only whether a full-screen ad is on screen; the ad orchestration sets
// it when it shows and closes one.
#pragma once

namespace ads {

struct VideoReklame {
    /// A full-screen ad is being shown.
    static inline bool ReklamePrikazane = false;
};

}  // namespace ads
