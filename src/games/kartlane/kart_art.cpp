/*
 * Builds karts, track tiles, tokens and oil puddles as trees of small child objects that carry a
 * mesh or a text. Part and Label make one child each, and the shapes come from one set of meshes
 * that M() builds once and lends to every object. The children's names tie building to later
 * changes: Kart gives them, and BodyOf, NumberOf, EyesOf and SetBodyColor look them up again.
 * Colour sits on the renderer, not on the mesh, so karts of the same shape can be painted
 * differently.
 */
#include "src/games/kartlane/kart_art.h"

#include <memory>

#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_primitives.h"
#include "engine/media/sprite.h"
#include "src/games/kartlane/kartlane_pictures.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::Quaternion;
using engine::Vector3;

// The mesh is shared, not copied, so editing its vertices later would change every object that
// shows it. Colour and placement belong to the new child alone.
engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                           const Color& colour, const Vector3& at, const Vector3& euler = Vector3(0, 0, 0)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles(euler);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->color = colour;
    return r;
}

// A flat picture facing +z, read the right way round from in front of the kart (whose
// right is -x).
std::shared_ptr<engine::Mesh> EyePlate(float w, float h) {
    auto m = std::make_shared<engine::Mesh>();
    m->SetVertices({{w / 2, -h / 2, 0}, {-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}});
    // u runs from 0 at +w/2 to 1 at -w/2, since somebody facing the kart has -x on the right. With
    // u the other way round the eyes would appear mirrored.
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

// These sizes go together with the positions in Kart, Look, Tile and Token. Changing one without
// the other opens gaps: a road 48 long centred at z = 24, for example, fills a tile from 0 to 48.
struct Meshes {
    std::shared_ptr<engine::Mesh> body = MeshPrimitives::Box({3.2f, 1.0f, 4.6f});
    std::shared_ptr<engine::Mesh> nose = MeshPrimitives::Wedge({3.0f, 0.8f, 1.4f});
    std::shared_ptr<engine::Mesh> seat = MeshPrimitives::Box({1.8f, 1.2f, 0.5f});
    std::shared_ptr<engine::Mesh> tyre = MeshPrimitives::Cylinder(0.7f, 0.7f, 8);
    // The head on the front of the body and the thin plate its eyes are painted on.
    std::shared_ptr<engine::Mesh> head = MeshPrimitives::Box({2.8f, 1.4f, 0.6f});
    std::shared_ptr<engine::Mesh> eyePlate = EyePlate(2.6f, 1.3f);
    std::shared_ptr<engine::Mesh> ground = MeshPrimitives::PlaneGrid(24.0f, 48.0f, 1, 2);
    std::shared_ptr<engine::Mesh> verge = MeshPrimitives::PlaneGrid(30.0f, 48.0f, 1, 1);
    std::shared_ptr<engine::Mesh> line = MeshPrimitives::PlaneGrid(0.3f, 6.0f, 1, 1);
    std::shared_ptr<engine::Mesh> wall = MeshPrimitives::Box({1.5f, 9.0f, 48.0f});
    std::shared_ptr<engine::Mesh> roof = MeshPrimitives::Box({27.0f, 1.5f, 48.0f});
    std::shared_ptr<engine::Mesh> tree = MeshPrimitives::Cone(2.2f, 6.0f, 6);
    std::shared_ptr<engine::Mesh> rock = MeshPrimitives::Sphere(1.6f, 3, 5);
    std::shared_ptr<engine::Mesh> disc = MeshPrimitives::Cylinder(2.2f, 0.5f, 10);
    std::shared_ptr<engine::Mesh> puddle = MeshPrimitives::Cylinder(2.5f, 0.05f, 10);
};

// The meshes are made on the first call and stay until the program ends. C++ runs this
// initialisation only once, even when several threads arrive together.
const Meshes& M() {
    static const Meshes meshes;
    return meshes;
}

engine::TextMesh* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                        const Color& colour, const Vector3& at, float size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* t = go->AddComponent<engine::TextMesh>();
    t->text = text;
    t->color = colour;
    t->characterSize = size;
    t->style = engine::render::FontStyle::Bold;
    return t;
}

