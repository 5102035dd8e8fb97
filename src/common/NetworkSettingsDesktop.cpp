// Starting a desktop's network settings program. The program is started in a
// grandchild, so the game never has a child to wait for and the program
// outlives a game that quits; a pipe closed on exec tells whether it started.
#include "common/NetworkSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace common {

namespace {

struct Known {
    const char* desktop;  // a name $XDG_CURRENT_DESKTOP holds on that desktop
    SettingsProgram program;
};

const std::vector<Known>& KnownList() {
    static const std::vector<Known> list = {
        {"GNOME", {"/usr/bin/gnome-control-center", {"network"}}},
        {"KDE", {"/usr/bin/systemsettings", {"kcm_networkmanagement"}}},
        {"X-Cinnamon", {"/usr/bin/cinnamon-settings", {"network"}}},
        {"", {"/usr/bin/nm-connection-editor", {}}},
    };
    return list;
}

std::optional<std::vector<SettingsProgram>>& Replaced() {
    static std::optional<std::vector<SettingsProgram>> programs;
    return programs;
}

bool Installed(const SettingsProgram& p) {
    struct stat st {};
    return !p.path.empty() && p.path[0] == '/' && ::stat(p.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(p.path.c_str(), X_OK) == 0;
}

/// Starts `p` detached; true once its program image is running.
bool Start(const SettingsProgram& p) {
    // Everything the children need is made before fork: after it only async-signal-safe calls.
    std::vector<char*> argv;
    std::vector<std::string> words = {p.path};
    words.insert(words.end(), p.args.begin(), p.args.end());
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            int quiet = ::open("/dev/null", O_RDWR);
            if (quiet >= 0) {
                ::dup2(quiet, 0);
                ::dup2(quiet, 1);
                ::dup2(quiet, 2);
            }
            ::execv(argv[0], argv.data());
            int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(report[1]);
    bool started = false;
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // The pipe closes without a word when the program image replaced the grandchild.
        int error = 0;
        ssize_t got;
        while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        started = got == 0;
    }
    ::close(report[0]);
    return started;
}

}  // namespace

std::vector<SettingsProgram> NetworkSettings::KnownPrograms(const std::string& currentDesktop) {
    std::vector<Known> ordered = KnownList();
    auto onThisDesktop = [&](const Known& k) {
        return *k.desktop && currentDesktop.find(k.desktop) != std::string::npos;
    };
    std::stable_partition(ordered.begin(), ordered.end(), onThisDesktop);
    std::vector<SettingsProgram> programs;
    for (const Known& k : ordered)
        programs.push_back(k.program);
    return programs;
}

std::optional<SettingsProgram> NetworkSettings::StartFirst(const std::vector<SettingsProgram>& programs) {
    for (const SettingsProgram& p : programs)
        if (Installed(p) && Start(p))
            return p;
    return std::nullopt;
}

std::optional<SettingsProgram> NetworkSettings::Open() {
    if (Replaced())
        return StartFirst(*Replaced());
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return StartFirst(KnownPrograms(desktop ? desktop : ""));
}

void NetworkSettings::UsePrograms(std::optional<std::vector<SettingsProgram>> programs) {
    Replaced() = std::move(programs);
}

}  // namespace common
