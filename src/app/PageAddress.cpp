// Each query option is handed to the command-line parser as its own option,
// so the browser build checks values exactly as the desktop does.
#include "app/PageAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/platform/Log.h"

namespace app {
namespace {

constexpr std::size_t kMaxShots = 16;
constexpr long kMaxShotFrame = 1000000;

// Page keys stand on the left, command-line flags on the right. A flag added here also needs a
// branch in Take, or its value is checked and then dropped.
const std::map<std::string, std::string>& OptionNames() {
    static const std::map<std::string, std::string> names = {
        {"scene", "--scene"},   {"lang", "--language"}, {"seed", "--seed"},
        {"frames", "--frames"}, {"window", "--window"}, {"game", "--game"},
    };
    return names;
}

// Takes relative paths only: a leading slash is refused, and a colon is not among the allowed
// characters, so a full address with a scheme fails too. Two dots in a row are refused even inside
// a name such as a..b.
bool PlainPath(const std::string& path) {
    if (path.empty() || path.size() > 200 || path[0] == '/' || path.find("..") != std::string::npos)
        return false;
    return std::all_of(path.begin(), path.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/';
    });
}

bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

/// "NAME@FRAME,NAME@FRAME"; false for anything else.
bool ParseShots(const std::string& text, std::vector<PageShot>& shots) {
    // The loop also runs when start equals the size, so that the empty item after a trailing comma
    // is seen: "a@1," has size 4, start becomes 4, and the item without '@' fails the list. Empty
    // text fails the same way.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(',', start), text.size());
        std::string item = text.substr(start, end - start);
        auto at = item.find('@');
        PageShot shot;
        if (at == std::string::npos)
            return false;
        shot.name = item.substr(0, at);
        std::string frame = item.substr(at + 1);
        // from_chars succeeds even when it stops early, hence the test that p reached the end:
        // "60x" is refused. The list size is tested before the push, so sixteen shots fit and a
        // seventeenth fails the whole list.
        auto [p, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), shot.frame);
        if (!PlainName(shot.name) || ec != std::errc() || p != frame.data() + frame.size() ||
            shot.frame < 1 || shot.frame > kMaxShotFrame || shots.size() >= kMaxShots)
            return false;
        shots.push_back(shot);
        start = end + 1;
    }
    // The sort is stable, so shots of the same frame keep their order from the address.
    std::stable_sort(shots.begin(), shots.end(),
                     [](const PageShot& a, const PageShot& b) { return a.frame < b.frame; });
    return true;
}

/// Copies the one option `flag` set in `from` into `to`.
void Take(const std::string& flag, const CommandLine& from, CommandLine& to) {
    if (flag == "--game")
        to.game = from.game;
    else if (flag == "--scene")
        to.scene = from.scene;
    else if (flag == "--language")
        to.language = from.language;
    else if (flag == "--seed")
        to.seed = from.seed;
    else if (flag == "--frames")
        to.frames = from.frames;
    else if (flag == "--window") {
        to.windowWidth = from.windowWidth;
        to.windowHeight = from.windowHeight;
    }
}

}  // namespace

std::string DecodeQueryComponent(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // Both hex digits must be there, else the '%' is kept as it stands: "%2F" becomes '/',
            // while "100%" and "%G1" stay unchanged. Decoding is a single pass, so "%2541" gives
            // "%41".
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Walks the pairs between '&' signs. The page's own keys (replay, redraw, shots) are checked here;
// the others are translated by OptionNames and checked by ParseCommandLine. A refused value leaves
// the default in place and the walk goes on.
PageOptions ParsePageQuery(const std::string& query) {
    PageOptions options;
    std::string q = !query.empty() && query[0] == '?' ? query.substr(1) : query;
    // An address pasted together twice must not change its meaning silently: the first value counts.
    std::map<std::string, int> seen;
    std::size_t start = 0;
    while (start < q.size()) {
        std::size_t end = std::min(q.find('&', start), q.size());
        std::string pair = q.substr(start, end - start);
        start = end + 1;
        if (pair.empty())
            continue;
        // The pair is split before it is decoded, so an encoded "%26" or "%3D" stays part of the
        // value. Only the first '=' separates, and a key without one gets an empty value.
        auto eq = pair.find('=');
        std::string key = DecodeQueryComponent(pair.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : DecodeQueryComponent(pair.substr(eq + 1));
        // The key is counted before its value is checked, so a refused first value still shuts out
        // later ones: "replay=/a&replay=b" leaves replayUrl empty.
        if (++seen[key] > 1) {
            if (seen[key] == 2)
                engine::Log::Warning("Page address: '" + key +
                                     "' is given more than once; the first one counts");
            continue;
        }
        if (key == "replay") {
            if (PlainPath(value))
                options.replayUrl = value;
            else
                engine::Log::Warning("Page address: replay needs a path on this server, not '" + value +
                                     "'; ignored");
            continue;
        }
        if (key == "redraw") {
            if (value == "1" || value == "0")
                options.redrawEveryFrame = value == "1";
            else
                engine::Log::Warning("Page address: redraw takes 1 or 0, not '" + value + "'; ignored");
            continue;
        }
        if (key == "shots") {
            std::vector<PageShot> shots;
            if (ParseShots(value, shots))
                options.shots = std::move(shots);
            else
                engine::Log::Warning("Page address: shots needs NAME@FRAME,... (at most 16), not '" + value +
                                     "'; ignored");
            continue;
        }
        auto flag = OptionNames().find(key);
        if (flag == OptionNames().end()) {
            engine::Log::Warning("Page address: unknown option '" + key + "' ignored");
            continue;
        }
        std::string error;
        auto parsed = ParseCommandLine({flag->second, value}, error);
        if (!parsed) {
            // An unknown game shows the page that lists them, instead of some other game.
            options.unknownGame = options.unknownGame || key == "game";
            engine::Log::Warning("Page address: " + error + "; ignored");
            continue;
        }
        // The parser saw this one option alone, so only its field is copied; assigning the whole
        // result would undo the options read before it.
        Take(flag->second, *parsed, options.commandLine);
        if (key == "window")
            options.fixedWindow = true;
    }
    return options;
}

}  // namespace app
