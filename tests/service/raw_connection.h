#pragma once

#include <string>

namespace zeltor::service::testing {

// A plain TCP connection to a loopback port, for requests that a well-behaved client would
// never send (a foreign Host header, a request that drips in line by line).
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // False when the peer has closed or reset the connection.
    bool Send(const std::string& bytes);
    // True once the peer has closed or reset the connection (does not wait).
    bool PeerClosed();
    // Everything up to the end of the stream or timeoutMs without data.
    std::string ReadAll(int timeoutMs);

private:
    int fd_ = -1;
};

}  // namespace zeltor::service::testing
