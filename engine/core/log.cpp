#include "engine/core/log.h"

#include <atomic>
#include <iostream>

namespace engine {

namespace {
std::atomic<bool> g_console{true};
int g_nextSink = 1;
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
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(Mutex());
        for (auto& e : Sinks()) sinks.push_back(e.sink);
    }
    if (g_console.load()) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
        std::cerr << prefix << entry.message << '\n';
    }
    for (auto& sink : sinks) sink(entry);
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
            sinks.erase(it);
            return;
        }
    }
}

}  // namespace engine
