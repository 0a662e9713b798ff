#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/render/renderer.h"

namespace engine::render {

// What a texture draw is made of: the part of the texture it takes (texture pixels, origin
// bottom-left, inside the texture) and, 9-sliced, the nine pieces it is drawn in.
class SdlTexturePieces {
public:
    struct Piece {
        Rect source;
        Rect destination;
    };
    // The part of the texture (`width` x `height` texels) the draw takes; empty when none.
    static Rect Source(const TextureDraw& draw, float width, float height);
    static bool Sliced(const TextureDraw& draw);
    // The corners keep their size (times the border scale, shrunk together where the
    // destination is smaller than both borders); the edges and the centre stretch.
    static std::array<Piece, 9> Slices(const TextureDraw& draw, const Rect& source);
};

}  // namespace engine::render
