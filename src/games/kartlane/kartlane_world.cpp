/*
 * Creates the race's objects in one pass and stores them in the GameManager's fields, through
 * which the race's other classes reach them. Order matters inside Build: the tile pool is filled
 * before slots are picked from it, the rig comes before the kart and camera that hang from it, and
 * the rig's camera is set up before BuildIntroCamera copies from it. Pooled tiles and tokens start
 * switched off; three tiles are then laid out at once so that the grid has ground.
 */
#include "src/games/kartlane/kartlane_world.h"

#include <string>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/intro_karts.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_animations.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/kartlane_scene.h"

namespace ZeltorKorvo::Kartlane {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Copies the sky, fog and far plane from `game` once, so a later change to the rig's camera does
// not reach this one.
void KartlaneWorld::BuildIntroCamera(GameManager* m, const engine::Camera* game) {
    GameObject* object = GameObject::Create("PerspectiveCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->farClipPlane = game->farClipPlane;
    camera->backgroundColor = game->backgroundColor;
    camera->fog = true;
    camera->fogColor = game->fogColor;
    camera->fogStart = game->fogStart;
    camera->fogEnd = game->fogEnd;
    camera->depth = 1.0f;
    // The player's kart stands at the origin, so titleAt is 17 units behind it and closeAt 10.5
    // units in front, looking back at a point 0.4 above the ground.
    const Vector3 titleAt(7.0f, 9.0f, -17.0f), titleLook(0.0f, -1.0f, 16.0f);
    const Vector3 closeAt(6.0f, 4.0f, 10.5f), closeLook(0.0f, 0.4f, 0.0f);
    // The opening pose is set from the same constants that the animator receives below; keep the
    // two equal, or the view jumps when the animation takes over.
    object->transform()->SetLocalPosition(titleAt);
    object->transform()->SetLocalEulerAngles(KartlaneAnimations::LookAngles(titleAt, titleLook));
    m->introCamera = camera;
    m->introCameraAnimator = KartlaneAnimations::AddIntroCamera(object, titleAt, titleLook, closeAt, closeLook);
}

void KartlaneWorld::Build(GameManager* m) {
    GameObject* track = GameObject::Create("Track");
    m->trackRoot = track;
    for (int i = 0; i < KartlaneScene::kTiles; ++i) {
        GameObject* tile = KartArt::Tile("Tile_" + std::to_string(i), track->transform());
        m->tilePool.emplace_back(tile);
        tile->SetActive(false);
    }
    // The starting stretch before the first planned segment: grass under and behind the grid.
    const std::pair<int, float> stretch[] = {{0, 48.0f}, {5, 0.0f}, {4, -48.0f}};
    // Slot 0 lies ahead at z = 48, slot 5 under the grid at 0 and slot 4 behind it at -48, so the
    // pool needs at least six tiles. Each tile must own a child named "Grass", because the result
    // of Find is used unchecked.
    for (const auto& [slot, z] : stretch) {
        GameObject* tile = m->tilePool[static_cast<std::size_t>(slot)].Get();
        tile->SetActive(true);
        tile->transform()->SetLocalPosition({0, 0, z});
        tile->transform()->Find("Grass")->gameObject()->SetActive(true);
    }

    // The kart and the main camera are children of the rig, so moving the rig carries both along
    // the track, while the kart's own local x is left free for changing lanes.
    GameObject* rig = GameObject::Create("Rig");
    m->toMoveForward = rig;
    m->playerColor = Color(0.0f, 0.46f, 0.647f, 1.0f);
    GameObject* kart = KartArt::Kart("PlayerKart", rig->transform(), m->playerColor, "1");
    kart->tag = "Player";
    kart->transform()->SetLocalPosition({0, 0, 0});
    m->playerKart = kart;

    // The start scene's seven karts, in rows on the grid ahead of the player.
    GameObject* intro = GameObject::Create("Intro");
    auto* introKarts = intro->AddComponent<IntroKarts>();
    // Both tables have seven entries, which caps kAICars at 7. Car 4 reads index 3 and stands at x
    // = -7.5, z = 24.
    const float introX[] = {-7.5f, 0.0f, 7.5f, -7.5f, 0.0f, 7.5f, 0.0f};
    const float introZ[] = {12.0f, 12.0f, 12.0f, 24.0f, 24.0f, 24.0f, 36.0f};
    for (int n = 1; n <= GameManager::kAICars; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        GameObject* car = KartArt::Kart("IntroCar_" + std::to_string(n), intro->transform(), Color(0.6f, 0.6f, 0.6f, 1), "");
        car->transform()->SetLocalPosition({introX[i], 0.0f, introZ[i]});
        introKarts->AnimationCars.emplace_back(car);
    }
    m->introEnviroment = introKarts;
    GameObject* sparks = GameObject::Create("BoostParticles", kart->transform());
    sparks->transform()->SetLocalPosition({0, 0.8f, -2.6f});
    auto* ps = sparks->AddComponent<engine::anim::ParticleSystem>();
    ps->startLifetime = 0.5f;
    ps->startSpeed = 1.5f;
    ps->startSize = 0.6f;
    ps->startColor = Color(1.0f, 0.65f, 0.1f, 1.0f);
    ps->maxParticles = 60;
    // Both rates are zero so that the sparks do not stream from the moment the kart is built.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.rateOverDistance = 0.0f;
    m->boostParticles = ps;
    GameObject* cameraObject = GameObject::Create("Main Camera", rig->transform());
    cameraObject->tag = engine::Camera::kMainCameraTag;
    // The height of 7 is repeated in RaceScenery::StepTunnelCamera, which rewrites y as 7 minus
    // the dip on each call; change both together.
    cameraObject->transform()->SetLocalPosition({0, 7.0f, -13.0f});
    cameraObject->transform()->SetLocalRotation(engine::Quaternion::Euler(16.0f, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 62.0f;
    camera->farClipPlane = 220.0f;
    camera->backgroundColor = Color(0.55f, 0.78f, 0.98f, 1.0f);
    camera->fog = true;
    // Fog in the sky's colour makes distant tiles fade into the background. It is complete at 200,
    // short of the far plane at 220, so the cut at the far plane is hidden.
    camera->fogColor = camera->backgroundColor;
    camera->fogStart = 90.0f;
    camera->fogEnd = 200.0f;
    m->mainCamera = cameraObject;

    GameObject* tokens = GameObject::Create("Tokens");
    m->tokenRoot = tokens;
    for (int i = 0; i < KartlaneScene::kTokens; ++i) {
        GameObject* token = KartArt::Token("Token_" + std::to_string(i), tokens->transform());
        token->tag = "Answers";
        // RaceContacts ignores inactive tokens, so none can be collected until it is switched on.
        token->SetActive(false);
        AnswerToken t;
        t.object = token;
        m->tokens.push_back(t);
    }
    m->aiRoot = GameObject::Create("AICars");

    // The first colour equals the playerColor set above, so the kart built here already matches
    // entry 0.
    m->CarColors = {{0.0f, 0.46f, 0.647f, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.75f, 0.3f, 1}, {0.95f, 0.8f, 0.1f, 1},
                    {0.6f, 0.3f, 0.8f, 1},    {1.0f, 0.5f, 0.1f, 1}, {0.1f, 0.8f, 0.8f, 1},  {0.95f, 0.4f, 0.7f, 1},
                    {0.55f, 0.35f, 0.2f, 1}};
    // One eye picture per eye type: the eye page shows the same pictures the karts wear.
    m->eyeImages = KartlanePictures::Eyes();
    // Cleared first so that CarEyes keeps the same length and order as eyeImages, and one index
    // picks the same eyes in both.
    m->CarEyes.clear();
    for (const auto& eyes : m->eyeImages) m->CarEyes.push_back(eyes->texture());
    BuildIntroCamera(m, camera);
}

}  // namespace ZeltorKorvo::Kartlane
