/*
 * A thread of the server's own takes each connection in turn, stores the request text and sends
 * the same reply whatever was asked. The port and reply are set before that thread starts and stay
 * unchanged, so only the stored requests need the mutex.
 */
#pragma once

// A one-connection-at-a-time loopback HTTP server on plain sockets that keeps the exact
// bytes of each request and answers with a fixed reply, for checks the full server
// library hides (empty header values, the server's own reason phrase).

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/loopback_socket.h"

namespace nettest {

class RawHttpServer {
public:
    explicit RawHttpServer(std::string reply) : reply_(std::move(reply)) {
        listen_ = LoopbackSocket::Bind(&port_);
        ::listen(listen_, 16);
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread still polls the listening socket until it ends, so the join comes before the
    // close. It can wait for a request that is being read.
    ~RawHttpServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to the stop flag; a bare accept would block
            // until a client came.
            if (poll(&p, 1, 20) <= 0) {
                continue;
            }
            const int connection = accept(listen_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            std::string request;
            char buffer[4096];
            // Bounded: a request is read for at most 5 seconds.
            for (int waited = 0; waited < 250 && !Complete(request); ++waited) {
                // Each round counts, with data or without: 250 rounds of 20 ms make the 5 seconds.
                pollfd c{connection, POLLIN, 0};
                if (poll(&c, 1, 20) <= 0) {
                    continue;
                }
                const ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(n));
            }
            {
                // Stored before the reply goes out, so a test that has its reply also finds the
                // request in Requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            // MSG_NOSIGNAL turns a client that has gone into an error return instead of a signal
            // that would end the test program.
            send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    static bool Complete(const std::string& request) {
        const std::size_t end = request.find("\r\n\r\n");
        if (end == std::string::npos) {
            return false;
        }
        std::size_t length = 0;
        const std::size_t at = request.find("Content-Length: ");
        // A match past the blank line belongs to the body and is ignored. With end at 100 and a
        // length of 5, the request is complete at 109 bytes.
        if (at != std::string::npos && at < end) {
            length = std::stoul(request.substr(at + 16));
        }
        return request.size() >= end + 4 + length;
    }

    std::string reply_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace nettest
