// A recorded session given to --replay: read a line at a time, each line a
// frame until the first one that is not.
// Links: faceoff_engine
// Seeds: tests/fuzz/seeds/Replay
#include <cmath>
#include <sstream>

#include "engine/input/InputReplayer.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::istringstream in(fuzz::Text(data, size));
    std::string line, error;
    while (std::getline(in, line)) {
        double dt = 0;
        std::vector<engine::InputEvent> events;
        if (line.empty())
            continue;
        if (!engine::InputReplayer::ParseFrame(line, dt, events, error))
            break;
        fuzz::Check(std::isfinite(dt) && dt >= 0 && dt <= engine::InputReplayer::kMaxStep,
                    "a sane time step");
        for (const auto& e : events)
            fuzz::Check(std::isfinite(e.x) && std::isfinite(e.y), "finite positions");
    }
    return 0;
}
