#pragma once

// A TCP socket bound to an ephemeral loopback port, for the tests' hand-made servers.

#include <netinet/in.h>
#include <sys/socket.h>

namespace nettest {

class LoopbackSocket {
public:
    // A new socket bound to 127.0.0.1 on a port the system picks; *port is set to it.
    static int Bind(int* port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        *port = ntohs(address.sin_port);
        return fd;
    }
};

}  // namespace nettest
