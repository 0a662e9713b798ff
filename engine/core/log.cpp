/*
 * Sends each entry to the registered sinks, to standard error and to an optional file. Info,
 * Warning and Error all go through Write, which applies the console switch and level, strips
 * markup for the text outputs and hands sinks the message unchanged. One mutex guards the sink
 * list, the file and the writing, while the console settings are atomics read without it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
std::atomic<bool> g_console{true};
std::atomic<int> g_consoleLevel{static_cast<int>(LogLevel::Warning)};
// Changed only under Mutex(), and it only counts up, so a removed sink's id is not handed out
// again.
int g_nextSink = 1;

std::ofstream& File() {
    static std::ofstream file;
    return file;
}

const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
}

// The rich-text tags the log's headings carry; anything else in angle brackets stays.
bool IsMarkupTag(std::string_view tag) {
    static constexpr std::string_view kNames[] = {"color", "b", "i", "size"};
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    for (std::string_view name : kNames) {
        if (tag.substr(0, name.size()) != name) continue;
        // The name must end the tag or be followed by '=': "color=white" and "/size" match, but
        // "bold" does not, although it starts with "b".
        if (tag.size() == name.size() || tag[name.size()] == '=') return true;
    }
    return false;
}
}  // namespace

std::string ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Unknown";
}

void PrintTo(LogLevel level, std::ostream* os) { *os << ToString(level); }

std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

std::vector<Log::Entry>& Log::Sinks() {
    static std::vector<Entry> sinks;
    return sinks;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    // Sinks are copied under the lock and called after it is released, so a sink may itself log or
    // add and remove sinks without deadlocking on the mutex. A sink removed meanwhile can still
    // get this entry.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(Mutex());
        for (auto& e : Sinks()) sinks.push_back(e.sink);
    }
    const bool toConsole = g_console.load() && static_cast<int>(level) >= g_consoleLevel.load();
    {
        std::lock_guard lock(Mutex());
        std::ofstream& file = File();
        if (toConsole || file.is_open()) {
            const std::string plain = Plain(entry.message);
            if (toConsole) std::cerr << Prefix(level) << plain << '\n';
            // endl flushes each line, so entries do not wait in the stream's buffer if the program
            // dies.
            if (file.is_open()) file << Prefix(level) << plain << std::endl;
        }
    }
    for (auto& sink : sinks) sink(entry);
}

void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel.store(static_cast<int>(level)); }
LogLevel Log::ConsoleLevel() { return static_cast<LogLevel>(g_consoleLevel.load()); }

bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(Mutex());
    std::ofstream& file = File();
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    // Drops error bits that an earlier failed open or write may have left on this shared stream.
    file.clear();
    file.open(path, std::ios::app);
    if (!file.is_open()) return false;
    file << "---- log opened ----" << std::endl;
    return true;
}

std::string Log::Plain(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    std::size_t i = 0;
    while (i < message.size()) {
        if (message[i] == '<') {
            const std::size_t close = message.find('>', i + 1);
            // "<b>5 < 6</b>" gives "5 < 6": the middle '<' pairs with the last '>', but " 6</b" is
            // no markup tag, so only that one character is copied and the scan goes on to find
            // "</b>".
            if (close != std::string_view::npos && IsMarkupTag(message.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += message[i++];
    }
    return out;
}

void Log::SetConsoleEnabled(bool enabled) { g_console.store(enabled); }
bool Log::ConsoleEnabled() { return g_console.load(); }

Log::SinkId Log::AddSink(Sink sink) {
    std::lock_guard lock(Mutex());
    SinkId id = g_nextSink++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(SinkId id) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            // The erase invalidates the iterator, so the loop must end here. An unknown id changes
            // nothing.
            sinks.erase(it);
            return;
        }
    }
}

}  // namespace engine
