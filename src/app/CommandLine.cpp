/*
 * Turns the program's arguments into a CommandLine, fits the window size to the allowed maximum
 * and picks the default data folder. Parsing goes through the arguments once and stops at the
 * first bad one, returning nothing and leaving the reason in `error` for the caller to show. It
 * checks the form of values but opens no files. The window limit is a separate step on the parsed
 * result: ParseCommandLine accepts sides up to 16384, and CapWindowSize then shrinks them and logs
 * a warning. No state is kept between calls.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "app/SceneList.h"
#include "engine/platform/Log.h"
#include "localization/TextTable.h"

namespace app {
namespace {
// True only if the whole text is a number that fits T: "", "12x", " 12" and "+12" all fail. `out`
// may have changed even so, since "12x" stores 12 before the leftover is noticed, so use it only
// after a true result.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
/// A name from the command line as an error line may show it: printable and short.
std::string Shown(const std::string& name) {
    std::string out;
    for (char c : name.substr(0, 40))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return name.size() > 40 ? out + "..." : out;
}
}  // namespace

const char* UsageText() {
    // Written by hand, so a change to the options in ParseCommandLine has to be made here too.
    return "Usage: faceoff [options]\n"
           "  --game NAME         run this game (the builds are listed below; default faceoff)\n"
           "  --scene NAME        start at this scene instead of the first one (testing)\n"
           "  --data-dir DIR      folder for preferences, logs and settings\n"
           "  --settings FILE     settings that override the built-in ones\n"
           "  --seed N            seed the random source (repeatable sessions)\n"
           "  --window WxH        window size in pixels (default 540x960)\n"
           "  --headless          run without a window (fixed 1/60 s frames)\n"
           "  --real-time         with --headless: one frame each 1/60 s of the clock, as a window\n"
           "                      keeps them, so work the game does in the background (sign-in,\n"
           "                      ad loads) takes as many frames as in the session played back\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   with --frames: save a PNG of the last frame\n"
           "  --record FILE       write every input event with its frame\n"
           "  --replay FILE       play a recorded session back\n"
           "  --language NAME     play in this language from now on (stored as \"jezik\"): Engleski,\n"
           "                      Srpski, Nemacki, Francuski, Spanski, Italijanski, Portugalski,\n"
           "                      Ruski, Grcki, Turski, Arapski, Japanski, Kineski or Koreanski\n"
           "  --report-first-frame  log when the first frame is on screen, in microseconds\n"
           "                      of the steady clock (bench/startup.sh reads it)\n"
           "  --verbose           show information lines on the terminal too (always in faceoff.log\n"
           "                      of the data folder; the terminal shows warnings and errors)\n"
           "  --help              show this text\n";
}

// On success `error` is left as it was, so callers must go by the returned optional. When an
// option is repeated, the last value counts.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--scene --headless" asks for a scene
        // named "--headless". Moving `i` on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after --help, so a bad option later on the line still ends in an error.
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--real-time") {
            cl.realTime = true;
        } else if (a == "--report-first-frame") {
            cl.reportFirstFrame = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--game") {
            if (!value(cl.game))
                return std::nullopt;
            // Checked while parsing, so a mistyped name fails at once with the list of games
            // instead of later in the start.
            if (!FindBuild(cl.game)) {
                error = "no game named '" + Shown(cl.game) + "'; games: " + BuildNames();
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(cl.scene))
                return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir))
                return std::nullopt;
        } else if (a == "--settings") {
            if (!value(cl.settingsFile))
                return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot))
                return std::nullopt;
        } else if (a == "--record") {
            if (!value(cl.recordFile))
                return std::nullopt;
        } else if (a == "--language") {
            if (!value(cl.language))
                return std::nullopt;
            if (!localization::IsPlainTableName(cl.language)) {
                error = "--language needs a language name such as Ruski, not '" + cl.language + "'";
                return std::nullopt;
            }
        } else if (a == "--replay") {
            if (!value(cl.replayFile))
                return std::nullopt;
        } else if (a == "--seed") {
            // Read as an unsigned 64-bit number, so "-1" is refused instead of wrapping round to a
            // huge seed.
            std::uint64_t seed = 0;
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a non-negative whole number, not '" + v + "'";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (a == "--frames") {
            if (!value(v))
                return std::nullopt;
            // The sign is tested separately because "-5" parses as a number, and a negative count
            // stands for "not given" after the loop. 0 is accepted.
            if (!ParseNumber(v, cl.frames) || cl.frames < 0) {
                error = "--frames needs a non-negative whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v))
                return std::nullopt;
            auto x = v.find('x');
            int w = 0, h = 0;
            // The missing 'x' is tested first, because the substr calls below rely on its
            // position. The split is at the first 'x', so "540x960" gives 540 and 960, while
            // "540x960x2" fails on "960x2" and "x960" on its empty width.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT between 64 and 16384, not '" + v + "'";
                return std::nullopt;
            }
            cl.windowWidth = w;
            cl.windowHeight = h;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // A screenshot is of the last frame, so without --frames the run is set to one frame. Done
    // after the loop so that the order of the two options does not matter; an explicit "--frames
    // 0" is kept.
    if (!cl.screenshot.empty() && cl.frames < 0)
        cl.frames = 1;
    return cl;
}

// Returns true if the size was changed, and false, with `cl` untouched, when both sides already
// fit.
bool CapWindowSize(CommandLine& cl) {
    int w = cl.windowWidth, h = cl.windowHeight;
    if (w <= kMaxWindowSide && h <= kMaxWindowSide)
        return false;
    // The smaller ratio makes both sides fit and keeps the shape. If the limit were 4096,
    // 8192x2048 would scale by 0.5 to 4096x1024.
    double scale = std::min(double(kMaxWindowSide) / w, double(kMaxWindowSide) / h);
    // A very long, thin window can scale to below 64 on its short side; it is raised to 64 there,
    // and the shape gives way. std::clamp needs kMaxWindowSide to be at least 64.
    cl.windowWidth = std::clamp(static_cast<int>(w * scale), 64, kMaxWindowSide);
    cl.windowHeight = std::clamp(static_cast<int>(h * scale), 64, kMaxWindowSide);
    engine::Log::Warning("Window " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                         std::to_string(kMaxWindowSide) + " on a side; opening it at " +
                         std::to_string(cl.windowWidth) + "x" + std::to_string(cl.windowHeight));
    return true;
}

// Tries XDG_DATA_HOME, then HOME, and treats an empty variable like an unset one. With
// HOME=/home/me and folder "faceoff" the result is /home/me/.local/share/faceoff. With neither, it
// is ".faceoff" in the working directory. Only the path is built; nothing is created here.
std::string DefaultDataDir(const std::string& folder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + folder;
    return "." + folder;
}

}  // namespace app
