#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel {
    Info,     // plain message
    Warning,  // something the caller should look at; the run goes on
    Error,    // a failed operation; the run goes on
};

std::string ToString(LogLevel level);
void PrintTo(LogLevel level, std::ostream* os);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The engine's console log. Sinks always receive every entry (tests read them); the
// console (standard error) shows the entries from its level up, Warning by default, and
// the log file, when one is open, takes every entry. Both show plain text: markup tags
// such as "<color=white>" are taken out. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;
    using SinkId = int;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The app's "debug log enabled" switch: off stops console output of every level.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
    // The lowest level the console shows (Info shows everything).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Appends every entry to the file at `path` from now on (a heading marks each run);
    // "" closes it. False when the file cannot be opened (the log then has no file).
    static bool SetFile(const std::string& path);
    // The message without markup tags ("<color=white>Done</color>" gives "Done").
    static std::string Plain(std::string_view message);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

private:
    struct Entry {
        SinkId id;
        Sink sink;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Sinks();
};

}  // namespace engine
