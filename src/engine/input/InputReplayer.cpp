// The playback side of sessions. Every line is outside input: its length, its
// nesting and every number in it are checked before the frame is used.
#include "engine/input/InputReplayer.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"

namespace engine {
namespace {

// A last line without a newline still counts as Line; End means that not one byte was left.
enum class LineRead { Line, End, TooLong };

// One line without its newline, read byte by byte from the stream's buffer so
// that a line with no end never grows past `max`.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t max) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        // Kept as an int so that the end marker stays distinct from a byte of value 0xFF.
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n')
            return LineRead::Line;
        // Tested after the newline, so a line of exactly `max` bytes passes and one byte more is
        // refused. The rest of a refused line stays unread, which is why Next must stop there.
        if (line.size() == max)
            return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

// A missing coordinate is no error: `out` keeps the value it came with, 0 for a fresh InputEvent.
bool Coordinate(const nlohmann::json& ev, const char* name, float& out, std::string& error) {
    auto it = ev.find(name);
    if (it == ev.end())
        return true;
    // Anything but a number becomes NaN, so the test below refuses it together with infinities.
    // The range is checked as a double because 1e39, for one, does not fit a float.
    double v = it->is_number() ? it->get<double>() : std::nan("");
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        error = std::string("'") + name + "' is not a finite number";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool FingerId(const nlohmann::json& ev, long long& out, std::string& error) {
    auto it = ev.find("id");
    if (it == ev.end())
        return true;
    // 9223372036854775808 is one more than a long long holds and would come out negative. Setting
    // the iterator to the end sends it to the same error as a fraction or a string.
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<long long>::max()))
        it = ev.end();
    if (it == ev.end() || !it->is_number_integer()) {
        error = "'id' is not a whole number of 64 bits";
        return false;
    }
    out = it->get<long long>();
    return true;
}

bool Event(const nlohmann::json& ev, InputEvent& e, std::string& error) {
    if (!ev.is_object() || !ev.contains("type") || !ev["type"].is_string()) {
        error = "an event has no type";
        return false;
    }
    auto type = InputEventTypeFromName(ev["type"].get<std::string>());
    if (!type) {
        error = "unknown event type";
        return false;
    }
    e.type = *type;
    if (!Coordinate(ev, "x", e.x, error) || !Coordinate(ev, "y", e.y, error) || !FingerId(ev, e.id, error))
        return false;
    if (auto key = ev.find("key"); key != ev.end()) {
        if (!key->is_string()) {
            error = "'key' is not a key name";
            return false;
        }
        // An unknown key name does not end the replay; the event goes on with None.
        e.key = KeyFromName(key->get<std::string>());
    }
    return true;
}

}  // namespace

bool InputReplayer::ParseFrame(std::string_view line, double& dt, std::vector<InputEvent>& events,
                               std::string& error) {
    auto j = ParseBoundedJson(line, error, {kMaxLineBytes, 8});
    if (!j)
        return false;
    if (!j->is_object() || !j->contains("dt") || !(*j)["dt"].is_number() || !j->contains("events") ||
        !(*j)["events"].is_array()) {
        error = "no time step and events";
        return false;
    }
    double step = (*j)["dt"].get<double>();
    // Both 0 and kMaxStep itself are accepted.
    if (!std::isfinite(step) || step < 0 || step > kMaxStep) {
        error = "the time step is not between 0 and " + std::to_string(int(kMaxStep)) + " seconds";
        return false;
    }
    // Events gather in a local list, and the outputs are assigned only after the whole line has
    // passed, so a bad line leaves the caller's `dt` and `events` as they were.
    std::vector<InputEvent> read;
    for (const auto& ev : (*j)["events"]) {
        InputEvent e;
        if (!Event(ev, e, error))
            return false;
        read.push_back(e);
    }
    dt = step;
    events = std::move(read);
    return true;
}

void InputReplayer::Open(const std::string& file) {
    path = file;
    in.open(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not open the replay file " + path);
        return;
    }
    Log::Info("Replaying frames from " + path);
}

// Closing the stream is what makes the stop final: later calls to Next fail their loop condition
// and return false without logging again.
void InputReplayer::Stop(const std::string& why) {
    Log::Error("Replay file " + path + " line " + std::to_string(lineNo) + " " + why +
               "; replay stops there");
    in.close();
}

bool InputReplayer::Next(std::vector<InputEvent>& events, double& dt) {
    std::string line, error;
    while (in.is_open()) {
        ++lineNo;
        switch (ReadLine(in, line, kMaxLineBytes)) {
            case LineRead::End:
                Log::Info("Replay finished after " + std::to_string(played) + " frames; live input resumes");
                in.close();
                return false;
            case LineRead::TooLong:
                Stop("is longer than " + std::to_string(kMaxLineBytes) + " bytes");
                return false;
            case LineRead::Line:
                // Leaves only the switch; the line is parsed below.
                break;
        }
        if (line.empty())
            continue;
        if (!ParseFrame(line, dt, events, error)) {
            Stop("is not a recorded frame (" + error + ")");
            return false;
        }
        ++played;
        return true;
    }
    return false;
}

}  // namespace engine
