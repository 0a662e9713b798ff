/*
 * Assembles the tunnel the ball runs through from primitive shapes and wires its scripts together.
 * A Kit of meshes and materials is made with the builder, and MakeRing and BuildGlass hang them on
 * new objects, so a tint or bend set on one material shows on the rings together. BuildChamber
 * works with pieces of its own instead. Equip passes the manager a ring factory and belongs before
 * GameManager::Awake, which fills the ring pool through that factory.
 */
#include "src/games/dashlo/dashlo_tube_builder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/games/dashlo/after_shatter.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/glasspane_break.h"
#include "src/games/dashlo/reinitiate_glasspane.h"
#include "src/games/dashlo/shard_flight.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/wall_manager.h"

namespace ZeltorKorvo::Dashlo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshPrimitives;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kTubeA(0.22f, 0.30f, 0.62f, 1.0f);
const Color kTubeB(0.36f, 0.20f, 0.58f, 1.0f);

Quaternion Roll(float degrees) { return Quaternion::Euler(0.0f, 0.0f, degrees); }

// A tile with only the faces the player can see from inside the tube: those on its
// inner side (+y). The others are never in view and would only cost drawing time.
std::shared_ptr<engine::Mesh> InnerTile(const engine::Mesh& tile) {
    // The highest vertex marks the inner face. The search starts at 0, so the tile must reach
    // above y = 0; one that does not gives an empty mesh.
    float top = 0.0f;
    for (const auto& v : tile.vertices()) top = std::max(top, v.y);
    auto inner = std::make_shared<engine::Mesh>();
    inner->subMeshes.resize(1);
    std::vector<int> moved(tile.vertices().size(), -1);
    const auto& all = tile.SubMesh(0);
    for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
        bool up = true;
        // A triangle stays only if its three corners lie within one per cent of the top. The side
        // faces have corners at the bottom and drop out; with a top of 0.175 the limit is 0.17325.
        for (std::size_t k = 0; k < 3; ++k) up = up && tile.vertices()[static_cast<std::size_t>(all[i + k])].y > top * 0.99f;
        if (!up) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto from = static_cast<std::size_t>(all[i + k]);
            if (moved[from] < 0) {
                moved[from] = inner->AddVertex(tile.vertices()[from]);
                // Pushed in step with AddVertex, so that uv n still belongs to vertex n in the new
                // mesh.
                if (from < tile.uv.size()) inner->uv.push_back(tile.uv[from]);
            }
            inner->subMeshes[0].push_back(moved[from]);
        }
    }
    return inner;
}

// Bakes eight copies of the tile into one mesh, each turned 45 degrees further and pushed out by
// the tube's radius. Side 0 lies at the bottom and side 4 at the top, and the turn keeps each
// tile's +y face towards the axis.
std::shared_ptr<engine::Mesh> RingMesh(const engine::Mesh& tile) {
    auto ring = std::make_shared<engine::Mesh>();
    ring->subMeshes.resize(2);
    const auto& indices = tile.SubMesh(0);
    for (int side = 0; side < 8; ++side) {
        const Quaternion turn = Roll(45.0f * static_cast<float>(side));
        const Vector3 at = turn * Vector3(0.0f, -DashloScene::kTubeRadius, 0.0f);
        // The tile's indices count from 0, so each copy shifts them by the vertices already in the
        // ring: with four vertices a tile, side 3 starts at 12.
        const int base = static_cast<int>(ring->vertices().size());
        for (const auto& v : tile.vertices()) ring->AddVertex(turn * v + at);
        for (const auto& uv : tile.uv) ring->uv.push_back(uv);
        // Even sides go to submesh 0 and odd ones to submesh 1. Eight being even, no two
        // neighbours share a tint, not even sides 7 and 0.
        for (int index : indices) ring->subMeshes[static_cast<std::size_t>(side % 2)].push_back(base + index);
    }
    return ring;
}

MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    if (material) r->materials.push_back(std::move(material));
    return r;
}

// Side i of the tube at angle 45 i from the bottom.
Vector3 SidePosition(int side, float radius) { return Roll(45.0f * static_cast<float>(side)) * Vector3(0.0f, -radius, 0.0f); }

