#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/raster/raster_setup.h"
#include "engine/render/raster/raster_target.h"
#include "engine/render/raster/solid_spans.h"

namespace engine::media {
class Texture2D;
}

namespace engine::render {

// The projection a picture is drawn with: camera space has x right, y up and z forward.
struct RasterView {
    int width = 1;
    int height = 1;
    bool orthographic = false;
    // Half the view's width and height: at distance 1 (perspective) or everywhere
    // (orthographic).
    float halfWidth = 1.0f;
    float halfHeight = 1.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
};

// One corner of a triangle in camera space.
struct RasterVertex {
    Vector3 position{};
    Vector2 uv{};
    // 0 (no fog) .. 1 (only the fog colour); clamped to that range per pixel, so a value
    // linear in space may run past it at the corners.
    float fog = 0.0f;
};

// How a triangle's pixels are coloured: `color` times the texel at the interpolated
// texture coordinates (repeating), then blended towards `fogColor` by the fog factor.
// Pixels with alpha below 1 blend over what is there and write depth only from one half
// up, so the clear parts of a picture (letters) do not hide what lies behind.
struct RasterShade {
    Color color = Color::White();
    const media::Texture2D* texture = nullptr;
    Color fogColor = Color::White();
};

// How the picture's pixels lie in memory.
enum class RasterLayout {
    Rgba,  // bytes red, green, blue, alpha: the layout Texture2D takes
    Argb,  // 32-bit words 0xAARRGGBB (bytes blue, green, red, alpha): an SDL frame's layout
};

// A software rasterizer with a depth buffer: triangles are clipped against the near and
// far planes (so a camera inside a tube sees the walls that pass beside it), projected,
// and filled with perspective-correct texture coordinates. The picture's rows run top
// row first, in the layout Begin names, so it can be copied as it is.
class Rasterizer {
public:
    // Starts a picture: every pixel `clear`, every depth the farthest.
    void Begin(const RasterView& view, Color32 clear, RasterLayout layout = RasterLayout::Rgba);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterShade& shade);

    const RasterView& view() const { return view_; }
    RasterLayout layout() const { return layout_; }
    // The picture's bytes in its layout, width x 4 bytes a row. The picture is drawn
    // when it is first read after triangles were given (the triangles' textures must live
    // and stay unchanged until then).
    std::span<const std::uint8_t> Pixels() const;
    // Draws the triangles given since Begin (the clear with them) into rows `stride` pixels
    // apart from `first`, in this picture's layout, instead of the picture kept here; each
    // row needs RasterTarget::kSparePixels writable pixels past the picture's width (they
    // are written back as they were). Until the next Begin, Pixels() and PixelAt() do not
    // show that drawing.
    void DrawInto(Color32* first, std::size_t stride) const;
    // Whether the kept picture misses what DrawInto drew since Begin.
    bool Stale() const { return stale_; }
    // The loops the picture is filled with: the widest this processor runs unless told
    // otherwise (to compare them).
    void UseWidth(SolidSpans::Width width) { width_ = width; }
    // Rows drawn together: every triangle that reaches the band, in the order given, while
    // the band's colours and depths stay in the cache.
    static constexpr int kBandRows = 32;
    // One pixel as red, green, blue and alpha whatever the layout.
    Color32 PixelAt(int x, int row) const;
    // Triangles filled since Begin (after clipping; a clipped triangle may fill two).
    int FilledTriangles() const { return filled_; }
    // Pixels inside the filled triangles since Begin, hidden ones included (over the
    // picture's size: the overdraw).
    long long CoveredPixels() const;

private:
    struct Projected {
        float x, y;         // pixels from the left and from the top
        float depth;        // larger is nearer
        float q, uq, vq;  // perspective weight and texture coordinates times it
        float fog;        // interpolated straight across the screen (it changes slowly)
    };
    Projected Project(const RasterVertex& v) const;
    void Fill(const Projected& a, const Projected& b, const Projected& c, const RasterShade& shade);
    // Draws the picture when triangles came since the last flush: the clear and every
    // triangle since Begin, in the order given (depths are kept for one band of rows at a
    // time, so a picture is always drawn whole).
    void Flush() const;
    void Flush(Color32* out, std::size_t stride) const;

    // Pixels past the picture's end, so several at a time can run to its last pixel.
    static constexpr std::size_t kSpare = RasterTarget::kSparePixels;
    RasterView view_;
    RasterLayout layout_ = RasterLayout::Rgba;
    // The picture is drawn on reading, so these change in const reads.
    mutable std::vector<Color32> pixels_;
    // The depths of the band being drawn.
    mutable std::vector<float> depth_;
    // Every triangle since Begin, and how many of them the last flush drew (none, not
    // even the clear, after Begin).
    static constexpr std::size_t kNotFlushed = static_cast<std::size_t>(-1);
    std::vector<RasterSetup> setups_;
    mutable std::size_t flushed_ = 0;
    mutable bool stale_ = false;
    mutable long long covered_ = 0;
    // In the picture's byte order.
    Color32 clear_{};
    int filled_ = 0;
    SolidSpans::Width width_ = SolidSpans::Widest();
};

}  // namespace engine::render
