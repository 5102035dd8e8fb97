// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    /// The build to run (`--game`); empty runs the default one.
    std::string game;
    std::string scene;
    std::string dataDir;
    std::string settingsFile;
    std::optional<std::uint64_t> seed;
    int windowWidth = 540, windowHeight = 960;
    bool headless = false;
    /// Headless frames kept to the wall clock, one each 1/60 s as a window keeps them.
    bool realTime = false;
    long frames = -1;
    std::string screenshot;
    std::string recordFile;
    std::string replayFile;
    /// A game-text table name such as "Ruski", stored as the language before the first scene.
    std::string language;
    bool help = false;
    /// Say when the first frame is on screen (the start-up benchmark reads it).
    bool reportFirstFrame = false;
    /// Information lines on the terminal too, not only in the log file.
    bool verbose = false;
};

/// Parses the arguments; on failure returns nothing and sets `error` to one line.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
/// The largest window side: a 4K screen either way round. Each pixel costs
/// several buffers (window, renderer, screenshot), so 16384 x 16384 took 5.5 GB.
constexpr int kMaxWindowSide = 4096;
/// Shrinks a window larger than kMaxWindowSide on a side, keeping its shape as
/// far as the 64-pixel minimum allows, with one log line; true when it did.
bool CapWindowSize(CommandLine& cl);
/// The data folder of a build whose folder name is `folder`: $XDG_DATA_HOME/folder, else
/// ~/.local/share/folder.
std::string DefaultDataDir(const std::string& folder = "faceoff");

}  // namespace app
