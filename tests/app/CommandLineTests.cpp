// The command line: good and bad options, the window size cap, and the binary's
// exit codes and what reaches the terminal.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "engine/platform/Log.h"

// The first four tests call app::ParseCommandLine and app::CapWindowSize directly and check the
// returned values, the error string and the captured log. The last two start FACEOFF_BINARY
// through the shell and judge it by its exit status, the files it leaves and its redirected error
// stream. Each of these two works in a temporary folder of its own, writes a settings.json with
// empty endpoints there before the first run, and removes the folder at the end.
TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    // Options without a value stand directly before other options, as --headless before --frames,
    // so a parser that took the next word as their value would fail here.
    auto cl = app::ParseCommandLine(
        {"--game",     "race",       "--scene", "TicTacToe",    "--data-dir", "/tmp/d",
         "--settings", "s.json",     "--seed",  "42",           "--window",   "800x600",
         "--headless", "--frames",   "30",      "--screenshot", "x.png",      "--record",
         "r.jsonl",    "--replay",   "p.jsonl", "--language",   "Ruski",      "--report-first-frame",
         "--verbose",  "--real-time"},
        error);
    // This has to be an ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->game, "race");
    EXPECT_EQ(cl->scene, "TicTacToe");
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->settingsFile, "s.json");
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->windowWidth, 800);
    EXPECT_EQ(cl->windowHeight, 600);
    EXPECT_TRUE(cl->headless);
    EXPECT_TRUE(cl->realTime);
    EXPECT_EQ(cl->frames, 30);
    EXPECT_EQ(cl->screenshot, "x.png");
    EXPECT_EQ(cl->recordFile, "r.jsonl");
    EXPECT_EQ(cl->replayFile, "p.jsonl");
    EXPECT_EQ(cl->language, "Ruski");
    EXPECT_TRUE(cl->reportFirstFrame);
    EXPECT_TRUE(cl->verbose);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    // The cases cover a missing value, a negative, non-numeric or fractional number, a window with
    // no height, a cut-off height or too small a size, a language that is a path, and a game name
    // that differs from "race" only in its capital. The name ending in a newline checks that the
    // input cannot break the message into two lines.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--seed"},           {"--seed", "-1"},           {"--seed", "abc"},
        {"--frames", "1.5"}, {"--window", "800"},  {"--window", "10x10"},      {"--window", "800x"},
        {"--scene"},         {"--language"},       {"--language", "../Ruski"}, {"--game"},
        {"--game", "Race"},  {"--game", "duel\n"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(app::ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, AnUnknownGameIsNamedWithEveryBuildOnOneLine) {
    std::string error;
    // The name is 100 letters followed by the escape sequence that clears a terminal. However long
    // and odd the name is, the message must stay on one line, drop the escape character and still
    // list the builds.
    EXPECT_FALSE(app::ParseCommandLine({"--game", std::string(100, 'x') + "\x1b[2J"}, error));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << "a terminal escape reached the error line";
    for (const char* build : {"faceoff", "classic", "race", "race3", "practice", "tictactoe", "composer"})
        EXPECT_NE(error.find(build), std::string::npos) << build;
}

TEST(CommandLine, AWindowLargerThanAFourKScreenIsShrunkWithOneLogLine) {
    struct Case {
        int w, h, cappedW, cappedH;
    };
    // The larger side comes down to 4096 and the other shrinks by the same factor: 540x16384 is
    // divided by 4 and gives 135x4096, 8192x4000 is halved to 4096x2000. A side does not go below
    // 64 in this: 16384x64 would give a height of 16, but 64 is expected. Exactly 4096 is still
    // allowed.
    for (const Case& c :
         {Case{540, 960, 540, 960}, Case{4096, 4096, 4096, 4096}, Case{16384, 16384, 4096, 4096},
          Case{540, 16384, 135, 4096}, Case{16384, 64, 4096, 64}, Case{8192, 4000, 4096, 2000}}) {
        // The capture is made anew for each case, so the count below concerns this one call.
        engine::LogCapture logs;
        app::CommandLine cl;
        cl.windowWidth = c.w;
        cl.windowHeight = c.h;
        bool capped = app::CapWindowSize(cl);
        EXPECT_EQ(cl.windowWidth, c.cappedW) << c.w << "x" << c.h;
        EXPECT_EQ(cl.windowHeight, c.cappedH) << c.w << "x" << c.h;
        // The return value must be true as soon as either side changed, and the log line must
        // appear in just those cases.
        EXPECT_EQ(capped, c.w != c.cappedW || c.h != c.cappedH);
        EXPECT_EQ(logs.Count("is larger than 4096 on a side"), capped ? 1 : 0);
    }
}

TEST(CommandLine, TheBinaryExitsWithTheRightCodes) {
    std::string bin = FACEOFF_BINARY;
    // The order matters: output goes to /dev/null first, and then errors follow it there.
    std::string quiet = " >/dev/null 2>&1";
    auto run = [&](const std::string& args) {
        // std::system returns a wait status, not the exit code, so the code has to be extracted
        // before it is compared with 0 or 2.
        int status = std::system((bin + " " + args + quiet).c_str());
        return WEXITSTATUS(status);
    };
    // A folder of this run's own, so that two test runs at once keep apart.
    std::string folder = (std::filesystem::temp_directory_path() / "faceoff-cli-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string itself, so paths may be built from
    // the folder name only after this call.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    std::string dir = "--data-dir " + folder;
    // The game's own downloads stay off: a test reaches no host but the loopback one.
    std::ofstream(std::filesystem::path(folder) / "settings.json")
        << R"({"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}})";
    // A finished run and --help exit with 0; an unknown option, scene or game exits with 2.
    EXPECT_EQ(run("--headless --frames 10 " + dir), 0);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("--no-such-option"), 2);
    EXPECT_EQ(run("--headless --frames 1 --scene NoSuchScene " + dir), 2);
    EXPECT_EQ(run("--headless --frames 10 --game tictactoe " + dir), 0);
    EXPECT_EQ(run("--game checkers"), 2);
    // Without --data-dir each game keeps its own folder under the data home.
    std::string home = "XDG_DATA_HOME=" + folder + " ";
    // The run below gets no --data-dir, so the settings that keep downloads off must already lie
    // in the folder it will choose, "faceoff-" followed by the game's name.
    std::filesystem::create_directories(std::filesystem::path(folder) / "faceoff-composer");
    std::filesystem::copy_file(std::filesystem::path(folder) / "settings.json",
                               std::filesystem::path(folder) / "faceoff-composer" / "settings.json");
    // The assignment in front of the command sets the variable for that one process. The raw
    // status can be compared here, since a normal exit with code 0 gives a status of 0.
    EXPECT_EQ(std::system((home + bin + " --headless --frames 2 --game composer" + quiet).c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "faceoff-composer" / "faceoff.log"));
    std::error_code ignored;
    // With an error code passed in, a failed removal does not throw and so does not fail the test.
    std::filesystem::remove_all(folder, ignored);
}