// One look of a tile: the road, its two verges (with something a child knows from that
// place: trees on grass, rocks on sand, snowy trees on snow) and the lane lines.
GameObject* Look(const std::string& name, engine::Transform* tile, const Color& road, const Color& verge,
                 const Color& prop, bool rocks) {
    GameObject* look = GameObject::Create(name, tile);
    Part("Road", look->transform(), M().ground, road, {0, 0, 24});
    // The road is 24 wide and so ends at x = 12 on either side; a verge 30 wide centred at 27
    // starts right there. Lying 0.05 lower keeps it from flickering against the road.
    Part("VergeLeft", look->transform(), M().verge, verge, {-27, -0.05f, 24});
    Part("VergeRight", look->transform(), M().verge, verge, {27, -0.05f, 24});
    // The lines lie halfway between the lane centres at -7.5, 0 and 7.5.
    for (float x : {-3.75f, 3.75f}) {
        for (int k = 0; k < 4; ++k) {
            // The dashes sit at z = 6, 18, 30 and 42. The next tile's first one falls at 48 + 6 =
            // 54, so the spacing of 12 carries on across the joint.
            Part("Line", look->transform(), M().line, Color(1, 1, 1, 1), {x, 0.03f, 6.0f + 12.0f * static_cast<float>(k)});
        }
    }
    for (float x : {-18.0f, 18.0f}) {
        Part(rocks ? "Rock" : "Tree", look->transform(), rocks ? M().rock : M().tree, prop, {x, rocks ? 1.0f : 3.0f, 12.0f});
        Part(rocks ? "Rock" : "Tree", look->transform(), rocks ? M().rock : M().tree, prop, {x * 1.3f, rocks ? 1.0f : 3.0f, 36.0f});
    }
    // A look starts hidden, so a new tile shows nothing until one of its looks is switched on.
    look->SetActive(false);
    return look;
}

}  // namespace

// The kart's origin is on the ground under its middle. Renaming "Body", "Nose", "Head", "Eyes" or
// "Number" here means changing the lookups below too, as they give null for a name they don't
// find.
GameObject* KartArt::Kart(const std::string& name, engine::Transform* parent, const Color& body, const std::string& number) {
    GameObject* kart = GameObject::Create(name, parent);
    engine::Transform* t = kart->transform();
    Part("Body", t, M().body, body, {0, 0.9f, 0});
    Part("Nose", t, M().nose, body, {0, 0.8f, 2.9f}, {0, 180, 0});
    Part("Seat", t, M().seat, Color(0.15f, 0.15f, 0.2f, 1), {0, 1.9f, -1.3f});
    for (float x : {-1.85f, 1.85f}) {
        // The turn of 90 degrees about z lays the cylinder's axis across the kart. With its radius
        // of 0.7 and its centre at y = 0.7, the tyre just touches the ground.
        for (float z : {-1.5f, 1.6f}) Part("Tyre", t, M().tyre, Color(0.08f, 0.08f, 0.08f, 1), {x, 0.7f, z}, {0, 0, 90});
    }
    // The eyes look ahead from the front of the kart: a head in the body colour with the
    // eye picture on its face (its clear parts show the head).
    Part("Head", t, M().head, body, {0, 2.0f, 1.7f});
    // The head's front face is at 1.7 + 0.3 = 2.0; the plate stands 0.02 before it so that the two
    // don't fight for the same depth.
    Part("Eyes", t, M().eyePlate, Color(1, 1, 1, 1), {0, 2.0f, 2.02f});
    // This has to come after "Eyes" is made, because SetEyes finds the plate by name and does
    // nothing without it.
    SetEyes(kart, DefaultEyes());
    // Read from behind, where the camera follows.
    Label("Number", t, number, Color(1, 1, 1, 1), {0, 1.0f, -2.35f}, 1.1f);
    return kart;
}

