/*
 * Owns a heap block together with the function that releases it, so blocks made here and blocks
 * adopted from a decoder are treated alike. Free releases the block and resets all fields; the
 * destructor, assign and move assignment go through it.
 */
#include "engine/media/pixel_bytes.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace engine::media {

PixelBytes::PixelBytes(std::size_t size, std::uint8_t value) { assign(size, value); }

PixelBytes PixelBytes::Adopt(std::uint8_t* block, std::size_t size, Release release) {
    PixelBytes bytes;
    bytes.block_ = block;
    bytes.size_ = block != nullptr ? size : 0;
    bytes.release_ = release;
    return bytes;
}

PixelBytes::~PixelBytes() { Free(); }

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      release_(std::exchange(other.release_, nullptr)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    // Without this test, moving an object onto itself would free its own block.
    if (this != &other) {
        Free();
        block_ = std::exchange(other.block_, nullptr);
        size_ = std::exchange(other.size_, 0);
        release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
}

void PixelBytes::assign(std::size_t size, std::uint8_t value) {
    // Released before the new block is requested, so the two never exist side by side; if the
    // allocation then throws, the object is left empty.
    Free();
    if (size == 0) return;
    // Zeroed blocks come zeroed from the system, page by page as they are touched.
    void* block = value == 0 ? std::calloc(size, 1) : std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    if (value != 0) std::memset(block, value, size);
    block_ = static_cast<std::uint8_t*>(block);
    size_ = size;
    release_ = &std::free;
}

void PixelBytes::Free() {
    if (block_ != nullptr && release_ != nullptr) release_(block_);
    block_ = nullptr;
    size_ = 0;
    release_ = nullptr;
}

}  // namespace engine::media
