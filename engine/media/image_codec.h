#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/media/pixel_bytes.h"

namespace engine::media {

// A decoded picture: RGBA32 bytes, top row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    // Taken over from the decoder: the only full-size copy of the picture.
    PixelBytes rgba;
};

// PNG and JPEG reading and writing of RGBA32 pixel buffers.
class ImageCodec {
public:
    // Largest picture decoded (16 Mi pixels, 64 MiB of RGBA) and longest side, checked from
    // the header before any pixel is decoded, so a small file that announces a huge
    // picture cannot exhaust memory.
    static constexpr long long kMaxPixels = 16LL * 1024 * 1024;
    static constexpr int kMaxSide = 8192;

    // PNG or JPEG bytes (recognised by content, not by name) to RGBA32; false with a
    // reason in *error when the bytes are neither, are damaged, exceed maxDimension on
    // a side (at most kMaxSide) or kMaxPixels in all.
    [[nodiscard]] static bool Decode(std::span<const std::uint8_t> bytes, int maxDimension,
                                     DecodedImage* out, std::string* error = nullptr);
    // The size a PNG or JPEG announces in its header, without decoding; false when the
    // bytes are neither.
    [[nodiscard]] static bool ReadSize(std::span<const std::uint8_t> bytes, int* width, int* height);
    // Empty on failure (bad size or a buffer of the wrong length).
    static std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height);
    // Quality is clamped to 1..100. The alpha channel is dropped.
    static std::vector<std::uint8_t> EncodeJpg(std::span<const std::uint8_t> rgba, int width, int height,
                                               int quality);
};

}  // namespace engine::media
