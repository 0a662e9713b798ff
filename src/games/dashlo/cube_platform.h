#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;

// One side of a ring: a floor tile that can carry a triangle obstacle or an answer token.
// While the game's end hides every item, the cube remembers what it showed.
class CubePlatform : public engine::Component {
public:
    engine::Ref<engine::GameObject> triangle;
    engine::Ref<engine::GameObject> token;
    bool triangleWasActive = false;
    bool tokenWasActive = false;
    engine::Vector3 localPositionDefault;
    engine::Ref<GameManager> gameManager;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // A triangle when `obstacleChance` is 0 to 2 and fewer than three triangles came in a
    // row; a token otherwise.
    void DOCreatePlatform(bool activate, int obstacleChance);
    bool IsActive() const { return triangle && triangle->activeInHierarchy(); }
    void HideItems();
};

}  // namespace ZeltorKorvo::Dashlo
