/*
 * Builds the objects of the game world and hands them to the GameController through its fields and
 * lists. Things that come and go, such as shots, enemies, bosses, obstacles, items and effects,
 * are made in fixed numbers and left inactive, so that play can reuse them instead of creating new
 * ones. The layer numbers given to the objects tie them to the collision table from SetUpLayers,
 * so the two must be changed together. List order matters where an index or a cycle follows it, as
 * with the items and the bosses.
 */
#include "src/games/wobbler/wobbler_world_builder.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/games/wobbler/adjust_camera_ratio.h"
#include "src/games/wobbler/boss.h"
#include "src/games/wobbler/boundary.h"
#include "src/games/wobbler/bullet.h"
#include "src/games/wobbler/camera_background_changer.h"
#include "engine/core/object_pool.h"
#include "src/games/wobbler/effect_lifetime.h"
#include "src/games/wobbler/enemy.h"
#include "src/games/wobbler/move_to_left_side.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/off_screen.h"
#include "src/games/wobbler/wobbler_art.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using SpritePtr = WobblerArt::SpritePtr;

// Sorting orders, back to front.
constexpr int kBackOrder = -10;
// Steps of ten leave room for offsets within a group: obstacles are drawn at 8, the player's
// flames at 9, bodies at 10, the gun at 11 and shots at 12, all under the items at 20.
constexpr int kActorOrder = 10;
constexpr int kItemOrder = 20;
constexpr int kEffectOrder = 30;
constexpr int kBannerOrder = 40;

// `at` is relative to the parent when there is one, and a world position otherwise.
GameObject* Make(const std::string& name, const Vector3& at, engine::Transform* parent = nullptr) {
    auto* object = GameObject::Create(name, parent);
    if (parent != nullptr) {
        object->transform()->SetLocalPosition(at);
    } else {
        object->transform()->SetPosition(at);
    }
    return object;
}

