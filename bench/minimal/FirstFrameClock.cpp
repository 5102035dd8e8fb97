// Times one run of a program from the moment it is started to the moment it
// says its first frame is on screen, and to its exit: the start-up benchmark
// compares the game and the minimal SDL2 program by the first figure, which a
// run timed to its exit would blur with everything each tears down on the way
// out. Both are asked with --report-first-frame and answer with one line on
// their error output, "First frame presented at N us", N read from the same
// steady clock as here. The kernel's account of the finished child gives the
// CPU it used to its exit (user and system, its threads included) and its
// peak resident memory.
// Usage: first_frame_clock PROGRAM [ARGS...];
// prints "FIRST_MS EXIT_MS CPU_MS PEAK_RSS_KIB".
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {
long long NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_clock PROGRAM [ARGS...]\n");
        return 2;
    }
    std::vector<char*> args(argv + 1, argv + argc);
    args.push_back(const_cast<char*>("--report-first-frame"));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("first_frame_clock: pipe");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    long long start = NowMicros();
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[1], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "first_frame_clock: cannot start %s: %s\n", argv[1], std::strerror(spawned));
        return 2;
    }
    // The whole error output is read (a child blocked on a full pipe would never exit).
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            output.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    long long end = NowMicros();
    static const char kSaid[] = "First frame presented at ";
    std::size_t at = output.find(kSaid);
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "first_frame_clock: %s did not report a first frame (status %d)\n%s", argv[1],
                     status, output.c_str());
        return 1;
    }
    long long presented = std::stoll(output.substr(at + sizeof kSaid - 1));
    auto millis = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    std::printf("%.3f %.3f %.3f %ld\n", static_cast<double>(presented - start) / 1000.0,
                static_cast<double>(end - start) / 1000.0, millis(usage.ru_utime) + millis(usage.ru_stime),
                usage.ru_maxrss);
    return 0;
}
