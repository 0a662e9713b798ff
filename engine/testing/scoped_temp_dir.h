#pragma once

#include <string>

namespace engine::testing {

// A fresh folder under the system's temp folder, removed with everything in it when the
// object goes away.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative.
    std::string File(const std::string& relative) const;
    // Writes `bytes` to File(name) and returns that path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace engine::testing