engine::SpriteRenderer* Draw(GameObject* object, const SpritePtr& sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

engine::physics::BoxCollider2D* Box(GameObject* object, const Vector2& size, bool trigger) {
    auto* box = object->AddComponent<engine::physics::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// An enemy or boss shot: inactive, flying left within its box.
GameObject* EnemyBullet(const std::string& name, const SpritePtr& sprite) {
    // The camera's view starts out from y -3.5 to 6.5, so -20 is well below it. On this layer the
    // shot meets only the player and the player's bullets.
    auto* bullet = Make(name, Vector3(0.0f, -20.0f, 0.0f));
    bullet->tag = "EBullet";
    bullet->layer = WobblerWorldBuilder::kEnemyBullet;
    Draw(bullet, sprite, kActorOrder + 2);
    Box(bullet, Vector2(0.35f, 0.35f), true);
    bullet->AddComponent<Bullet>();
    bullet->SetActive(false);
    return bullet;
}

// A scrolling layer of two copies side by side.
void Layer(const std::string& name, const SpritePtr& sprite, float y, float speed, int order, float z) {
    // The copies start 20 apart and move at the same speed: when the first has gone from x 0 to
    // its limit at -20, the second has come from 20 to 0 and taken its place. Spacing, limit and
    // m_boundLayerSize must therefore change together.
    for (int i = 0; i < 2; ++i) {
        auto* layer = Make(name, Vector3(20.0f * static_cast<float>(i), y, z));
        Draw(layer, sprite, order);
        auto* move = layer->AddComponent<MoveToLeftSide>();
        move->speedMove = speed;
        move->positionLimit = Vector2(-20.0f, y);
        move->m_boundLayerSize = 20.0f;
        // The name decides here: only "Ground" gets the walkable layer and a solid box, so
        // renaming it in BuildLayers would leave the player without a floor. Centred at y -4.1 and
        // 3 high, the box has its top at -2.6.
        if (name == "Ground") {
            layer->layer = WobblerWorldBuilder::kWalkable;
            Box(layer, Vector2(20.0f, 3.0f), false);
        }
    }
}

std::vector<engine::Ref<GameObject>> Effects(const std::string& name, const SpritePtr& sprite, int count) {
    std::vector<engine::Ref<GameObject>> out;
    for (int i = 0; i < count; ++i) {
        auto* effect = Make(name, Vector3(0.0f, -20.0f, 0.0f));
        Draw(effect, sprite, kEffectOrder);
        effect->AddComponent<EffectLifetime>();
        effect->SetActive(false);
        out.emplace_back(effect);
    }
    return out;
}

}  // namespace

// Each pair of layers from kWalkable to kBoundary is set one way or the other, so a pair not in
// `meet` is switched off, even a layer with itself: enemies pass through each other and through
// the ground. A new layer must lie in that range and be listed in `meet` to collide with these.
void WobblerWorldBuilder::SetUpLayers() {
    using engine::physics::LayerMask;
    using engine::physics::Physics2D;
    LayerMask::SetLayerName(kWalkable, "Walkable");
    LayerMask::SetLayerName(kPlayer, "Player");
    LayerMask::SetLayerName(kEnemy, "Enemy");
    LayerMask::SetLayerName(kPlayerBullet, "PlayerBullet");
    LayerMask::SetLayerName(kEnemyBullet, "EnemyBullet");
    LayerMask::SetLayerName(kItem, "Item");
    LayerMask::SetLayerName(kBoundary, "Boundary");
    const std::vector<std::pair<int, int>> meet = {
        {kWalkable, kPlayer},         {kPlayer, kEnemy},           {kPlayer, kEnemyBullet}, {kPlayer, kItem},
        {kPlayer, kBoundary},         {kEnemy, kPlayerBullet},     {kPlayerBullet, kEnemyBullet},
        {kPlayerBullet, kBoundary},
    };
    for (int a = kWalkable; a <= kBoundary; ++a) {
        // Starting b at a visits each unordered pair once. The test below compares both orders, so
        // it makes no difference which way round a pair is written in `meet`.
        for (int b = a; b <= kBoundary; ++b) {
            bool meets = false;
            for (const auto& [x, y] : meet) meets = meets || (x == a && y == b) || (x == b && y == a);
            Physics2D::IgnoreLayerCollision(a, b, !meets);
        }
    }
}

void WobblerWorldBuilder::BuildCamera() {
    auto* cameraObject = Make("Main Camera", Vector3(0.0f, 1.5f, -10.0f));
    cameraObject->tag = engine::Camera::kMainCameraTag;
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = engine::Color(0.494f, 0.784f, 0.941f, 1.0f);
    cameraObject->AddComponent<CameraBackgroundChanger>();
    cameraObject->AddComponent<AdjustCameraRatio>();
}

void WobblerWorldBuilder::BuildLayers() {
    // The farther layer moves more slowly, clouds at 0.4 against hills at 1.0, which gives depth.
    // The ground is given speed 0, so it stays still unless its speed is set elsewhere.
    Layer("Clouds", WobblerArt::Clouds(), 3.6f, 0.4f, kBackOrder - 2, 5.0f);
    Layer("Hills", WobblerArt::Hills(), -1.0f, 1.0f, kBackOrder - 1, 4.0f);
    Layer("Ground", WobblerArt::Ground(), -4.1f, 0.0f, kBackOrder, 0.0f);
}

void WobblerWorldBuilder::BuildBoundaries() {
    const std::pair<const char*, BoundaryLocation> edges[] = {{"BoundaryTop", BoundaryLocation::TOP},
                                                              {"BoundaryRight", BoundaryLocation::RIGHT},
                                                              {"BoundaryBottom", BoundaryLocation::BOTTOM},
                                                              {"BoundaryLeft", BoundaryLocation::LEFT}};
    // The four edges start as the same unit box at the origin and differ only in name and
    // `direction`; their place on the screen is not decided here.
    for (const auto& [name, where] : edges) {
        auto* edge = Make(name, Vector3::Zero());
        edge->tag = "Boundary";
        edge->layer = kBoundary;
        Box(edge, Vector2(1.0f, 1.0f), false);
        edge->AddComponent<Boundary>()->direction = where;
    }
}

// Besides the player, this makes what its shots need: twelve bullets and the pooled spark for boss
// hits. The player is left inactive and handed over twice, as game.PlayerCharacter and through the
// returned controller. The suit colour is read here from the saved choice, with character 1 when
// none is saved.
PlayerController* WobblerWorldBuilder::BuildPlayer(GameController& game) {
    auto* player = Make("Player", Vector3(-5.0f, -1.8f, 0.0f));
    player->tag = "Player";
    player->layer = kPlayer;
    auto* body = player->AddComponent<engine::physics::Rigidbody2D>();
    body->gravityScale = 1.0f;
    Box(player, Vector2(0.8f, 1.1f), false);
    auto* controller = player->AddComponent<PlayerController>();
    controller->rg2D = body;
    auto* animator = player->AddComponent<engine::anim::Animator>();
    PlayerController::AddAnimations(*animator, *controller);
    controller->anim = animator;
    controller->bodyRenderer = Draw(player, WobblerArt::Player(), kActorOrder);
    // The character chosen in the shop.
    controller->bodyTint = WobblerArt::SuitColour(engine::Prefs::Current().GetInt(Constants::CHARACTER_SELECT, 1));
    auto* gun = Make("Gun", Vector3(0.35f, -0.05f, 0.0f), player->transform());
    controller->gunRenderer = Draw(gun, WobblerArt::Gun(), kActorOrder + 1);
    controller->firePoint = Make("FirePoint", Vector3(0.7f, -0.02f, 0.0f), player->transform())->transform();
    // The collider is 1.1 high, so its foot is 0.55 below the centre; this point, at 0.62, lies
    // just under it. A change to the box height needs a matching change here.
    controller->groundCheck = Make("GroundCheck", Vector3(0.0f, -0.62f, 0.0f), player->transform())->transform();
    auto* thrust = Make("Thrusters", Vector3(-0.35f, -0.62f, 0.0f), player->transform());
    Draw(thrust, WobblerArt::Flame(1.0f), kActorOrder - 1);
    controller->jetPackThrusters = thrust;
    auto* hover = Make("Hover", Vector3(-0.35f, -0.45f, 0.0f), player->transform());
    Draw(hover, WobblerArt::Flame(0.5f), kActorOrder - 1);
    controller->jetPackHover = hover;
    auto* stars = Make("PowerupStars", Vector3::Zero(), player->transform());
    Draw(stars, WobblerArt::Stars(), kActorOrder + 2);
    controller->powerupEmitter = stars;
    auto* death = Make("DeathEffects", Vector3::Zero(), player->transform());
    Draw(death, WobblerArt::Explosion(engine::Color(0.9f, 0.3f, 0.1f, 1.0f)), kEffectOrder);
    // The flames and stars are hidden only because the player is inactive; this effect is switched
    // off by itself, so waking the player does not show it.
    death->SetActive(false);
    controller->playerDeathEffects = death;
    // The spark of a bullet striking a boss: a template of the scene's object pool.
    auto* spark = Make("BossHitEffect", Vector3(0.0f, -20.0f, 0.0f));
    Draw(spark, WobblerArt::Explosion(engine::Color(1.0f, 0.9f, 0.25f, 1.0f)), kEffectOrder + 1);
    spark->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 1.0f));
    auto* sparkLife = spark->AddComponent<EffectLifetime>();
    sparkLife->seconds = 0.3f;
    sparkLife->backToPool = true;
    spark->SetActive(false);
    auto* pool = Make("EffectPool", Vector3::Zero())->AddComponent<engine::ObjectPool>();
    // The two lists go together by index: entry 0 is the spark, with 6 copies buffered. Another
    // prefab needs its own amount at the same index.
    pool->objectPrefabs = {engine::Ref<GameObject>(spark)};
    pool->amountToBuffer = {6};
    const auto bulletSprite = WobblerArt::PlayerBullet();
    for (int i = 0; i < 12; ++i) {
        auto* bullet = Make("PlayerBullet", Vector3(0.0f, -20.0f, 0.0f));
        bullet->tag = "PBullet1";
        bullet->layer = kPlayerBullet;
        Draw(bullet, bulletSprite, kActorOrder + 2);
        Box(bullet, Vector2(0.45f, 0.22f), true);
        auto* shot = bullet->AddComponent<Bullet>();
        // At the front of the box, along the bullet's own x axis.
        shot->NoseOfBullet = engine::Ref<engine::Transform>(Make("Nose", Vector3(0.225f, 0.0f, 0.0f), bullet->transform())->transform());
        shot->bossHitEffect = spark;
        bullet->SetActive(false);
        controller->bulletPool.emplace_back(bullet);
    }
    player->SetActive(false);
    game.PlayerCharacter = player;
    return controller;
}

