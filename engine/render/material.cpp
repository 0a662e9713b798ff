/*
 * Builds shared materials from a colour alone or from a texture with a tint; the other fields keep
 * their defaults, so both are lit and one-sided.
 */
#include "engine/render/material.h"

#include <utility>

namespace engine {

std::shared_ptr<Material> Material::Solid(const Color& color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::Textured(std::shared_ptr<const media::Texture2D> texture, const Color& tint) {
    auto m = std::make_shared<Material>();
    m->mainTexture = std::move(texture);
    m->color = tint;
    return m;
}

}  // namespace engine
