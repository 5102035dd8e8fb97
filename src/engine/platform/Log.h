// The engine log: info, warning and error lines to stderr, to a log file in the
// data folder, and to any capture a test installs. The terminal can be limited
// to the more serious lines while the file and captures still get every line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    /// Appends every later line to this file (empty path: no file).
    static void SetFile(const std::string& path);
    /// Stderr output on or off (tests turn it off to keep their output readable).
    static void SetEcho(bool on);
    /// The least serious level that still reaches stderr (Info at start: every line).
    static void SetTerminalLevel(LogLevel lowest);
    static const char* LevelName(LogLevel level);
};

/// Collects every log line written while it lives; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines;
};

}  // namespace engine
