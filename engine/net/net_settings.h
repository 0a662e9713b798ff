#pragma once

#include <cstddef>
#include <string>

namespace engine::net {

// Settings of the web layer, held by the RequestPump and read when a request starts.
struct NetSettings {
    // PEM file of the certificate authorities that TLS peers are verified against; empty
    // means the system's store. Peers are always verified.
    std::string caFile;
    // When set, file addresses are read only for regular files inside this folder (after
    // resolving links and ".."); the player sets it to its data folder. Empty: anywhere.
    std::string localFileRoot;
    // What the downloaded pictures still alive may take together, in pixel bytes (RGBA);
    // a picture past it is refused before decoding.
    std::size_t pictureBudgetBytes = 192 * 1024 * 1024;
    // What those of the active scene may take together: a few full-size pictures, or a
    // long list of thumbnails. Past it, a list's further pictures are refused and show
    // their default picture.
    std::size_t scenePictureBudgetBytes = 96 * 1024 * 1024;
    // A kept-alive connection idle longer than this is not used again. Servers close idle
    // connections after a few seconds (the stand-in after 2), and a request written just as
    // the server closes gets no answer at all; a fresh connection on loopback or a nearby
    // service costs far less than that failure.
    long maxConnectionIdleSeconds = 1;
};

}  // namespace engine::net
