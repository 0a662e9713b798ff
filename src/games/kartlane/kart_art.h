#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/media/texture2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Kartlane {

// The race's 3D things built from the engine's primitive meshes: karts (a coloured body, a
// seat, four tyres, a head with its eye picture and a number on the back), track tiles in four looks, answer
// tokens with their letter, and an oil puddle.
class KartArt {
public:
    using EyeTexture = std::shared_ptr<const engine::media::Texture2D>;

    // A kart facing +z; the body is child "Body" (its colour), the label "Number".
    static engine::GameObject* Kart(const std::string& name, engine::Transform* parent, const engine::Color& body,
                                    const std::string& number);
    static engine::MeshRenderer* BodyOf(engine::GameObject* kart);
    static engine::TextMesh* NumberOf(engine::GameObject* kart);
    // The plate on the kart's head that shows its eye picture (child "Eyes").
    static engine::MeshRenderer* EyesOf(engine::GameObject* kart);
    // Puts an eye picture (one of the eye types) on the kart's head.
    static void SetEyes(engine::GameObject* kart, const EyeTexture& eyes);
    // The eye picture on the kart's head, or none.
    static EyeTexture EyesShown(engine::GameObject* kart);
    // Paints the body, its nose and its head.
    static void SetBodyColor(engine::GameObject* kart, const engine::Color& colour);
    // The eyes a kart is made with (the first eye type).
    static EyeTexture DefaultEyes();

    // A 48-long tile with children "Grass", "Sand", "Snow", "Tunnel" (all hidden).
    static engine::GameObject* Tile(const std::string& name, engine::Transform* parent);
    // A token: a round yellow disc with a letter facing the driver.
    static engine::GameObject* Token(const std::string& name, engine::Transform* parent);
    static engine::GameObject* OilSpill(engine::Transform* parent);
};

}  // namespace ZeltorKorvo::Kartlane
