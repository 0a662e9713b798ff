#pragma once

// The most memory this process has held resident so far, read from /proc.

#include <cstddef>
#include <fstream>
#include <string>

namespace testsupport {

// Bytes of the process's peak resident set; 0 when it cannot be read.
inline std::size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024u;
        }
    }
    return 0;
}

// The most a hostile peer may make the process hold, whatever it sends.
inline constexpr std::size_t kHostilePeakBytes = 300u * 1024u * 1024u;

}  // namespace testsupport
