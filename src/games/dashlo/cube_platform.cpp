/*
 * Shows either a triangle or a token on one tile and hides both while the manager's killTokens is
 * set. Awake finds missing references and starts with both items hidden, DOCreatePlatform picks
 * one, and OnDisable hides them again for the next use. The run of triangles is counted in the
 * manager, so cubes with the same manager share one limit.
 */
#include "src/games/dashlo/cube_platform.h"

#include "src/games/dashlo/game_manager.h"

namespace ZeltorKorvo::Dashlo {

void CubePlatform::Awake() {
    localPositionDefault = transform()->localPosition();
    if (!gameManager) {
        if (auto* gc = engine::GameObject::FindWithTag("GameController")) gameManager = engine::Ref<GameManager>(gc->GetComponent<GameManager>());
    }
    if (!token) {
        if (auto* t = transform()->Find("Box/AnswerTokenPrefab")) token = engine::Ref<engine::GameObject>(t->gameObject());
    }
    HideItems();
}

void CubePlatform::HideItems() {
    if (triangle) triangle->SetActive(false);
    if (token) token->SetActive(false);
}

void CubePlatform::Update() {
    const GameManager* gm = gameManager.Get();
    if (gm == nullptr) return;
    if (gm->killTokens) {
        // The flag is set only when an item is found active, so later frames, which find it
        // already hidden, do not lose what was showing.
        if (triangle && triangle->activeSelf()) {
            triangle->SetActive(false);
            triangleWasActive = true;
        }
        if (token && token->activeSelf()) {
            token->SetActive(false);
            tokenWasActive = true;
        }
        return;
    }
    if (triangleWasActive && triangle) triangle->SetActive(true);
    if (tokenWasActive && token) token->SetActive(true);
    // Cleared after restoring, so the items are switched back on once and not on each frame.
    triangleWasActive = tokenWasActive = false;
}

void CubePlatform::OnDisable() {
    StopAllRoutines();
    HideItems();
}

// Only the chosen item is touched, so the other has to be hidden beforehand. With a limit of 3 and
// three triangles in a row, a chance of 1 still gives a token and sets the count back to 0.
// Without a manager there is no limit.
void CubePlatform::DOCreatePlatform(bool activate, int obstacleChance) {
    StopAllRoutines();
    GameManager* gm = gameManager.Get();
    const bool room = gm == nullptr || gm->consecutiveObstacles < gm->maxObstacles;
    if (obstacleChance <= 2 && room) {
        if (triangle) triangle->SetActive(activate);
        if (gm != nullptr) ++gm->consecutiveObstacles;
    } else {
        if (token) token->SetActive(activate);
        if (gm != nullptr) gm->consecutiveObstacles = 0;
    }
}

}  // namespace ZeltorKorvo::Dashlo
