/*
 * Loads a regular file into a string under a byte limit and turns each failure into an empty
 * optional plus a message that starts with the path. Read opens the file, checks type and size on
 * the open descriptor, then appends blocks until end of file, while Descriptor closes the handle
 * on every way out.
 */
#include "engine/core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::optional<std::string> Fail(std::string* error, const std::string& path, const std::string& why) {
    if (error != nullptr) {
        *error = path + ": " + why;
    }
    return std::nullopt;
}

// Copying is deleted because two owners would close the same descriptor number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> FileReader::Read(const std::string& path, std::size_t maxBytes, std::string* error) {
    // O_NONBLOCK so a named pipe in the file's place cannot hold the caller.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        return Fail(error, path, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return Fail(error, path, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(error, path, "not a regular file");
    }
    // Refuses a large file before any memory is reserved; a file of exactly maxBytes passes.
    if (info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return Fail(error, path, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(error, path, std::string("read failed: ") + std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        // The file may have grown since fstat. With a limit of 100000, a first block of 65536
        // fits, but 40000 more would make 105536 and fail before the append.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            return Fail(error, path, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

}  // namespace engine
