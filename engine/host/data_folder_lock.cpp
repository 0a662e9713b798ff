/*
 * Holds a data folder for one player through a non-blocking flock on a file inside it. Acquire
 * drops an earlier hold, opens the lock file, takes the lock and then writes its process id there,
 * which ReadHolder reads back for a refused caller's message. The open descriptor in fd_ is the
 * hold itself, and Release closes it.
 */
#include "engine/host/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::host {

namespace {

std::string ReadHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Text with anything but digits counts as unknown, so the error then names no process.
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error != nullptr) *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because the read and close below may overwrite errno.
        const int why = errno;
        const std::string holder = ReadHolder(fd);
        ::close(fd);
        if (error != nullptr) {
            if (why == EWOULDBLOCK) {
                *error = "the data folder " + folder + " is in use by another player" +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         "; close it first, or give this one its own --data-dir";
            } else {
                *error = "cannot lock " + path + ": " + std::strerror(why);
            }
        }
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncation a shorter id would leave old digits: "678\n" over "12345\n" gives
    // "678\n5\n", which ReadHolder rejects.
    if (::ftruncate(fd, 0) == 0) {
        // The id is only a hint for the message above; the lock holds without it.
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine::host
