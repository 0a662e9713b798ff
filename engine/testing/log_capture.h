#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// Collects every entry the engine logs while it lives; a test reads them, or takes the
// warnings and errors it provoked and expects none else.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages of the warnings and errors not taken yet; they are taken.
    std::vector<std::string> TakeWarnings();

    std::vector<LogEntry> entries;

private:
    std::size_t taken_ = 0;
    Log::SinkId id_ = 0;
};

}  // namespace engine::testing