// The bend of the world ahead: each vertex moves sideways by the square of its distance.
void Bend(const std::vector<std::shared_ptr<Material>>& materials, GameManager* gm) {
    // The hooks stay on the shared materials, so they hold a Ref and look the manager up on each
    // call; once it is gone the vertices are drawn unbent.
    engine::Ref<GameManager> ref(gm);
    for (const auto& m : materials) {
        m->vertexHook = [ref](const Vector3& world, const Vector3& camera) {
            const GameManager* g = ref.Get();
            const float dz = world.z - camera.z;
            if (g == nullptr || dz <= 0.0f) return world;
            // With curveDist at 300 the divisor is 3,000,000. A vertex 100 ahead gets k = 0.0033,
            // so a curveX of 30 moves it 0.1; at 200 ahead it moves four times as far. Only what
            // is drawn shifts, while transforms and colliders stay straight.
            const float k = dz * dz / (g->curveDist * 10000.0f);
            return Vector3(world.x + g->curveX * k, world.y + g->curveY * k, world.z);
        };
    }
}

}  // namespace

// The shared meshes and materials of the rings.
struct DashloTubeBuilder::Kit {
    // Members are initialised in the order they are declared, so cube must stay above ring, which
    // is made from it.
    std::shared_ptr<engine::Mesh> cube = MeshPrimitives::Box({2.9f, 0.35f, DashloScene::kRingLength});
    // The eight tiles of a ring in one mesh (one draw instead of eight), two colours.
    std::shared_ptr<engine::Mesh> ring = RingMesh(*InnerTile(*cube));
    std::shared_ptr<engine::Mesh> coin = MeshPrimitives::Cylinder(0.5f, 0.14f, 14);
    std::shared_ptr<engine::Mesh> spike = MeshPrimitives::Cone(0.55f, 1.1f, 3);
    std::shared_ptr<engine::Mesh> pane = MeshPrimitives::Box({7.0f, 7.0f, 0.12f});
    std::shared_ptr<engine::Mesh> shard = MeshPrimitives::Box({1.6f, 1.6f, 0.1f});
    std::shared_ptr<Material> tubeA = Material::Solid(kTubeA);
    std::shared_ptr<Material> tubeB = Material::Solid(kTubeB);
    std::shared_ptr<Material> spikeMaterial = Material::Solid(Color(0.95f, 0.35f, 0.10f, 1.0f));
    std::shared_ptr<Material> glass = Material::Solid(Color(0.70f, 0.90f, 1.0f, 1.0f));
};

DashloTubeBuilder::DashloTubeBuilder(Cast cast) : cast_(cast), kit_(std::make_shared<Kit>()) {}

// The glass wall across the tube and its broken pieces. The pane is what the ball's
// touch reports (it opens the next question); "GlassWhole" is its solid body, which the
// ball breaks by running into it.
GameObject* DashloTubeBuilder::BuildGlass(Transform* parent) const {
    const Kit& kit = *kit_;
    auto* glass = GameObject::Create("Glasspane", parent);
    auto* pane = GameObject::Create("Pane", glass->transform());
    AddMesh(pane, kit.pane, kit.glass)->twoSided = true;
    auto* paneCollider = pane->AddComponent<engine::physics::BoxCollider>();
    // The trigger is 0.4 deep and the solid wall below 0.2, both about the same centre, so the
    // ball touches the trigger 0.1 before it meets the wall.
    paneCollider->size = Vector3(7.2f, 7.2f, 0.4f);
    paneCollider->isTrigger = true;
    auto* shatter = pane->AddComponent<ShatterGlasspane>();
    auto* pieces = GameObject::Create("Shattered", glass->transform());
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            auto* piece = GameObject::Create("Piece", pieces->transform());
            piece->transform()->SetLocalPosition({static_cast<float>(x) * 1.8f, static_cast<float>(y) * 1.8f, 0.0f});
            // The turn comes from the grid place, not from chance, so the pieces of each wall
            // start from the same pattern: the one at (-1, -1) is turned 1 * 2 * 17 = 34 degrees
            // and the one at (1, 1) 3 * 4 * 17 = 204.
            piece->transform()->SetLocalRotation(Roll(static_cast<float>((x + 2) * (y + 3) * 17)));
            AddMesh(piece, kit.shard, kit.glass)->twoSided = true;
        }
    }
    pieces->AddComponent<ShardFlight>();
    auto* align = pieces->AddComponent<AfterShatter>();
    if (cast_.camera != nullptr) align->playerCamera = engine::Ref<Transform>(cast_.camera->transform());
    pieces->SetActive(false);
    auto* whole = GameObject::Create("GlassWhole", glass->transform());
    whole->AddComponent<engine::physics::BoxCollider>()->size = Vector3(7.2f, 7.2f, 0.2f);
    auto* body = whole->AddComponent<engine::physics::Rigidbody>();
    // Without this, world gravity would pull the wall out of its ring for as long as it is not
    // zero.
    body->useGravity = false;
    whole->AddComponent<GlasspaneBreak>()->glasspaneShattered = engine::Ref<GameObject>(pieces);
    // The pane's own object stays active; its mesh and collider go with "Pane".
    shatter->wholePane = engine::Ref<GameObject>(pane);
    shatter->shatteredPane = engine::Ref<GameObject>(pieces);
    return glass;
}

