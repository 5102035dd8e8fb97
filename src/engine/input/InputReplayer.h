// Plays a recorded session (InputRecorder's lines) back: while recorded frames
// remain, each frame takes its input events and its time step from the file
// instead of the platform, so that with the same seed the session repeats
// exactly. The file is read one line per frame, so a replay of any length
// costs one line of memory; a line longer than kMaxLineBytes or one that is not
// a recorded frame ends the replay there, with one log line.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputReplayer {
public:
    /// The longest line read: a frame of the twenty touches a screen reports takes ~2 KiB.
    static constexpr std::size_t kMaxLineBytes = 1u << 20;
    /// The longest time step a recorded frame may carry, in seconds.
    static constexpr double kMaxStep = 3600;

    /// Opens `path` for playback; logs when it cannot.
    void Open(const std::string& path);
    /// Replaces `events` and `dt` with the next recorded frame; false when none is left.
    bool Next(std::vector<InputEvent>& events, double& dt);
    /// Frames played so far.
    std::size_t FrameCount() const { return played; }

    /// Reads one recorded line; false and a one-line `error` when it is not a frame.
    static bool ParseFrame(std::string_view line, double& dt, std::vector<InputEvent>& events,
                           std::string& error);

private:
    void Stop(const std::string& why);

    std::ifstream in;
    std::string path;
    long lineNo = 0;
    std::size_t played = 0;
};

}  // namespace engine
