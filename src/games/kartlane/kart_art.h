#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Kartlane {

// The race's 3D things built from the engine's primitive meshes: karts (a coloured body, a
// seat, four tyres, two eyes and a number on the back), track tiles in four looks, answer
// tokens with their letter, and an oil puddle.
class KartArt {
public:
    // A kart facing +z; the body is child "Body" (its colour), the label "Number".
    static engine::GameObject* Kart(const std::string& name, engine::Transform* parent, const engine::Color& body,
                                    const std::string& number);
    static engine::MeshRenderer* BodyOf(engine::GameObject* kart);
    static engine::TextMesh* NumberOf(engine::GameObject* kart);
    // Paints the kart's eyes (white with a pupil of `pupil`).
    static void SetEyes(engine::GameObject* kart, const engine::Color& pupil);

    // A 48-long tile with children "Grass", "Sand", "Snow", "Tunnel" (all hidden).
    static engine::GameObject* Tile(const std::string& name, engine::Transform* parent);
    // A token: a round yellow disc with a letter facing the driver.
    static engine::GameObject* Token(const std::string& name, engine::Transform* parent);
    static engine::GameObject* OilSpill(engine::Transform* parent);
};

}  // namespace ZeltorKorvo::Kartlane