PlatformParent* DashloTubeBuilder::MakeRing(Transform* parent, bool startRing) const {
    const Kit& kit = *kit_;
    auto* ringObject = GameObject::Create(startRing ? "StartRing" : "Ring", parent);
    for (int i = 0; i < 8; ++i) {
        auto* cubeObject = GameObject::Create("Cube" + std::to_string(i), ringObject->transform());
        // The cube has no mesh of its own: the tiles are drawn by the ring's single mesh. It sits
        // at the same angle and radius as tile i there, so its children stand on that tile, and
        // its local +y points to the tube's axis, which lets one offset serve the eight sides.
        cubeObject->transform()->SetLocalPosition(SidePosition(i, DashloScene::kTubeRadius));
        cubeObject->transform()->SetLocalRotation(Roll(45.0f * static_cast<float>(i)));

        auto* triangle = GameObject::Create("Triangle", cubeObject->transform());
        triangle->transform()->SetLocalPosition({0.0f, 0.72f, 0.0f});
        AddMesh(triangle, kit.spike, kit.spikeMaterial);
        triangle->AddComponent<engine::physics::BoxCollider>()->size = Vector3(0.9f, 1.0f, 0.9f);

        auto* box = GameObject::Create("Box", cubeObject->transform());
        box->transform()->SetLocalPosition({0.0f, 0.78f, 0.0f});
        auto* tokenObject = GameObject::Create("AnswerTokenPrefab", box->transform());
        auto* token = tokenObject->AddComponent<AnswerToken>();
        auto* coinObject = GameObject::Create("Cylinder", tokenObject->transform());
        // Turns the cylinder's axis from y to the tube's z, so its flat face looks back along the
        // tube at the camera.
        coinObject->transform()->SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* coin = coinObject->AddComponent<MeshRenderer>();
        coin->mesh = kit.coin;
        coin->color = AnswerToken::ColourOf("");
        coinObject->AddComponent<engine::physics::SphereCollider>()->radius = 0.55f;
        // Just in front of the coin's face, read by the camera looking down the tube.
        auto* letterObject = GameObject::Create("Letter", coinObject->transform());
        // In the turned coin local -y points towards the camera. The coin is 0.14 thick, so its
        // face is at -0.07 and the letter floats 0.02 in front.
        letterObject->transform()->SetLocalPosition({0.0f, -0.09f, 0.0f});
        letterObject->transform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        auto* letter = letterObject->AddComponent<engine::TextMesh>();
        letter->fontSize = 48.0f;
        letter->characterSize = 0.8f;
        letter->color = Color::White();
        letter->style = engine::render::FontStyle::Bold;
        token->cylinder = engine::Ref<GameObject>(coinObject);
        token->coin = engine::Ref<MeshRenderer>(coin);
        token->coinLetter = engine::Ref<engine::TextMesh>(letter);
        token->gameManager = engine::Ref<GameManager>(cast_.gm);
        token->player = engine::Ref<Player>(cast_.player);

        auto* cube = cubeObject->AddComponent<CubePlatform>();
        cube->triangle = engine::Ref<GameObject>(triangle);
        cube->token = engine::Ref<GameObject>(tokenObject);
        cube->gameManager = engine::Ref<GameManager>(cast_.gm);
        triangle->SetActive(false);
        tokenObject->SetActive(false);
    }
    auto* tiles = ringObject->AddComponent<MeshRenderer>();
    tiles->mesh = kit.ring;
    // The order matters: RingMesh put the even sides in submesh 0, which takes the first material,
    // and the odd ones in submesh 1.
    tiles->materials = {kit.tubeA, kit.tubeB};
    auto* ring = ringObject->AddComponent<PlatformParent>();
    ring->boxMesh = engine::Ref<MeshRenderer>(tiles);
    GameObject* glass = BuildGlass(ringObject->transform());
    ring->Glasspane = engine::Ref<GameObject>(glass);
    // Found by the name BuildGlass gave it, and used at once without a test, so both places must
    // change together.
    ring->glassWhole = engine::Ref<GameObject>(glass->transform()->Find("GlassWhole")->gameObject());
    glass->SetActive(startRing);
    ring->gameManager = engine::Ref<GameManager>(cast_.gm);
    ring->player = engine::Ref<Player>(cast_.player);
    ring->pooled = !startRing;
    ring->playerCamera = engine::Ref<engine::Camera>(cast_.camera);
    return ring;
}

