/*
 * Builds the playing field in world units: the camera, then a "Tank" object that parents the
 * scenery, the player, the fish, the spawn points and the edges. The bubble templates are made
 * before the fish, because each fish keeps references to both. The controller receives the parent
 * of the fish and the two lists of spawn points. Layering rests on sorting orders, from the sand
 * at -10 up to the bubbles at 20, so a new sprite needs an order that fits between them.
 */
#include "src/games/gulpfin/gulpfin_tank_builder.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/games/gulpfin/button_click.h"
#include "src/games/gulpfin/destruction_self.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_art.h"
#include "src/games/gulpfin/gulpfin_scene.h"
#include "src/games/gulpfin/out_of_bounds.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

const Color kWater(0.13f, 0.47f, 0.72f, 1.0f);
const Color kInk(0.08f, 0.1f, 0.2f, 1.0f);

// The position is local to the parent. The renderer is returned so that the caller can go on to
// scale the object.
engine::SpriteRenderer* AddSprite(const std::string& name, Transform* parent, const Vector3& at,
                                  std::shared_ptr<engine::media::Sprite> sprite, int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

void GulpfinTankBuilder::Build(GulpfinGameController* controller) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the visible height, so the view runs from -5 to 5. At 960 by 540 the half width is 5 *
    // 960 / 540, about 8.9, and the spawn points and edges below are placed outside that.
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = kWater;

    GameObject* tank = GameObject::Create("Tank");
    Transform* tankRoot = tank->transform();
    auto* sand = AddSprite("Sand", tankRoot, Vector3(0.0f, -4.7f, 0.0f), GulpfinArt::Sand(), -10);
    sand->transform()->SetLocalScale(Vector3(3.8f, 2.0f, 1.0f));
    const std::array<float, 6> weedX{-7.6f, -5.9f, -2.4f, 1.8f, 5.2f, 7.4f};
    for (std::size_t i = 0; i < weedX.size(); ++i) {
        const Color green = i % 2 == 0 ? Color(0.15f, 0.55f, 0.25f, 1.0f) : Color(0.25f, 0.65f, 0.3f, 1.0f);
        AddSprite("Seaweed" + std::to_string(i + 1), tankRoot, Vector3(weedX[i], -3.0f, 0.5f), GulpfinArt::Seaweed(green), -8);
    }

    // Bubbles of eaten fish, copied when a fish is eaten; kept inactive as templates.
    GameObject* templates = GameObject::Create("Templates", tankRoot);
    // Both templates share this layout and differ only in name and colour.
    auto makeBubbles = [templates](const std::string& name, const Color& colour) {
        GameObject* bubbles = GameObject::Create(name, templates->transform());
        const std::array<Vector3, 5> spots{Vector3(0, 0, 0), Vector3(0.4f, 0.5f, 0), Vector3(-0.35f, 0.7f, 0),
                                           Vector3(0.1f, 1.1f, 0), Vector3(-0.5f, 0.2f, 0)};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            auto* bubble = AddSprite("Bubble" + std::to_string(i + 1), bubbles->transform(), spots[i],
                                     GulpfinArt::Bubble(colour), 20);
            // Each bubble is smaller than the one before: 1.0 for the first, 0.52 for the fifth.
            const float size = 1.0f - 0.12f * static_cast<float>(i);
            bubble->transform()->SetLocalScale(Vector3(size, size, 1.0f));
        }
        bubbles->AddComponent<DestructionSelf>();
        bubbles->SetActive(false);
        return bubbles;
    };
    GameObject* rightBubbles = makeBubbles("DeathBubbles", Color(0.85f, 1.0f, 0.9f, 1.0f));
    GameObject* wrongBubbles = makeBubbles("DeathBubblesWrong", Color(1.0f, 0.3f, 0.3f, 1.0f));

    GameObject* player = GameObject::Create("Player", tankRoot);
    player->tag = "Player";
    player->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    auto* playerSprite = player->AddComponent<engine::SpriteRenderer>();
    playerSprite->sprite = GulpfinArt::Fish(Color(1.0f, 0.6f, 0.1f, 1.0f), Color(0.95f, 0.35f, 0.1f, 1.0f), true);
    // Above the fish, whose parts use 2 to 4, and below the bubbles at 20.
    playerSprite->sortingOrder = 10;
    auto* mouth = player->AddComponent<engine::physics::CircleCollider2D>();
    mouth->isTrigger = true;
    // Centred on the player, as no offset is set, so it reaches one unit to every side and not
    // only in front.
    mouth->radius = 1.0f;
    player->AddComponent<ButtonClick>();

    GameObject* fishes = GameObject::Create("Fishes", tankRoot);
    controller->parentOfFishes = fishes;
    const std::array<std::pair<Color, Color>, 4> colours{
        std::pair{Color(0.3f, 0.75f, 0.95f, 1.0f), Color(0.15f, 0.5f, 0.85f, 1.0f)},
        std::pair{Color(0.6f, 0.45f, 0.9f, 1.0f), Color(0.45f, 0.3f, 0.75f, 1.0f)},
        std::pair{Color(0.35f, 0.85f, 0.55f, 1.0f), Color(0.2f, 0.6f, 0.4f, 1.0f)},
        std::pair{Color(0.95f, 0.5f, 0.65f, 1.0f), Color(0.8f, 0.3f, 0.45f, 1.0f)}};
    // One plate sprite is shared by the whole pool; AddSprite takes its pointer by value, so
    // moving it there leaves this one intact.
    const auto plate = GulpfinArt::Plate();
    for (int i = 0; i < GulpfinScene::kPoolSize; ++i) {
        // The colours repeat every four fish, so Fish1 and Fish5 look alike and Fish30, with i =
        // 29, takes the second pair.
        const auto& [body, fin] = colours[static_cast<std::size_t>(i) % colours.size()];
        GameObject* fish = GameObject::Create("Fish" + std::to_string(i + 1), fishes->transform());
        // Taken from EnemyManager's own constant, so the tag on the fish cannot drift from the one
        // that class declares.
        fish->tag = EnemyManager::kTag;
        auto* sprite = fish->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = GulpfinArt::Fish(body, fin, false);
        sprite->sortingOrder = 2;
        auto* box = fish->AddComponent<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        box->size = Vector2(2.9f, 1.6f);
        auto* enemy = fish->AddComponent<EnemyManager>();
        AddSprite("Plate", fish->transform(), Vector3(-0.05f, 0.0f, 0.0f), plate, 3);
        GameObject* label = GameObject::Create("Label", fish->transform());
        auto* text = label->AddComponent<engine::TextMesh>();
        text->color = kInk;
        text->fontSize = 48.0f;
        text->characterSize = EnemyManager::kLabelSize;
        text->style = engine::render::FontStyle::Bold;
        // Body 2, plate 3, label 4: the text stays readable on its plate, and the plate covers the
        // body.
        text->sortingOrder = 4;
        // The same offset as the plate, which keeps the two aligned; move them together.
        label->transform()->SetLocalPosition(Vector3(-0.05f, 0.0f, 0.0f));
        enemy->text = text;
        // Every fish refers to the same two templates, so a change to a template itself would show
        // in the bubbles of the whole pool.
        enemy->deathBubbles = rightBubbles;
        enemy->deathBubblesWrong = wrongBubbles;
    }

    // The lanes alternate in direction, from the bottom: fish from the left (swimming right)
    // in the first, third and fifth, fish from the right in the others, so that no two fish
    // ever cross within a lane.
    const std::array<float, GulpfinScene::kLanes> rows{-3.0f, -1.6f, -0.2f, 1.2f, 2.6f};
    // Numbers each side separately from 1. The five rows give LeftSpawn1, RightSpawn1, LeftSpawn2,
    // RightSpawn2 and LeftSpawn3.
    int made[2] = {0, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int side = static_cast<int>(i % 2);
        // A fish's box is 2.9 wide, so at its unscaled size one centred at 10.8 starts at 9.35,
        // outside the visible 8.9, and does not pop into view.
        const float x = side == 0 ? -10.8f : 10.8f;
        GameObject* point =
            GameObject::Create((side == 0 ? "LeftSpawn" : "RightSpawn") + std::to_string(++made[side]), tankRoot);
        point->transform()->SetPosition(Vector3(x, rows[i], 0.0f));
        (side == 0 ? controller->leftSpawnPoints : controller->rightSpawnPoints).emplace_back(point);
    }
    for (int side = 0; side < 2; ++side) {
        GameObject* edge = GameObject::Create(side == 0 ? "LeftEdge" : "RightEdge", tankRoot);
        // With a width of 2, the inner face lies at 12.8. A fresh unscaled fish at 10.8 reaches
        // 12.25 and so does not touch the edge on its own side.
        edge->transform()->SetPosition(Vector3(side == 0 ? -13.8f : 13.8f, 0.0f, 0.0f));
        auto* box = edge->AddComponent<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        // Spans -7 to 7 vertically, which covers all the rows from -3.0 to 2.6 with the height of
        // a fish to spare.
        box->size = Vector2(2.0f, 14.0f);
        edge->AddComponent<OutOfBounds>();
    }
}

}  // namespace ZeltorKorvo::Gulpfin
