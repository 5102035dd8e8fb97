// Log sinks. Lines are written on the main thread in normal use; the mutex only
// keeps lines from worker threads (ad callbacks) from interleaving.
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Guards the settings below and also the `lines` of each registered capture.
std::mutex logMutex;
bool echo = true;
LogLevel terminalLevel = LogLevel::Info;
FILE* logFile = nullptr;
std::vector<LogCapture*> captures;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// The lock is held across all the sinks and is not recursive, so nothing called from here may log.
void Log::Write(LogLevel level, const std::string& text) {
    std::lock_guard lock(logMutex);
    // The threshold and the echo switch affect the terminal only; the file and the captures
    // receive lines of every level.
    if (echo && level >= terminalLevel)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    if (logFile) {
        std::fprintf(logFile, "[%s] %s\n", LevelName(level), text.c_str());
        // Flushed per line so that the last messages survive a crash.
        std::fflush(logFile);
    }
    for (LogCapture* c : captures)
        c->lines.push_back({level, text});
}

void Log::Info(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
    Write(LogLevel::Error, text);
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(logMutex);
    if (logFile)
        std::fclose(logFile);
    // Appends to an existing file. An empty path turns file logging off, and so does a file that
    // cannot be opened.
    logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool on) {
    std::lock_guard lock(logMutex);
    echo = on;
}

void Log::SetTerminalLevel(LogLevel lowest) {
    std::lock_guard lock(logMutex);
    terminalLevel = lowest;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    // Registered by address, so the object must stay in place until its destructor removes it.
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(const std::string& fragment) const {
    // Takes no lock itself, since Count locks the same mutex and a second lock would deadlock.
    return Count(fragment) > 0;
}

int LogCapture::Count(const std::string& fragment) const {
    // Worker threads may be adding lines while a test looks.
    std::lock_guard lock(logMutex);
    // Counts lines, not occurrences: a line holding the fragment twice adds 1.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
