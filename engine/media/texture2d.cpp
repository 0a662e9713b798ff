/*
 * Holds pictures as RGBA bytes in memory and reads, writes, resamples, loads and encodes them.
 * Decoding and encoding go through ImageCodec. A texture from Painted keeps a pending painter, and
 * methods that need its pixels call Realize first to run it; those that replace the whole picture,
 * LoadImage and Reinitialize, drop it instead. Successful changes of size or pixels raise
 * version_, and pixels_ must keep holding width_ x height_ x 4 bytes, because Index and the loops
 * rely on it.
 */
#include "engine/media/texture2d.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/media/image_codec.h"

namespace engine::media {
namespace {

std::atomic<int> gLiveTextures{0};

int ClampDimension(int value) {
    return std::clamp(value, 1, Texture2D::kMaxDimension);
}

// With both sides at kMaxDimension this gives 16384 x 16384 x 4 bytes, or 1 GiB.
std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Texture2D::kBytesPerPixel;
}

// Resamples src (sw x sh) into a new buffer of dw x dh.
PixelBytes Resample(std::span<const std::uint8_t> src, int sw, int sh, int dw, int dh, FilterMode mode) {
    PixelBytes dst(ByteCount(dw, dh), 0);
    const float scaleX = static_cast<float>(sw) / static_cast<float>(dw);
    const float scaleY = static_cast<float>(sh) / static_cast<float>(dh);
    // Gives the byte offset of a pixel, with coordinates clamped so that samples beyond an edge
    // repeat the edge pixel.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)) * 4u;
    };
    for (int y = 0; y < dh; ++y) {
        // Sample at the centre of each destination pixel.
        const float sy = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
        for (int x = 0; x < dw; ++x) {
            // The half-pixel shifts line up pixel centres. From 4 to 2 pixels wide, x = 0 gives
            // 0.5 and x = 1 gives 2.5, so each result is the mean of its own pair.
            const float sx = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
            std::uint8_t* out = &dst[(static_cast<std::size_t>(y) * static_cast<std::size_t>(dw) +
                                      static_cast<std::size_t>(x)) * 4u];
            if (mode == FilterMode::Point) {
                const int px = static_cast<int>(std::floor((static_cast<float>(x) + 0.5f) * scaleX));
                const int py = static_cast<int>(std::floor((static_cast<float>(y) + 0.5f) * scaleY));
                std::copy_n(&src[at(px, py)], 4, out);
                continue;
            }
            // floor, not a cast, because enlarging gives negative positions. From 2 to 4 wide, x =
            // 0 gives -0.25, so x0 is -1 and tx 0.75; clamping sends both neighbours to pixel 0. A
            // cast would give x0 = 0 and a weight of -0.25.
            const float fx = std::floor(sx);
            const float fy = std::floor(sy);
            const int x0 = static_cast<int>(fx);
            const int y0 = static_cast<int>(fy);
            const float tx = sx - fx;
            const float ty = sy - fy;
            const std::uint8_t* p00 = &src[at(x0, y0)];
            const std::uint8_t* p10 = &src[at(x0 + 1, y0)];
            const std::uint8_t* p01 = &src[at(x0, y0 + 1)];
            const std::uint8_t* p11 = &src[at(x0 + 1, y0 + 1)];
            for (int c = 0; c < 4; ++c) {
                // Blends along x in the upper and lower row, then between the rows along y, for
                // each of the four channels.
                const float top = static_cast<float>(p00[c]) + (static_cast<float>(p10[c]) - p00[c]) * tx;
                const float bottom = static_cast<float>(p01[c]) + (static_cast<float>(p11[c]) - p01[c]) * tx;
                const float value = top + (bottom - top) * ty;
                out[c] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return dst;
}

// Drops one leading dot and lowers the case, so ".PNG" gives "png". The unsigned char cast is
// needed because std::tolower is undefined for negative char values.
std::string LowerExtension(std::string_view extension) {
    if (!extension.empty() && extension.front() == '.') {
        extension.remove_prefix(1);
    }
    std::string lower(extension);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

}  // namespace

std::string ToString(FilterMode mode) {
    switch (mode) {
        case FilterMode::Point:
            return "Point";
        case FilterMode::Bilinear:
            return "Bilinear";
    }
    // Reached by a value outside the enum, which prints as, for example, "FilterMode(7)".
    return "FilterMode(" + std::to_string(static_cast<int>(mode)) + ")";
}

// GoogleTest finds this function by its name and uses it to print a FilterMode in test output.
void PrintTo(FilterMode mode, std::ostream* os) {
    *os << ToString(mode);
}

// The buffer size is taken from the clamped members, which works because width_ and height_ are
// declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(ClampDimension(width)), height_(ClampDimension(height)), pixels_(ByteCount(width_, height_), 0) {
    // Relaxed order is enough, since the count guards no other data.
    gLiveTextures.fetch_add(1, std::memory_order_relaxed);
}

Texture2D::~Texture2D() {
    gLiveTextures.fetch_sub(1, std::memory_order_relaxed);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

// The size is fixed here, so Width and Height answer without running the painter.
std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, std::function<void(Texture2D&)> paint) {
    auto texture = Create(width, height);
    texture->painter_ = std::move(paint);
    return texture;
}

void Texture2D::Realize() const {
    if (!painter_) [[likely]] return;
    // Taken out first: the painter's own reads and writes come back here.
    std::function<void(Texture2D&)> paint = std::move(painter_);
    // A moved-from std::function may still hold something, so it is emptied explicitly to keep the
    // painter from running again.
    painter_ = nullptr;
    // Never a const object: every texture is made by Create or make_shared.
    auto& self = const_cast<Texture2D&>(*this);
    // The painter's writes raise version_, so the old value is put back. If a SetPixel32 call
    // triggers the painting, version_ goes from 0 to 1 however many pixels were painted.
    const std::uint64_t version = version_;
    paint(self);
    self.version_ = version;
}

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::span<const std::uint8_t> bytes) {
    DecodedImage image;
    if (!ImageCodec::Decode(bytes, kMaxDimension, &image)) {
        return nullptr;
    }
    // Made at the smallest size first, so the decoded pixels are the only full-size copy.
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->pixels_ = std::move(image.rgba);
    return texture;
}

int Texture2D::LiveCount() {
    return gLiveTextures.load(std::memory_order_relaxed);
}

// Decodes into a local image first, so a failure leaves the texture untouched.
bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    DecodedImage image;
    if (!ImageCodec::Decode(bytes, kMaxDimension, &image)) {
        return false;
    }
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image.rgba);
    // A painter still waiting would otherwise draw over the loaded picture at the next access.
    painter_ = nullptr;
    // A successful load makes an unreadable texture readable again.
    readable_ = true;
    ++version_;
    return true;
}

