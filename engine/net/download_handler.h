#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::net {

// Turns the bytes of a successful reply into something else (a texture, a sound clip).
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // Called once, in RequestPump::Poll, when a reply with a status below 400 has fully
    // arrived. Returns an error text, empty on success; an error makes the request end
    // as a DataProcessingError.
    virtual std::string Complete(std::span<const std::uint8_t> bytes) = 0;
    // The largest body the handler takes (a DownloadLimits cap); the request refuses more.
    virtual std::size_t MaxBytes() const = 0;
};

}  // namespace engine::net
