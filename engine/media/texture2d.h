#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/media/pixel_bytes.h"

namespace engine::media {

// How a texture is sampled when it is drawn or scaled.
enum class FilterMode {
    Point,     // nearest pixel
    Bilinear,  // weighted mean of the four nearest pixels
};

std::string ToString(FilterMode mode);
void PrintTo(FilterMode mode, std::ostream* os);

// An RGBA32 picture held in memory. Shared through std::shared_ptr (sprites, caches and
// UI images hold the same texture). Rows are stored top row first, as pictures are
// encoded; pixel (0, 0) is the top-left corner.
// A texture made unreadable (MakeUnreadable) keeps its size but refuses pixel reads:
// reads give transparent black and encoders give empty bytes.
class Texture2D {
public:
    static constexpr int kBytesPerPixel = 4;
    // Largest width or height accepted from a picture or a caller (guards memory use).
    static constexpr int kMaxDimension = 16384;

    // A width x height texture of transparent black; sizes below 1 become 1.
    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height);
    // A width x height texture whose pixels `paint` sets the first time anything reads or
    // changes them, for pictures drawn in code that a screen may never show. `paint`
    // runs once, on the thread of that first use; what it sets does not move Version().
    static std::shared_ptr<Texture2D> Painted(int width, int height, std::function<void(Texture2D&)> paint);
    // Decodes PNG or JPEG bytes; nullptr when they are neither or are damaged.
    static std::shared_ptr<Texture2D> FromEncoded(std::span<const std::uint8_t> bytes);
    // Number of Texture2D objects alive in the process (leak checks in tests).
    static int LiveCount();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsReadable() const { return readable_; }
    // Drops read access for good (pictures whose pixels the app cannot read back).
    void MakeUnreadable() { readable_ = false; }
    // Incremented by every change of size or pixels; renderers re-upload when it moves.
    std::uint64_t Version() const { return version_; }

    // Replaces size and pixels with the decoded PNG or JPEG picture; on failure the
    // texture is left as it was and false is returned. Keeps the name.
    [[nodiscard]] bool LoadImage(std::span<const std::uint8_t> bytes);

    // Out-of-range coordinates are clamped to the edge (as a clamped sampler does).
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const;
    // Out-of-range coordinates are ignored. Colour components are clamped to 0..1.
    void SetPixel32(int x, int y, Color32 pixel);
    void SetPixel(int x, int y, const Color& color);
    // Width x height pixels, top row first.
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // Need exactly width x height pixels; return false and change nothing otherwise.
    [[nodiscard]] bool SetPixels32(std::span<const Color32> pixels);
    [[nodiscard]] bool SetPixels(std::span<const Color> colors);
    // Fills every pixel.
    void Fill(Color32 pixel);

    // The raw RGBA bytes, top row first (width x height x 4); empty when unreadable.
    std::span<const std::uint8_t> RawData() const;
    // Needs exactly width x height x 4 bytes; returns false and changes nothing otherwise.
    [[nodiscard]] bool LoadRawData(std::span<const std::uint8_t> rgba);

    // New size with cleared (transparent black) pixels.
    void Reinitialize(int width, int height);
    // Resamples the picture to the new size in place with the given filter.
    void Scale(int width, int height, FilterMode mode);
    // A resampled copy; the original is left alone. Keeps name and filter mode.
    std::shared_ptr<Texture2D> Scaled(int width, int height, FilterMode mode) const;

    // Empty when the texture is unreadable or the encoder fails.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Quality 1..100 (values outside are clamped); default 75.
    std::vector<std::uint8_t> EncodeToJPG(int quality = kDefaultJpegQuality) const;
    // "png" (any case, leading dot allowed) gives PNG; every other extension JPEG at the
    // default quality.
    std::vector<std::uint8_t> EncodeForExtension(std::string_view extension) const;

    static constexpr int kDefaultJpegQuality = 75;

private:
    std::size_t Index(int x, int y) const;
    // Runs the painter of a Painted texture that has not been painted yet.
    void Realize() const;

    int width_ = 1;
    int height_ = 1;
    bool readable_ = true;
    std::uint64_t version_ = 0;
    PixelBytes pixels_;
    mutable std::function<void(Texture2D&)> painter_;
};

}  // namespace engine::media
