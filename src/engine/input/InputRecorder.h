// Writes a session's input as it is played: one JSON line per frame with the
// frame number, the time step and the input events, flushed at once so that a
// crash keeps everything up to the frame before it. InputReplayer reads such
// a file back.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    /// Starts a new record file (an old one is replaced); logs when it cannot.
    void Open(const std::string& path);
    /// Appends one frame.
    void Write(long frame, double dt, const std::vector<InputEvent>& events);

private:
    std::ofstream out;
};

}  // namespace engine
