// The record side of sessions: see InputRecorder.h for the line format.
#include "engine/input/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

void InputRecorder::Open(const std::string& path) {
    out.open(path, std::ios::trunc);
    if (!out)
        Log::Error("Could not open the input record file " + path);
}

void InputRecorder::Write(long frame, double dt, const std::vector<InputEvent>& events) {
    // After a failed Open, or without one, writing does nothing, so the caller need not check each
    // frame.
    if (!out.is_open())
        return;
    nlohmann::json line = {{"frame", frame}, {"dt", dt}};
    auto list = nlohmann::json::array();
    for (auto& e : events) {
        nlohmann::json j = {{"type", InputEventTypeName(e.type)}, {"x", e.x}, {"y", e.y}};
        // A zero id and a None key are left out to keep lines short; on playback the fields keep
        // InputEvent's defaults, which are these same values.
        if (e.id)
            j["id"] = e.id;
        if (e.key != KeyCode::None)
            j["key"] = KeyName(e.key);
        list.push_back(j);
    }
    line["events"] = list;
    out << line.dump() << '\n';
    out.flush();
}

}  // namespace engine
