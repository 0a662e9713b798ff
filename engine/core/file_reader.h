#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Reads a whole local file without ever throwing: a missing file, a folder or device
// where a file should be, a read that fails midway, or a file longer than `maxBytes`
// gives nullopt and, when `error` is given, a description naming the path.
class FileReader {
public:
    [[nodiscard]] static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                                         std::string* error = nullptr);
};

}  // namespace engine