void WobblerWorldBuilder::BuildEnemies(GameController& game) {
    const auto imp1 = WobblerArt::Imp(engine::Color(0.85f, 0.2f, 0.15f, 1.0f));
    const auto imp2 = WobblerArt::Imp(engine::Color(0.55f, 0.25f, 0.75f, 1.0f));
    const auto ship1 = WobblerArt::Ship(engine::Color(0.6f, 0.62f, 0.7f, 1.0f));
    const auto ship2 = WobblerArt::Ship(engine::Color(0.25f, 0.65f, 0.35f, 1.0f));
    const auto ship3 = WobblerArt::Ship(engine::Color(0.9f, 0.65f, 0.1f, 1.0f));
    const auto shot = WobblerArt::EnemyBullet();
    const SpritePtr kinds[9] = {imp1, imp2, ship1, ship2, imp1, imp2, ship1, ship2, ship3};
    for (int i = 0; i < 9; ++i) {
        // Follows the sprite table: i 0, 1, 4 and 5 are imps and run, while 2, 3, 6 and 7 are
        // ships and fly. The last, i 8, would pass the remainder test, since 8 % 4 is 0, so i < 8
        // keeps it a flier.
        const bool runner = i % 4 < 2 && i < 8;
        auto* enemy = Make("Enemy" + std::to_string(i + 1), Vector3(10.0f, -1.0f, 0.0f));
        enemy->tag = runner ? "Run" : "Fly";
        enemy->layer = kEnemy;
        Draw(enemy, kinds[i], kActorOrder);
        Box(enemy, runner ? Vector2(0.9f, 1.1f) : Vector2(1.3f, 0.7f), true);
        // No field receives this child, so other code can reach it only through the enemy's
        // children; keep its name and its place among them.
        Make("Firepoint", Vector3(-0.7f, 0.0f, 0.0f), enemy->transform());
        enemy->AddComponent<OffScreen>();
        auto* script = enemy->AddComponent<Enemy>();
        // Each enemy has three shots of its own, 27 in all, so one enemy's firing does not use up
        // another's.
        for (int b = 0; b < 3; ++b) script->bullets.emplace_back(EnemyBullet("EnemyShot", shot));
        enemy->SetActive(false);
        game.enemiesRun.emplace_back(enemy);
    }
}

