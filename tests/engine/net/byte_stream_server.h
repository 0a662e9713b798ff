#pragma once

// A loopback HTTP server that answers every request with a reply body made on the fly
// (so a test can send hundreds of megabytes without holding them): a header block, then
// `length` bytes of 'z', sent until the client stops taking them.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/loopback_socket.h"

namespace nettest {

class ByteStreamServer {
public:
    // `headers` is the status line and header lines, each ending in CRLF, without the
    // blank line that ends them.
    ByteStreamServer(std::string headers, std::uint64_t length) : headers_(std::move(headers)), length_(length) {
        listen_ = LoopbackSocket::Bind(&port_);
        ::listen(listen_, 16);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ByteStreamServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
    }
    ByteStreamServer(const ByteStreamServer&) = delete;
    ByteStreamServer& operator=(const ByteStreamServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Body bytes the client took before it stopped (or all of them).
    std::uint64_t Sent() const { return sent_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int connection = accept(listen_, nullptr, nullptr);
            if (connection < 0) continue;
            ReadHeaders(connection);
            const std::string head = headers_ + "\r\n";
            if (send(connection, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
                SendBody(connection);
            }
            close(connection);
        }
    }

    // Reads (for at most 5 seconds) until the request's header block has come.
    void ReadHeaders(int connection) {
        std::string request;
        char buffer[4096];
        for (int waited = 0; waited < 250 && request.find("\r\n\r\n") == std::string::npos; ++waited) {
            pollfd c{connection, POLLIN, 0};
            if (poll(&c, 1, 20) <= 0) continue;
            const ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    void SendBody(int connection) {
        const std::vector<char> chunk(64 * 1024, 'z');
        std::uint64_t left = length_;
        while (left > 0 && !stop_) {
            pollfd c{connection, POLLOUT, 0};
            // A client that takes nothing for 5 seconds has stopped reading.
            if (poll(&c, 1, 5000) <= 0 || (c.revents & (POLLERR | POLLHUP)) != 0) return;
            const std::size_t size = left < chunk.size() ? static_cast<std::size_t>(left) : chunk.size();
            const ssize_t n = send(connection, chunk.data(), size, MSG_NOSIGNAL);
            if (n <= 0) return;
            left -= static_cast<std::uint64_t>(n);
            sent_ += static_cast<std::uint64_t>(n);
        }
    }

    std::string headers_;
    std::uint64_t length_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> sent_{0};
    std::thread thread_;
};

}  // namespace nettest