engine::MeshRenderer* KartArt::BodyOf(GameObject* kart) {
    auto* body = kart != nullptr ? kart->transform()->Find("Body") : nullptr;
    return body != nullptr ? body->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::TextMesh* KartArt::NumberOf(GameObject* kart) {
    auto* label = kart != nullptr ? kart->transform()->Find("Number") : nullptr;
    return label != nullptr ? label->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
}

engine::MeshRenderer* KartArt::EyesOf(GameObject* kart) {
    auto* eyes = kart != nullptr ? kart->transform()->Find("Eyes") : nullptr;
    return eyes != nullptr ? eyes->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// An empty picture leaves the present eyes in place rather than clearing them.
void KartArt::SetEyes(GameObject* kart, const EyeTexture& eyes) {
    auto* plate = EyesOf(kart);
    if (plate == nullptr || !eyes) return;
    // Unlit: the kart's front faces away from the light, and the eyes stay bright.
    auto material = engine::Material::Textured(eyes);
    material->lit = false;
    // Each call gives the plate a material of its own, so new eyes on one kart don't show up on
    // another.
    plate->materials = {material};
}

KartArt::EyeTexture KartArt::EyesShown(GameObject* kart) {
    auto* plate = EyesOf(kart);
    return plate != nullptr && !plate->materials.empty() ? plate->materials.front()->mainTexture : nullptr;
}

// Nose and head are separate renderers and must follow the body, or the kart would end up in two
// colours. A null kart or a missing part is passed over.
void KartArt::SetBodyColor(GameObject* kart, const Color& colour) {
    if (auto* body = BodyOf(kart)) body->color = colour;
    for (const char* part : {"Nose", "Head"}) {
        auto* child = kart != nullptr ? kart->transform()->Find(part) : nullptr;
        if (auto* r = child != nullptr ? child->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr) r->color = colour;
    }
}

KartArt::EyeTexture KartArt::DefaultEyes() {
    return KartlanePictures::EyePicture(0)->texture();
}

// The tile's origin is at its near end and it reaches 48 along +z. Whoever uses it switches on the
// look it should have.
GameObject* KartArt::Tile(const std::string& name, engine::Transform* parent) {
    GameObject* tile = GameObject::Create(name, parent);
    const Color asphalt(0.32f, 0.32f, 0.36f, 1);
    Look("Grass", tile->transform(), asphalt, Color(0.30f, 0.68f, 0.25f, 1), Color(0.10f, 0.45f, 0.15f, 1), false);
    Look("Sand", tile->transform(), Color(0.55f, 0.45f, 0.35f, 1), Color(0.93f, 0.82f, 0.50f, 1),
         Color(0.70f, 0.55f, 0.40f, 1), true);
    Look("Snow", tile->transform(), Color(0.45f, 0.50f, 0.58f, 1), Color(0.95f, 0.97f, 1.0f, 1),
         Color(0.75f, 0.88f, 0.95f, 1), false);
    GameObject* tunnel = GameObject::Create("Tunnel", tile->transform());
    Part("Road", tunnel->transform(), M().ground, Color(0.25f, 0.25f, 0.28f, 1), {0, 0, 24});
    // A wall 1.5 thick centred at 12.75 has its inner face at 12, flush with the road's edge, and
    // is 9 high. The roof, 1.5 thick and centred at 9.75, rests on it and reaches the outer faces
    // at 13.5.
    auto* left = Part("WallLeft", tunnel->transform(), M().wall, Color(0.55f, 0.35f, 0.25f, 1), {-12.75f, 4.5f, 24});
    auto* right = Part("WallRight", tunnel->transform(), M().wall, Color(0.55f, 0.35f, 0.25f, 1), {12.75f, 4.5f, 24});
    auto* roof = Part("Roof", tunnel->transform(), M().roof, Color(0.45f, 0.28f, 0.20f, 1), {0, 9.75f, 24});
    for (auto* r : {left, right, roof}) r->twoSided = true;
    tunnel->SetActive(false);
    return tile;
}

GameObject* KartArt::Token(const std::string& name, engine::Transform* parent) {
    GameObject* token = GameObject::Create(name, parent);
    Part("Disc", token->transform(), M().disc, Color(1.0f, 0.85f, 0.15f, 1), {0, 2.4f, 0}, {90, 0, 0});
    // The upright disc is 0.5 thick, so its near face is at z = -0.25; the letter stands 0.05
    // before it, on the side the driver comes from.
    Label("Letter", token->transform(), "A", Color(0.1f, 0.1f, 0.3f, 1), {0, 2.4f, -0.3f}, 2.4f);
    return token;
}

GameObject* KartArt::OilSpill(engine::Transform* parent) {
    GameObject* spill = GameObject::Create("OilSpill", parent);
    // The lift keeps the puddle's top above both the road at 0 and the lane lines at 0.03.
    Part("Puddle", spill->transform(), M().puddle, Color(0.05f, 0.05f, 0.08f, 1), {0, 0.05f, 0});
    return spill;
}

}  // namespace ZeltorKorvo::Kartlane
