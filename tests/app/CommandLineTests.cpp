// The command line: good and bad options, the window size cap, and the binary's
// exit codes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "engine/Log.h"

// Checks the command line at two levels: the parsing and window-capping functions are called
// directly, and the built binary is run through the shell for its exit codes. Parsing gives either
// a filled option object or an empty result with an error text. Capping then changes the window
// size in such an object and reports whether it did.
TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    // Options with a value and plain switches are mixed on purpose: --headless takes none, so the
    // --frames right after it must be read as an option and not as its value.
    auto cl = app::ParseCommandLine({"--scene",    "TicTacToe",
                                     "--data-dir", "/tmp/d",
                                     "--settings", "s.json",
                                     "--seed",     "42",
                                     "--window",   "800x600",
                                     "--headless", "--frames",
                                     "30",         "--screenshot",
                                     "x.png",      "--record",
                                     "r.jsonl",    "--replay",
                                     "p.jsonl",    "--language",
                                     "Ruski",      "--report-first-frame"},
                                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->scene, "TicTacToe");
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->settingsFile, "s.json");
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->windowWidth, 800);
    EXPECT_EQ(cl->windowHeight, 600);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 30);
    EXPECT_EQ(cl->screenshot, "x.png");
    EXPECT_EQ(cl->recordFile, "r.jsonl");
    EXPECT_EQ(cl->replayFile, "p.jsonl");
    EXPECT_EQ(cl->language, "Ruski");
    EXPECT_TRUE(cl->reportFirstFrame);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    // The rows cover an unknown option, a value missing at the end, numbers with a sign, letters
    // or a fraction, a window with no height or too small, and a language name that contains a
    // path.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--seed"},          {"--seed", "-1"},           {"--seed", "abc"},
        {"--frames", "1.5"}, {"--window", "800"}, {"--window", "10x10"},      {"--window", "800x"},
        {"--scene"},         {"--language"},      {"--language", "../Ruski"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row, so a non-empty error belongs to this row and is not left
        // from the one before.
        std::string error;
        EXPECT_FALSE(app::ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, AWindowLargerThanAFourKScreenIsShrunkWithOneLogLine) {
    struct Case {
        int w, h, cappedW, cappedH;
    };
    // Both sides shrink by the same factor: 540x16384 is divided by 4 and gives 135x4096, and
    // 8192x4000 is halved to 4096x2000. Exactly 4096 is still within the limit. For 16384x64 a
    // quarter would leave a height of 16, but the height stays at 64, so the shape is not kept
    // there.
    for (const Case& c :
         {Case{540, 960, 540, 960}, Case{4096, 4096, 4096, 4096}, Case{16384, 16384, 4096, 4096},
          Case{540, 16384, 135, 4096}, Case{16384, 64, 4096, 64}, Case{8192, 4000, 4096, 2000}}) {
        // Made anew for each case, so the count below covers this call alone: one line when the
        // size was capped, none otherwise.
        engine::LogCapture logs;
        app::CommandLine cl;
        cl.windowWidth = c.w;
        cl.windowHeight = c.h;
        bool capped = app::CapWindowSize(cl);
        EXPECT_EQ(cl.windowWidth, c.cappedW) << c.w << "x" << c.h;
        EXPECT_EQ(cl.windowHeight, c.cappedH) << c.w << "x" << c.h;
        EXPECT_EQ(capped, c.w != c.cappedW || c.h != c.cappedH);
        EXPECT_EQ(logs.Count("is larger than 4096 on a side"), capped ? 1 : 0);
    }
}

TEST(CommandLine, TheBinaryExitsWithTheRightCodes) {
    std::string bin = FACEOFF_BINARY;
    std::string quiet = " >/dev/null 2>&1";
    auto run = [&](const std::string& args) {
        // The shell's result is a wait status, not the exit code itself, so WEXITSTATUS has to
        // extract it. The redirection comes last and silences both output streams of the binary.
        int status = std::system((bin + " " + args + quiet).c_str());
        return WEXITSTATUS(status);
    };
    // A folder of this run's own, so that two test runs at once keep apart.
    std::string folder = (std::filesystem::temp_directory_path() / "faceoff-cli-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs the
    // string's own buffer and must run before the path is copied into the argument below.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    std::string dir = "--data-dir " + folder;
    // The game's own downloads stay off: a test reaches no host but the loopback one.
    std::ofstream(std::filesystem::path(folder) / "settings.json")
        << R"({"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}})";
    EXPECT_EQ(run("--headless --frames 10 " + dir), 0);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("--no-such-option"), 2);
    // The options themselves are well formed here; an unknown scene name ends with the same code 2
    // as an unknown option.
    EXPECT_EQ(run("--headless --frames 1 --scene NoSuchScene " + dir), 2);
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, so clean-up cannot fail
    // the test.
    std::filesystem::remove_all(folder, ignored);
}