// The terminal gets warnings and errors; every line, information included, goes
// to faceoff.log in the data folder, and --verbose puts the information lines
// on the terminal as well.
TEST(CommandLine, TheTerminalShowsWarningsAndTheLogFileEverything) {
    std::string folder = (std::filesystem::temp_directory_path() / "faceoff-log-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    std::filesystem::path dir(folder);
    std::ofstream(dir / "settings.json")
        << R"({"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}})";
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto run = [&](const std::string& extra) {
        // A broken preference file is an error line the player should see.
        std::ofstream(dir / "prefs.json") << "{\"jezik\": [broken";
        // The old log goes before each run, so lines of the first run cannot satisfy the checks on
        // the second.
        std::filesystem::remove(dir / "faceoff.log");
        // Only the error stream is redirected to terminal.txt, and each run overwrites it.
        std::string command = std::string(FACEOFF_BINARY) + " --headless --frames 30 --scene MainScene " +
                              "--data-dir " + folder + extra + " 2>" + (dir / "terminal.txt").string();
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << command;
        return std::pair{read(dir / "terminal.txt"), read(dir / "faceoff.log")};
    };
    auto [terminal, file] = run("");
    EXPECT_EQ(terminal.find("[info]"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[error] Preference file"), std::string::npos) << terminal;
    EXPECT_NE(file.find("[info]"), std::string::npos);
    EXPECT_NE(file.find("[error] Preference file"), std::string::npos);

    auto [verboseTerminal, verboseFile] = run(" --verbose");
    EXPECT_NE(verboseTerminal.find("[info]"), std::string::npos);
    EXPECT_NE(verboseFile.find("[info]"), std::string::npos);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
