/*
 * Gives a test its own folder on disk, created by the constructor and deleted by the destructor,
 * with helpers that build paths and write files inside it.
 */
#include "engine/testing/scoped_temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace engine::testing {

ScopedTempDir::ScopedTempDir() {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    std::string pattern = base + "/zeltor-test-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable, zero-terminated
    // buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("ScopedTempDir: cannot create a folder under " + base);
    path_ = buffer.data();
}

ScopedTempDir::~ScopedTempDir() {
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScopedTempDir::File(const std::string& relative) const { return path_ + "/" + relative; }

std::string ScopedTempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string file = File(name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace engine::testing
