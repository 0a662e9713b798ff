/*
 * Converts between PNG or JPEG bytes and 8-bit RGBA pixels in memory, using the stb libraries.
 * Decoding reads the header first and checks the size it states before unpacking any pixels, then
 * hands the pixel buffer over without a copy. Encoding checks that the buffer fits the stated size
 * and collects the output through a callback; an empty result means failure.
 */
#include "engine/media/image_codec.h"

#include <algorithm>
#include <climits>

// The one place that compiles the picture codecs; static so no other copy can clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::media {
namespace {

// The stb writers call this repeatedly with pieces of the file; context is the output vector.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (size > 0) {
        out->insert(out->end(), bytes, bytes + size);
    }
}

// The size must match exactly, as the encoders read width x height x 4 bytes from a bare pointer:
// a 2x3 picture needs 24.
bool ValidBuffer(std::span<const std::uint8_t> rgba, int width, int height) {
    if (width < 1 || height < 1) {
        return false;
    }
    return rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// Callers may pass null when they do not want the reason.
void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace

// Reads only the header, so a true result does not prove that the pixels decode. The length limit
// is there because stb takes it as an int.
bool ImageCodec::ReadSize(std::span<const std::uint8_t> bytes, int* width, int* height) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), width, height, &channels) != 0;
}

bool ImageCodec::Decode(std::span<const std::uint8_t> bytes, int maxDimension, DecodedImage* out,
                        std::string* error) {
    if (out == nullptr) {
        SetError(error, "no output image");
        return false;
    }
    if (bytes.empty()) {
        SetError(error, "no picture bytes");
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        SetError(error, "picture too large");
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        SetError(error, std::string("not a PNG or JPEG picture: ") + stbi_failure_reason());
        return false;
    }
    // A caller can lower the limit but not raise it above kMaxSide; a maxDimension of 0 or less
    // refuses every picture.
    const int side = std::min(maxDimension, kMaxSide);
    // The header alone decides this, so a small file that claims a huge picture is refused before
    // its pixels are allocated. The product is taken as long long so that it cannot overflow an
    // int.
    if (width < 1 || height < 1 || width > side || height > side ||
        static_cast<long long>(width) * height > kMaxPixels) {
        SetError(error, "picture size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is out of range");
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds, which is why the size below uses 4 and
    // not channels.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        SetError(error, std::string("damaged picture: ") + stbi_failure_reason());
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    out->width = width;
    out->height = height;
    // The buffer comes from stb's allocator, so its matching free function goes along with it. out
    // is written only from here on, so a failed decode leaves it as it was.
    out->rgba = PixelBytes::Adopt(pixels, size, &stbi_image_free);
    return true;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(std::span<const std::uint8_t> rgba, int width, int height) {
    std::vector<std::uint8_t> out;
    if (!ValidBuffer(rgba, width, height)) {
        return out;
    }
    // The last argument is the row stride in bytes: rows are packed with no padding.
    if (stbi_write_png_to_func(AppendBytes, &out, width, height, 4, rgba.data(), width * 4) == 0) {
        out.clear();
    }
    return out;
}

// JPEG has no alpha channel, so the fourth byte of each pixel is lost.
std::vector<std::uint8_t> ImageCodec::EncodeJpg(std::span<const std::uint8_t> rgba, int width, int height,
                                                int quality) {
    std::vector<std::uint8_t> out;
    if (!ValidBuffer(rgba, width, height)) {
        return out;
    }
    quality = std::clamp(quality, 1, 100);
    if (stbi_write_jpg_to_func(AppendBytes, &out, width, height, 4, rgba.data(), quality) == 0) {
        // Pieces may have been appended before the failure; clearing them keeps half a file from
        // passing as a result.
        out.clear();
    }
    return out;
}

}  // namespace engine::media
