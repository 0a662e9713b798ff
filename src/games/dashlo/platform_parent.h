#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "src/games/dashlo/obstacle.h"

namespace ZeltorKorvo::Dashlo {

class AnswerToken;
class CubePlatform;
class GameManager;
class Player;

// One ring of the tube: eight cubes, one per side, and a glass wall that closes a
// question. Kind 1 rings carry items or the wall; kinds 0 and 2 stay bare. A ring the
// camera has passed goes back to the pool and is laid out again at the far end.
class PlatformParent : public engine::Component {
public:
    std::vector<engine::Ref<CubePlatform>> CubePlatforms;
    int platformNum = 0;
    int platformMax = 2;
    float destroyWithinDist = 12.0f;
    engine::Ref<engine::GameObject> Glasspane;
    engine::Ref<engine::GameObject> glassWhole;
    engine::Ref<engine::MeshRenderer> boxMesh;
    int randomNum = 0;
    engine::Ref<GameManager> gameManager;
    engine::Ref<Player> player;
    // The camera whose passing recycles the ring (the main camera when not set).
    engine::Ref<engine::Camera> playerCamera;
    // The start ring is not in the pool; once passed it stays put away.
    bool pooled = true;

    void Awake() override;
    void Update() override;

    void Set(const Obstacle& obstacle, bool setWall);
    float GetSizeZ() const;
    void DeactivateAtLapStart();
    static int NormalizePosition(int pos) { return pos >= 8 ? pos - 8 : (pos < 0 ? pos + 8 : pos); }
    // Whether the camera has passed the ring.
    bool IsBehindCamera() const;
    // The ring's answer tokens whose objects are active in the hierarchy, in the order of
    // its children. The ring's children never change, so they are looked up once; only
    // which of them are shown is read at each call.
    const std::vector<AnswerToken*>& ActiveTokens();

private:
    std::vector<engine::Ref<AnswerToken>> tokens_;
    bool tokensFound_ = false;
    std::vector<AnswerToken*> activeTokens_;
};

}  // namespace ZeltorKorvo::Dashlo
