/*
 * Stamps each event with UTC time and appends it as one line of JSON. The file is opened and
 * closed on every send, so no descriptor is held between events.
 */
#include "engine/platform/desktop/desktop_analytics_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/log.h"
#include "engine/json/record_io.h"

namespace engine::platform::desktop {
namespace {

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // A write may take only part of the data, so the loop resumes at the offset reached; an
        // interrupted call is retried.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DesktopAnalyticsSink::DesktopAnalyticsSink(std::string dataFolder) : path_(std::move(dataFolder) + "/" + kFileName) {}

void DesktopAnalyticsSink::Send(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    // Held in a named variable because items() refers to it throughout the loop.
    nlohmann::ordered_json fields = event.ToJson();
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open applies only when the file is created; fchmod also sets it on an
    // existing file.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteAll(fd, text);
    // Saved before close, which may change errno.
    int error = errno;
    if (fd >= 0) ::close(fd);
    if (ok) return;
    // The flag is never cleared, so later failures stay silent even after a successful write in
    // between.
    if (!failed_) {
        Log::Error("Analytics: cannot write \"" + path_ + "\": " + std::strerror(error) + "; events are dropped");
        failed_ = true;
    }
}

}  // namespace engine::platform::desktop
