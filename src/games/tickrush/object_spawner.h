#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/routine/routine.h"
#include "src/games/tickrush/dificulty_min_max.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/object_pool.h"

namespace ZeltorKorvo::Tickrush {

// Feeds the round with germs: after an initial delay, one germ from the pool at a time,
// just above the play field on a random half, then a random delay of the difficulty's
// range. Switching its object off ends the spawning.
class ObjectSpawner : public engine::Component {
public:
    engine::Ref<Tundrel::ObjectPool> SpawningPool;
    engine::Ref<engine::Transform> GermContainer;
    float InitialDelay = 1.0f;
    engine::Ref<engine::GameObject> radarPointPrefab;
    DificultyMinMax easy{4.0f, 6.0f};
    DificultyMinMax normal{3.5f, 5.5f};
    DificultyMinMax hard{3.0f, 5.0f};
    DificultyMinMax custom{3.5f, 5.5f};
    engine::Rect CanvasRect;
    float SpawnDelayMinNormal = 0.0f;
    float SpawnDelayMaxNormal = 0.0f;

    void OnEnable() override;
    float CalculateX(float leftBound, float rightBound) const;
    // Whether a germ at (x, y) in the container would lie over another germ there.
    bool Crowded(const engine::GameObject* germ, float x, float y) const;
    static constexpr int kPlacementTries = 6;
    static constexpr float kGermSpacing = 180.0f;
    // The delay range the spawner uses for a difficulty.
    DificultyMinMax RangeFor(GameDetails::GameType type) const;
    // Spawns one germ now; returns it (nullptr when the pool gave none).
    engine::GameObject* SpawnGerm();

private:
    engine::Routine Spawning();
};

}  // namespace ZeltorKorvo::Tickrush