void WobblerWorldBuilder::BuildBosses(GameController& game) {
    struct Kind {
        const char* name;
        BossType type;
        SpritePtr sprite;
    };
    // The cycle's order: the third template's copy first.
    const Kind kinds[3] = {{"Boss3", BossType::Vexaroo, WobblerArt::BossBat()},
                           {"Boss1", BossType::Ploddoc, WobblerArt::BossSlime()},
                           {"Boss2", BossType::Gruffwick, WobblerArt::BossBrute()}};
    const Vector3 waypoints[4] = {{2.0f, 3.0f, 0.0f}, {5.0f, 3.8f, 0.0f}, {4.5f, 0.5f, 0.0f}, {1.5f, 1.0f, 0.0f}};
    // The waypoints are not stored in any field here and stay active, so the shared tag is what
    // groups them.
    for (int i = 0; i < 4; ++i) Make("Waypoint" + std::to_string(i + 1), waypoints[i])->tag = "waypoint";
    const auto shot = WobblerArt::EnemyBullet();
    for (const auto& kind : kinds) {
        auto* boss = Make(kind.name, Vector3(10.0f, -1.0f, 0.0f));
        boss->tag = "Boss";
        boss->layer = kEnemy;
        Make("FirePoint", Vector3(-1.4f, -0.2f, 0.0f), boss->transform());
        Draw(boss, kind.sprite, kActorOrder);
        Box(boss, Vector2(2.4f, 2.4f), true);
        auto* dying = Make("DieEffects", Vector3::Zero(), boss->transform());
        Draw(dying, WobblerArt::Explosion(engine::Color(0.95f, 0.4f, 0.1f, 1.0f)), kEffectOrder);
        // The scale is set on the child alone, so the explosion doubles while the boss's own
        // picture and box keep their size.
        dying->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
        dying->SetActive(false);
        auto* script = boss->AddComponent<Boss>();
        script->bossType = kind.type;
        script->bossDieEffects = dying;
        for (int b = 0; b < 20; ++b) script->bullets.emplace_back(EnemyBullet("BossShot", shot));
        boss->SetActive(false);
        game.bossMonsters.emplace_back(boss);
    }
}

