// The playback side of sessions: the file is read whole when the replay
// opens; every frame after that only hands out what was read.
#include "engine/InputReplayer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

// Reads one JSON object per line, each with a dt and an events array. If the file cannot be opened
// no frames are added.
void InputReplayer::Open(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("Could not open the replay file " + path);
        return;
    }
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        // Blank lines are counted too, so the number in an error message matches the line in the
        // file.
        ++lineNo;
        if (text.empty())
            continue;
        try {
            auto j = nlohmann::json::parse(text);
            Frame f{j.at("dt").get<double>(), {}};
            for (auto& ev : j.at("events")) {
                // The type is required and must be known; the other fields fall back to zero or
                // None when absent.
                auto type = InputEventTypeFromName(ev.at("type").get<std::string>());
                if (!type)
                    throw std::runtime_error("unknown event type");
                InputEvent e;
                e.type = *type;
                e.x = ev.value("x", 0.0f);
                e.y = ev.value("y", 0.0f);
                e.id = ev.value("id", 0LL);
                e.key = KeyFromName(ev.value("key", std::string("None")));
                f.events.push_back(e);
            }
            // A frame is added only after its whole line has parsed, so one bad event drops that
            // entire frame while the earlier frames stay playable.
            frames.push_back(std::move(f));
        } catch (const std::exception& e) {
            Log::Error("Replay file " + path + " line " + std::to_string(lineNo) +
                       " is not a recorded frame (" + e.what() + "); replay stops there");
            break;
        }
    }
    Log::Info("Replaying " + std::to_string(frames.size()) + " frames from " + path);
}

// Returns false with both outputs untouched once the frames run out. With three frames, the third
// call still returns true and logs the end; the fourth returns false.
bool InputReplayer::Next(std::vector<InputEvent>& events, double& dt) {
    if (next >= frames.size())
        return false;
    events = frames[next].events;
    dt = frames[next].dt;
    if (++next == frames.size())
        Log::Info("Replay finished; live input resumes");
    return true;
}

}  // namespace engine
