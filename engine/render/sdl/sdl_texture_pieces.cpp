/*
 * Works out which part of a texture a draw takes and, for bordered draws, how that part and the
 * destination split into nine matching rectangles. It is pure arithmetic with no state; Slices
 * expects the source rectangle in texels, as Source returns it.
 */
#include "engine/render/sdl/sdl_texture_pieces.h"

#include <algorithm>

namespace engine::render {

Rect SdlTexturePieces::Source(const TextureDraw& draw, float width, float height) {
    if (draw.useUvRect) {
        // Clamping both ends keeps the part inside the texture: u from 0.25 to 0.5 of 64 texels
        // gives 16 to 32, and a range wholly outside collapses to zero width.
        const float u0 = std::clamp(draw.uvRect.XMin(), 0.0f, 1.0f), u1 = std::clamp(draw.uvRect.XMax(), 0.0f, 1.0f);
        const float v0 = std::clamp(draw.uvRect.YMin(), 0.0f, 1.0f), v1 = std::clamp(draw.uvRect.YMax(), 0.0f, 1.0f);
        return Rect::MinMaxRect(u0 * width, v0 * height, u1 * width, v1 * height);
    }
    // A source without area stands for the whole texture.
    if (draw.source.width == 0.0f || draw.source.height == 0.0f) return Rect(0.0f, 0.0f, width, height);
    return Rect::MinMaxRect(std::clamp(draw.source.XMin(), 0.0f, width), std::clamp(draw.source.YMin(), 0.0f, height),
                            std::clamp(draw.source.XMax(), 0.0f, width), std::clamp(draw.source.YMax(), 0.0f, height));
}

bool SdlTexturePieces::Sliced(const TextureDraw& draw) {
    const Vector4& b = draw.border;
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

std::array<SdlTexturePieces::Piece, 9> SdlTexturePieces::Slices(const TextureDraw& draw, const Rect& src) {
    const Vector4& b = draw.border;
    const Rect& dst = draw.destination;
    const float l = std::max(0.0f, b.x), bo = std::max(0.0f, b.y), r = std::max(0.0f, b.z), t = std::max(0.0f, b.w);
    float dl = l * draw.borderScale, dr = r * draw.borderScale, db = bo * draw.borderScale, dt = t * draw.borderScale;
    // Borders of 10 and 30 in a width of 20 give k = 0.5, so they shrink to 5 and 15 and the
    // centre gets no width. The second test keeps the division off zero.
    if (dl + dr > dst.width && dl + dr > 0.0f) {
        const float k = dst.width / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (db + dt > dst.height && db + dt > 0.0f) {
        const float k = dst.height / (db + dt);
        db *= k;
        dt *= k;
    }
    // The source is cut at the unscaled borders, the destination at the scaled ones. Left and
    // right borders of 16 in 64 texels cut at 0, 16, 48 and 64.
    const float sx[4] = {src.x, src.x + l, src.XMax() - r, src.XMax()};
    const float sy[4] = {src.y, src.y + bo, src.YMax() - t, src.YMax()};
    const float dx[4] = {dst.x, dst.x + dl, dst.XMax() - dr, dst.XMax()};
    const float dy[4] = {dst.y, dst.y + db, dst.YMax() - dt, dst.YMax()};
    std::array<Piece, 9> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Neighbours share their cut values, so no gap opens between them; index 4 is the
            // centre.
            pieces[static_cast<std::size_t>(j * 3 + i)] = Piece{Rect::MinMaxRect(sx[i], sy[j], sx[i + 1], sy[j + 1]),
                                                                Rect::MinMaxRect(dx[i], dy[j], dx[i + 1], dy[j + 1])};
        }
    }
    return pieces;
}

}  // namespace engine::render