void WobblerWorldBuilder::BuildObstacles(GameController& game) {
    struct Kind {
        const char* name;
        SpritePtr sprite;
        Vector2 size;
    };
    const Kind kinds[3] = {{"Rock1", WobblerArt::Rock(), Vector2(1.2f, 1.5f)},
                           {"Cactus", WobblerArt::Cactus(), Vector2(0.9f, 1.6f)},
                           {"Rock2", WobblerArt::Rock(), Vector2(1.2f, 1.5f)}};
    for (const auto& kind : kinds) {
        // The ground's top is at -2.6, so adding half the height stands the obstacle on it: a
        // rock's centre is at -2.6 + 0.75 = -1.85, the cactus's at -2.6 + 0.8 = -1.8.
        auto* obstacle = Make(kind.name, Vector3(14.0f, -2.6f + kind.size.y / 2.0f, 0.0f));
        obstacle->tag = "Obstacle";
        auto* part = Make("Spikes", Vector3::Zero(), obstacle->transform());
        part->tag = "Trap";
        // The enemy layer lets this part meet the player and the player's bullets. The collider is
        // on the child and the movement script on the parent, so a hit finds the object tagged
        // "Trap", not the one tagged "Obstacle".
        part->layer = kEnemy;
        Draw(part, kind.sprite, kActorOrder - 2);
        // The box is smaller than the kind's size, so grazing the edge is not a hit: 1.2 by 1.5
        // becomes 0.96 by 1.275.
        Box(part, Vector2(kind.size.x * 0.8f, kind.size.y * 0.85f), true);
        obstacle->AddComponent<ObstacleScript>()->positionLimit = Vector2(-14.0f, 0.0f);
        obstacle->SetActive(false);
        game.obstacles.emplace_back(obstacle);
    }
}

void WobblerWorldBuilder::BuildItems(GameController& game) {
    const auto bubble = WobblerArt::Bubble();
    for (int i = 0; i < 4; ++i) {
        auto* item = Make("Item" + std::to_string(i + 1), Vector3(10.5f, 0.0f, 1.0f));
        item->tag = "TypeFly";
        item->layer = kItem;
        auto* script = item->AddComponent<ObstacleScript>();
        script->backgroundImage = Draw(item, bubble, kItemOrder);
        Box(item, Vector2(2.2f, 1.0f), true);
        auto* labelObject = Make("Label", Vector3::Zero(), item->transform());
        auto* label = labelObject->AddComponent<engine::TextMesh>();
        label->characterSize = GameController::kItemTextSize;
        label->sortingOrder = kItemOrder + 1;
        script->label = label;
        // itemIndex, itemTypes and itemText run in step: i means the same item in all three, so
        // both lists must be filled in this loop's order.
        script->itemIndex = i;
        script->positionLimit = Vector2(-12.0f, 0.0f);
        item->SetActive(false);
        game.itemTypes.emplace_back(item);
        game.itemText.emplace_back(label);
    }
}

void WobblerWorldBuilder::BuildBanner(GameController& game) {
    // BannerStart is read at this moment, so it needs its value before this call. Unlike the
    // reusable objects, the banner is left active.
    auto* banner = Make("QuestionBanner", game.BannerStart);
    Draw(banner, WobblerArt::Banner(), kBannerOrder);
    auto* label = Make("QuestionLabel", Vector3::Zero(), banner->transform())->AddComponent<engine::TextMesh>();
    label->characterSize = GameController::kBannerTextSize;
    label->sortingOrder = kBannerOrder + 1;
    game.QuestionBanner = banner;
    game.QuestionLabel = label;
}

void WobblerWorldBuilder::BuildEffects(GameController& game) {
    game.coinEffect = Effects("CoinEffect", WobblerArt::Coin(), 3);
    game.smallExplosion = Effects("SmallExplosion", WobblerArt::Explosion(engine::Color(1.0f, 0.55f, 0.1f, 1.0f)), 4);
    game.bigExplosion = Effects("BigExplosion", WobblerArt::Explosion(engine::Color(0.9f, 0.25f, 0.1f, 1.0f)), 3);
    for (auto& big : game.bigExplosion) big->transform()->SetLocalScale(Vector3(1.8f, 1.8f, 1.0f));
    const auto cube = WobblerArt::IceCube();
    for (int i = 0; i < 6; ++i) {
        auto* ice = Make("IceCube", Vector3(0.0f, -20.0f, 0.0f));
        auto* frozen = Make("Frozen", Vector3::Zero(), ice->transform());
        // The child has no sprite yet and shows nothing until one is set. It is drawn one order
        // below the cube, so the ice lies over it. Unlike the effects above, a cube gets no
        // EffectLifetime, so ending it is left to other code.
        Draw(frozen, nullptr, kEffectOrder);
        Draw(ice, cube, kEffectOrder + 1);
        ice->SetActive(false);
        game.iceCubes.emplace_back(ice);
    }
}

}  // namespace ZeltorKorvo::Wobbler
