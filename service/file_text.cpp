/*
 * Reads a local file in blocks of up to 64 KiB, checking its type and size first on the open
 * descriptor, so that both checks concern the very file that is read.
 */
#include "service/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zeltor::service {

std::optional<std::string> FileText::Read(const std::string& path, std::size_t maxBytes, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    // O_NONBLOCK: a named pipe in the file's place cannot hold the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on every return below; the error text is built before this runs, so
    // close cannot change the errno it reports.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        // The file may have grown since fstat, so the limit is checked again for each block;
        // exactly maxBytes is still accepted.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace zeltor::service
