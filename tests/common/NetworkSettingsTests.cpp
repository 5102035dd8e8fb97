// The desktop's network settings programs: fixed absolute paths, the running
// desktop's own first; only an installed, executable program is started, with
// exactly its fixed arguments, and the game does not wait for it to end.
#include "common/NetworkSettings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using common::NetworkSettings;
using common::SettingsProgram;

TEST(NetworkSettings, KnownProgramsAreFixedPathsWithTheDesktopsOwnFirst) {
    struct Case {
        const char* desktop;
        const char* first;
    };
    for (const Case& c : {Case{"", "/usr/bin/gnome-control-center"}, Case{"KDE", "/usr/bin/systemsettings"},
                          Case{"X-Cinnamon", "/usr/bin/cinnamon-settings"},
                          Case{"ubuntu:GNOME", "/usr/bin/gnome-control-center"},
                          Case{"XFCE", "/usr/bin/gnome-control-center"}}) {
        auto programs = NetworkSettings::KnownPrograms(c.desktop);
        ASSERT_EQ(programs.size(), 4u) << c.desktop;
        EXPECT_EQ(programs.front().path, c.first) << c.desktop;
        for (const SettingsProgram& p : programs)
            EXPECT_EQ(p.path.rfind("/usr/bin/", 0), 0u) << p.path;
    }
    EXPECT_EQ(NetworkSettings::KnownPrograms("KDE").front().args,
              std::vector<std::string>{"kcm_networkmanagement"});
}

TEST(NetworkSettings, OnlyAnInstalledExecutableIsStartedWithItsOwnArguments) {
    auto folder = std::filesystem::temp_directory_path() / ("faceoff-netset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string plain = (folder / "not-a-program").string();
    std::ofstream(plain) << "#!/bin/sh\n";
    std::string fifo = (folder / "said").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_FALSE(NetworkSettings::StartFirst({}));
    EXPECT_FALSE(NetworkSettings::StartFirst({{"/no/such/program", {}}, {plain, {}}, {"sh", {"-c", "true"}}}))
        << "missing, not executable, not an absolute path";

    // The program says its arguments into a pipe the test reads: no waiting on a clock.
    auto started = NetworkSettings::StartFirst(
        {{"/no/such/program", {}},
         {"/bin/sh", {"-c", "printf '%s|%s' \"$0\" \"$1\" > " + fifo, "a b", "c"}}});
    ASSERT_TRUE(started);
    EXPECT_EQ(started->path, "/bin/sh");
    int in = ::open(fifo.c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    char said[64] = {};
    ssize_t got = ::read(in, said, sizeof said - 1);
    ::close(in);
    EXPECT_EQ(std::string(said, got > 0 ? static_cast<std::size_t>(got) : 0), "a b|c")
        << "each argument arrives whole, no shell splits it";
    std::filesystem::remove_all(folder);
}
