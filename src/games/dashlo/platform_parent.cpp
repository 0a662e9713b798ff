/*
 * Lays out one ring of the tube and gives it back once the camera is past it. Set turns the ring
 * into either a wall ring or an item ring; Update then tests each frame whether the ring is behind
 * the camera and, if so, hands it to the game manager to be laid out again. ActiveTokens lets
 * others read which answers the ring shows at that moment. Layout and lap clearing do nothing
 * until player is set, and recycling waits for gameManager.
 */
#include "src/games/dashlo/platform_parent.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/score_rules.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/utils.h"
#include "src/games/dashlo/wall_manager.h"

namespace ZeltorKorvo::Dashlo {

void PlatformParent::Awake() {
    if (CubePlatforms.empty()) {
        for (auto* cube : gameObject()->GetComponentsInChildren<CubePlatform>(true)) {
            CubePlatforms.emplace_back(cube);
        }
    }
}

float PlatformParent::GetSizeZ() const {
    if (!boxMesh) return 0.0f;
    return boxMesh->bounds().extents.z * 2.0f;
}

// A wall ring returns before the cube loop, so its cubes get no new items. An item ring hides the
// pane first.
void PlatformParent::Set(const Obstacle& obstacle, bool setWall) {
    if (!player) return;
    if (setWall) {
        if (Glasspane) Glasspane->SetActive(true);
        if (glassWhole) {
            // Whole again where it stood, however far the last ball pushed it.
            glassWhole->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            // Without this, speed left from the last hit would carry the pane away from the centre
            // again.
            if (auto* body = glassWhole->GetComponent<engine::physics::Rigidbody>()) body->velocity = {};
            glassWhole->SetActive(true);
        }
        // The shared marker moves to the pane of this ring. The search includes inactive children,
        // and the glass root stands in when no ShatterGlasspane is found.
        if (auto* marker = WallManager::instance.Get(); marker != nullptr && Glasspane) {
            auto* pane = Glasspane->GetComponentInChildren<ShatterGlasspane>(true);
            marker->SetupWall(pane != nullptr ? pane->transform() : Glasspane->transform());
        }
        return;
    }
    if (Glasspane) Glasspane->SetActive(false);
    for (int i = 0; i < Obstacle::kSides && i < static_cast<int>(CubePlatforms.size()); ++i) {
        // Drawn before the test, so skipped sides use up a draw too and the number of draws does
        // not depend on the layout.
        randomNum = Utils::RandomRange(0, 10);
        if (!obstacle.IsActivate(i) && CubePlatforms[static_cast<std::size_t>(i)]) {
            CubePlatforms[static_cast<std::size_t>(i)]->DOCreatePlatform(true, randomNum);
        }
    }
}

void PlatformParent::DeactivateAtLapStart() {
    if (!player || !gameObject()->activeInHierarchy()) return;
    const float ballZ = player->transform()->parent()->position().z;
    // The distance counts both ways along z: with the default 12, a ring 10 ahead of or behind the
    // ball is cleared and one 13 away keeps its items.
    if (std::fabs(transform()->position().z - ballZ) > destroyWithinDist) return;
    for (auto& cube : CubePlatforms) {
        if (!cube) continue;
        cube->HideItems();
        cube->triangleWasActive = cube->tokenWasActive = false;
    }
}

bool PlatformParent::IsBehindCamera() const {
    const engine::Camera* camera = playerCamera.Get();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) return false;
    // The rings face +z, so the dot product with the way to the camera is the z gap.
    const engine::Transform* own = transform();
    // With a local scale z of 1 the margin is 2 x 1 - 1 = 1, so a ring at z 10 is behind once the
    // camera is beyond z 11.
    return ScoreRules::IsBehind(own->position().z, own->localScale().z, camera->transform()->position().z);
}

const std::vector<AnswerToken*>& PlatformParent::ActiveTokens() {
    // A flag rather than a test for an empty list, so a ring without tokens is not searched again
    // at each call.
    if (!tokensFound_) {
        for (auto* token : gameObject()->GetComponentsInChildren<AnswerToken>(true)) tokens_.emplace_back(token);
        tokensFound_ = true;
    }
    // The same vector is refilled and returned by reference, so a caller must finish with one
    // result before asking again.
    activeTokens_.clear();
    for (const auto& token : tokens_) {
        if (token && token->gameObject()->activeInHierarchy()) activeTokens_.push_back(token.Get());
    }
    return activeTokens_;
}

void PlatformParent::Update() {
    if (!gameManager || !IsBehindCamera()) return;
    if (!pooled) {
        // Going inactive first stops this Update, so the start ring asks for a new ring just once.
        gameObject()->SetActive(false);
        gameManager->SpawnPlatform();
        return;
    }
    gameManager->SpawnPlatformFromDestroy(this);
}

}  // namespace ZeltorKorvo::Dashlo
