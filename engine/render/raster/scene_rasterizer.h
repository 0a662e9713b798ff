#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/raster/rasterizer.h"

namespace engine {
class Camera;
class MeshRenderer;
class TextMesh;
namespace media {
class Texture2D;
}
}  // namespace engine

namespace engine::render {

class Renderer;

// What one camera sees of the meshes and texts in 3D, drawn by the software rasterizer
// into a picture of the camera's viewport that then goes to the renderer as one texture,
// so the window and the offscreen surface show the same pixels.
//
// A frame has three steps (the frame pass runs them in turn; benchmarks time them apart):
//   Prepare  cull by bounds, run the materials' vertex hooks, carry vertices to camera
//            space, drop back faces, light each face, sort (opaque near to far, the
//            rest far to near)
//   Fill     clear the picture and depth, fill every triangle (Draw skips it when the
//            triangles and the view are those of the last fill)
//   Present  hand the picture to the renderer over the viewport: straight into its frame
//            when it is a RasterTarget that takes it (Draw then fills in the frame's
//            layout), otherwise as one texture
class SceneRasterizer {
public:
    SceneRasterizer();
    ~SceneRasterizer();
    SceneRasterizer(const SceneRasterizer&) = delete;
    SceneRasterizer& operator=(const SceneRasterizer&) = delete;

    // Prepare, Fill and Present; nothing at all when no triangle is left to draw, and not
    // even Prepare for a renderer that keeps no pixels.
    void Draw(Renderer& renderer, const Camera& camera, std::span<MeshRenderer* const> meshes,
              std::span<TextMesh* const> texts);

    void Prepare(const Camera& camera, std::span<MeshRenderer* const> meshes, std::span<TextMesh* const> texts);
    void Fill(const Camera& camera, RasterLayout layout = RasterLayout::Rgba);
    // `inPlace`: the picture may be drawn straight into the frame and not kept.
    void Present(Renderer& renderer, const Camera& camera, bool inPlace = false);
    // The layout Fill should use for the new picture Present then hands to `renderer`.
    static RasterLayout LayoutFor(Renderer& renderer, const Camera& camera);

    // Triangles kept by the last Prepare, and meshes it left out by their bounds.
    int PreparedTriangles() const { return static_cast<int>(opaque_.size() + blended_.size()); }
    int CulledMeshes() const { return culled_; }
    const Rasterizer& rasterizer() const { return raster_; }
    const std::shared_ptr<media::Texture2D>& picture() const { return picture_; }

private:
    struct Triangle {
        RasterVertex v[3];
        RasterShade shade;
        float depth = 0.0f;  // sort key: the mean distance in front of the camera
    };
    static bool SameTriangles(const std::vector<Triangle>& a, const std::vector<Triangle>& b);
    // Whether the prepared triangles, seen as `camera` sees them now, are those of the
    // last fill, their textures unchanged.
    bool SameAsLastFill(const Camera& camera) const;
    // Draws the last fill's picture again into the kept one (after it went straight to a frame).
    void Refill();
    static Color32 ClearOf(const Camera& camera);

    struct UsedTexture {
        std::shared_ptr<const media::Texture2D> texture;
        std::uint64_t version = 0;
    };
    std::vector<Triangle> opaque_;
    std::vector<Triangle> blended_;
    std::vector<RasterVertex> scratch_;
    // The letters' textures, alive until the next Prepare.
    std::vector<std::shared_ptr<const media::Texture2D>> kept_;
    int culled_ = 0;
    // The textures the prepared triangles read, in order of first use (repeats possible).
    std::vector<std::shared_ptr<const media::Texture2D>> used_;
    // What the last fill drew (fills_ counts them; 0: none yet), and the fill the picture
    // texture holds.
    std::uint64_t fills_ = 0;
    std::uint64_t pictureFill_ = 0;
    std::uint64_t presentedFill_ = 0;
    Color32 filledClear_{};
    std::vector<Triangle> filledOpaque_;
    std::vector<Triangle> filledBlended_;
    std::vector<UsedTexture> filledTextures_;
    Rasterizer raster_;
    std::shared_ptr<media::Texture2D> picture_;
    // The picture in texture order when it was made in the frame's (rarely needed).
    std::vector<std::uint8_t> reordered_;
};

}  // namespace engine::render
