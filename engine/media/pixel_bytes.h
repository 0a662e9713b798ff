#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::media {

// A picture's RGBA bytes in one heap block: made at a size with every byte set, or taken
// over from a decoder's own block, so that a decoded picture is never copied. Moves, never
// copies. Being a contiguous range, it is taken wherever a span of bytes is.
class PixelBytes {
public:
    using Release = void (*)(void*);

    PixelBytes() = default;
    PixelBytes(std::size_t size, std::uint8_t value);
    // Takes `block` (`size` bytes), to be given back through `release`.
    static PixelBytes Adopt(std::uint8_t* block, std::size_t size, Release release);
    ~PixelBytes();
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    PixelBytes(const PixelBytes&) = delete;
    PixelBytes& operator=(const PixelBytes&) = delete;

    // A new block of `size` bytes, every one `value`.
    void assign(std::size_t size, std::uint8_t value);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t* data() { return block_; }
    const std::uint8_t* data() const { return block_; }
    std::uint8_t& operator[](std::size_t i) { return block_[i]; }
    const std::uint8_t& operator[](std::size_t i) const { return block_[i]; }
    std::uint8_t* begin() { return block_; }
    std::uint8_t* end() { return block_ + size_; }
    const std::uint8_t* begin() const { return block_; }
    const std::uint8_t* end() const { return block_ + size_; }

private:
    void Free();

    std::uint8_t* block_ = nullptr;
    std::size_t size_ = 0;
    Release release_ = nullptr;
};

}  // namespace engine::media
