/*
 * Deletes a single regular file and logs a failure instead of throwing.
 */
#include "src/storage/zeltor_file.h"

#include <filesystem>

#include "engine/core/log.h"

namespace Storage {

void ZeltorFile::Delete(const std::string& path) {
    std::error_code ec;
    // The status is that of a link itself, so a symbolic link is left alone too.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return;
    // A file that vanished since the check gives false without an error and is not logged.
    if (!std::filesystem::remove(path, ec) && ec) {
        engine::Log::Error("Cannot delete " + path + ": " + ec.message());
    }
}

}  // namespace Storage
