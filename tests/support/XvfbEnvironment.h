// Gives the window tests a display: when none is set, a private Xvfb server
// is started for the test program (it reports its display number through a
// pipe once it is ready), or SDL's offscreen driver when Xvfb is missing.
// Sound goes to SDL's dummy driver unless a test picks another (the disk
// driver of the sound tests). A test program that opens windows
// includes this header from one of its files.
#pragma once

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace support {

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const char* display = std::getenv("DISPLAY");
        if (display && *display)
            return UseX11();
        int fds[2];
        if (pipe(fds) != 0)
            return Offscreen();
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // The server must not hold the test's output open after the test ends.
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (child > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (child <= 0 || number.empty()) {
            if (child > 0)
                waitpid(child, nullptr, 0);
            return Offscreen();
        }
        server = child;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        UseX11();
    }
    void TearDown() override {
        SDL_Quit();
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

private:
    static void Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    // Pinned so that a missing X connection fails the test instead of drawing unseen.
    // The environment's own hold on SDL's video keeps one X connection open for the
    // whole program: an X server resets when its last client leaves, and a window
    // opened during the reset would fail.
    static void UseX11() {
        setenv("SDL_VIDEODRIVER", "x11", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    pid_t server = 0;
};

/// Registers the environment once per program (the header may be included from one file only).
inline ::testing::Environment* const xvfbEnvironment =
    ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

}  // namespace support