std::size_t Texture2D::Index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           kBytesPerPixel;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Comes before the checks because the painter gets the whole texture and may change its size
    // or readability.
    Realize();
    if (!readable_) {
        Log::Error("Texture2D::GetPixel32: texture '" + name + "' is not readable; keep it readable to read pixels");
        return {};
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[Index(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

// Writing does not depend on readable_. A pixel outside the picture leaves version_ alone, though
// a waiting painter has run by then.
void Texture2D::SetPixel32(int x, int y, Color32 pixel) {
    Realize();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[Index(x, y)];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
    ++version_;
}

// An unreadable texture still gives width x height entries, unlike RawData, which gives an empty
// span.
std::vector<Color32> Texture2D::GetPixels32() const {
    Realize();
    std::vector<Color32> out(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    if (!readable_) {
        Log::Error("Texture2D::GetPixels32: texture '" + name + "' is not readable; keep it readable to read pixels");
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = &pixels_[i * kBytesPerPixel];
        out[i] = {p[0], p[1], p[2], p[3]};
    }
    return out;
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    const std::vector<Color32> pixels = GetPixels32();
    return std::vector<Color>(pixels.begin(), pixels.end());
}

// Converts to Color32 first and leaves the size check to SetPixels32.
bool Texture2D::SetPixels(std::span<const Color> colors) {
    std::vector<Color32> pixels(colors.begin(), colors.end());
    return SetPixels32(pixels);
}

// The count is checked before any byte is written, as the loop is bounded by the input's size. The
// whole write raises version_ by one.
bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    Realize();
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        Log::Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture; pass width x height pixels");
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t* p = &pixels_[i * kBytesPerPixel];
        p[0] = pixels[i].r;
        p[1] = pixels[i].g;
        p[2] = pixels[i].b;
        p[3] = pixels[i].a;
    }
    ++version_;
    return true;
}

void Texture2D::Fill(Color32 pixel) {
    Realize();
    for (std::size_t i = 0; i < pixels_.size(); i += kBytesPerPixel) {
        pixels_[i] = pixel.r;
        pixels_[i + 1] = pixel.g;
        pixels_[i + 2] = pixel.b;
        pixels_[i + 3] = pixel.a;
    }
    ++version_;
}

// The span views pixels_ directly, so it must not be used after the texture is destroyed, resized
// or loaded anew.
std::span<const std::uint8_t> Texture2D::RawData() const {
    Realize();
    if (!readable_) {
        return {};
    }
    return pixels_;
}

bool Texture2D::LoadRawData(std::span<const std::uint8_t> rgba) {
    Realize();
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture2D::LoadRawData: " + std::to_string(rgba.size()) + " bytes given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture; pass width x height x 4 bytes");
        return false;
    }
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    ++version_;
    return true;
}

// A waiting painter is dropped without running, since its pixels would be cleared anyway.
// readable_ stays as it was.
void Texture2D::Reinitialize(int width, int height) {
    width_ = ClampDimension(width);
    height_ = ClampDimension(height);
    pixels_.assign(ByteCount(width_, height_), 0);
    painter_ = nullptr;
    ++version_;
}

// The painter has to run at the old size, and Resample needs the old width_ and height_, so both
// are updated last.
void Texture2D::Scale(int width, int height, FilterMode mode) {
    Realize();
    width = ClampDimension(width);
    height = ClampDimension(height);
    pixels_ = Resample(pixels_, width_, height_, width, height, mode);
    width_ = width;
    height_ = height;
    ++version_;
}

// Reads pixels_ directly, so it works on an unreadable texture too; the copy inherits readable_
// and is then just as closed to reads. Its version_ starts at 0.
std::shared_ptr<Texture2D> Texture2D::Scaled(int width, int height, FilterMode mode) const {
    Realize();
    auto copy = std::make_shared<Texture2D>(width, height);
    copy->pixels_ = Resample(pixels_, width_, height_, copy->width_, copy->height_, mode);
    copy->name = name;
    copy->filterMode = filterMode;
    copy->readable_ = readable_;
    return copy;
}

// An unreadable texture gives empty bytes without logging an error, unlike GetPixel32.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    Realize();
    if (!readable_) {
        return {};
    }
    return ImageCodec::EncodePng(pixels_, width_, height_);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    Realize();
    if (!readable_) {
        return {};
    }
    return ImageCodec::EncodeJpg(pixels_, width_, height_, quality);
}

// An empty or unknown extension also ends up as JPEG, a format that stores no transparency.
std::vector<std::uint8_t> Texture2D::EncodeForExtension(std::string_view extension) const {
    if (LowerExtension(extension) == "png") {
        return EncodeToPNG();
    }
    return EncodeToJPG();
}

}  // namespace engine::media
