/*
 * Listens to the log from construction to destruction. The taken_ index remembers how far
 * TakeWarnings has read, so the next call looks only at newer entries; Info entries are passed
 * over for good.
 */
#include "engine/testing/log_capture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::TakeWarnings() {
    std::vector<std::string> taken;
    for (; taken_ < entries.size(); ++taken_) {
        if (entries[taken_].level != LogLevel::Info) taken.push_back(entries[taken_].message);
    }
    return taken;
}

}  // namespace engine::testing
