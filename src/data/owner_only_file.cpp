/*
 * Writes whole files through POSIX calls, which let the permission bits be given at creation, and
 * reads them through the engine's size-capped reader. Write has EnsureFolder make the parent
 * folders, fills a temporary file beside the target and renames it over the target as the last
 * step.
 */
#include "src/data/owner_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/file_reader.h"
#include "engine/core/log.h"

namespace ZeltorKorvo {

namespace fs = std::filesystem;

bool OwnerOnlyFile::EnsureFolder(const std::string& folder) {
    std::error_code ec;
    fs::path current;
    for (const fs::path& part : fs::path(folder)) {
        current /= part;
        if (fs::is_directory(current, ec)) continue;
        // EEXIST is let through because another process may create the folder between the check
        // above and this call.
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            engine::Log::Error("Cannot create the folder " + current.string() + ": " + std::strerror(errno));
            return false;
        }
    }
    return true;
}

bool OwnerOnlyFile::Write(const std::string& path, const std::string& content) {
    const fs::path target(path);
    if (target.has_parent_path() && !EnsureFolder(target.parent_path().string())) return false;
    // The process id keeps two processes from filling the same temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    bool ok = true;
    // A write may take only part of the data: with 10 bytes and 4 accepted, the next round offers
    // 6 from offset 4.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must reach storage before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        engine::Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

std::optional<std::string> OwnerOnlyFile::Read(const std::string& path) {
    std::string error;
    std::optional<std::string> content = engine::FileReader::Read(path, kMaxReadBytes, &error);
    if (!content) engine::Log::Info("Cannot read " + error);
    return content;
}

}  // namespace ZeltorKorvo
