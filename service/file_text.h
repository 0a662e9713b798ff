#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zeltor::service {

// Reads a whole local file without throwing: a missing file, a folder or anything else
// that is not a regular file, a read that fails midway, or a file longer than
// `maxBytes` gives nullopt and, when `error` is given, why.
class FileText {
public:
    [[nodiscard]] static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                                         std::string* error = nullptr);
};

}  // namespace zeltor::service