PlatformParent* DashloTubeBuilder::BuildStartRing() const {
    PlatformParent* start = MakeRing(nullptr, true);
    start->transform()->SetPosition({0.0f, 0.0f, DashloScene::kStartRingZ});
    auto* startPane = start->Glasspane->transform()->Find("Pane");
    startPane->gameObject()->AddComponent<ReinitiateGlasspane>()->gameManager = engine::Ref<GameManager>(cast_.gm);
    // The question mark that waits on the next wall ahead.
    auto* markerObject = GameObject::Create("WallMarker", startPane);
    markerObject->AddComponent<WallManager>()->gm = engine::Ref<GameManager>(cast_.gm);
    auto* sign = GameObject::Create("Sign", markerObject->transform());
    // A little below the middle of the pane, where the player looks through the tube.
    sign->transform()->SetLocalPosition({0.0f, -1.6f, -0.2f});
    auto* mark = sign->AddComponent<engine::TextMesh>();
    mark->text = "?";
    mark->fontSize = 96.0f;
    mark->characterSize = 1.8f;
    mark->color = Color(1.0f, 0.85f, 0.2f, 1.0f);
    mark->style = engine::render::FontStyle::Bold;
    return start;
}

void DashloTubeBuilder::BuildChamber(EntryAnims* entry) const {
    auto* chamber = entry->gameObject();
    // Made here and not in the Kit, so Equip neither tints nor bends the chamber's materials.
    auto wall = Material::Solid(Color(0.30f, 0.32f, 0.40f, 1.0f));
    auto box = MeshPrimitives::Box({2.9f, 0.35f, 8.0f});
    // Side 0 is left out because the floor takes its place under a name of its own.
    for (int i = 1; i < 8; ++i) {
        auto* side = GameObject::Create("Wall" + std::to_string(i), chamber->transform());
        // The 8-long walls are moved 2 ahead and so run from z = -2 to 6, ending just short of the
        // front door at 6.6.
        side->transform()->SetLocalPosition(SidePosition(i, DashloScene::kTubeRadius) + Vector3(0, 0, 2.0f));
        side->transform()->SetLocalRotation(Roll(45.0f * static_cast<float>(i)));
        AddMesh(side, box, wall);
    }
    auto* floor = GameObject::Create("Floor", chamber->transform());
    floor->transform()->SetLocalPosition(SidePosition(0, DashloScene::kTubeRadius) + Vector3(0, 0, 2.0f));
    AddMesh(floor, box, wall);
    auto* floorDoor = GameObject::Create("FloorDoor", chamber->transform());
    floorDoor->transform()->SetLocalPosition({0.0f, -3.3f, 4.4f});
    AddMesh(floorDoor, MeshPrimitives::Box({1.4f, 0.1f, 1.4f}), Material::Solid(Color(0.9f, 0.75f, 0.2f, 1.0f)));
    auto* frontDoor = GameObject::Create("FrontDoor", chamber->transform());
    frontDoor->transform()->SetLocalPosition({0.0f, 0.0f, 6.6f});
    AddMesh(frontDoor, MeshPrimitives::Box({7.0f, 7.0f, 0.3f}), Material::Solid(Color(0.45f, 0.48f, 0.58f, 1.0f)));
    auto* dummy = GameObject::Create("DummyBall", chamber->transform());
    dummy->transform()->SetLocalPosition({0.0f, -3.13f, 4.371f});
    AddMesh(dummy, MeshPrimitives::Sphere(0.45f, 8, 12), Material::Solid(Color(1.0f, 0.55f, 0.10f, 1.0f)));
    entry->floorDoor = engine::Ref<GameObject>(floorDoor);
    entry->frontDoor = engine::Ref<GameObject>(frontDoor);
    entry->dummyBall = engine::Ref<GameObject>(dummy);
}

void DashloTubeBuilder::Equip(GameManager* gm) const {
    // The lambda keeps its own copy of the builder, and with it the shared Kit, so rings can still
    // be made after the original is gone.
    const DashloTubeBuilder self = *this;
    gm->platformPrefab = [self](Transform* parent) { return self.MakeRing(parent, false); };
    gm->materialCurveChange = {kit_->tubeA, kit_->tubeB, kit_->spikeMaterial, kit_->glass};
    // Paired by index with colors below: entry i there is the tint written to material i here.
    gm->materialMainColorChange = {kit_->tubeA, kit_->tubeB};
    gm->colors = {kTubeA, kTubeB};
    Bend(gm->materialCurveChange, gm);
}

}  // namespace ZeltorKorvo::Dashlo
