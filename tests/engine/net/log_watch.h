#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace nettest {

// Collects the engine's warnings and errors while it lives; a test takes the ones it
// provoked and expects none else.
class LogWatch {
public:
    LogWatch() {
        id_ = engine::Log::AddSink([this](const engine::LogEntry& entry) {
            if (entry.level != engine::LogLevel::Info) {
                entries_.push_back(entry.message);
            }
        });
    }
    ~LogWatch() { engine::Log::RemoveSink(id_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(entries_);
        return taken;
    }

private:
    engine::Log::SinkId id_ = 0;
    std::vector<std::string> entries_;
};

}  // namespace nettest
