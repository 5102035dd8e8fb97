// Plays a recorded session (InputRecorder's lines) back: while recorded frames
// remain, each frame takes its input events and its time step from the file
// instead of the platform, so that with the same seed the session repeats
// exactly. A line that is not a recorded frame ends the replay there.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/InputEvent.h"

namespace engine {

class InputReplayer {
public:
    /// Reads the recorded frames of `path`; logs what it read or why it stopped.
    void Open(const std::string& path);
    /// Replaces `events` and `dt` with the next recorded frame; false when none is left.
    bool Next(std::vector<InputEvent>& events, double& dt);
    std::size_t FrameCount() const { return frames.size(); }

private:
    struct Frame {
        double dt;
        std::vector<InputEvent> events;
    };
    std::vector<Frame> frames;
    std::size_t next = 0;
};

}  // namespace engine
