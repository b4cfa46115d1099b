#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Severity of a log line.
enum class LogLevel { Plain, Warning, Error };

/// One captured log line.
struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The engine's one log: lines go to stderr and to any active capture. Safe from any thread.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Turns echoing to stderr on or off (captures still receive every line).
    static void SetEcho(bool echo);
    static bool Echo();
};

/// Collects every log line written while it lives; used by tests to assert on messages.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    /// Number of lines that contain text (at the given level, when one is given).
    size_t Count(std::string_view text) const;
    size_t Count(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);

    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    LogCapture* previous;
    bool previousEcho;
};

} // namespace Engine
