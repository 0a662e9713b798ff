#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Tickrush {

// Fires one laser from each of the ship's "Gunner" children at a solved germ.
class LaserGenerator : public engine::Component {
public:
    engine::Ref<engine::GameObject> _laserPrefab;
    engine::Ref<engine::Transform> _laserContainer;
    engine::Ref<engine::Transform> _tutorialLaserContainer;

    void Start() override;
    void OnDestroy() override;
    void SpawnLaser(engine::GameObject* germ);
    void SpawnTutorialLaser(engine::GameObject* germ);

private:
    void Fire(engine::GameObject* germ, const engine::Ref<engine::Transform>& container);
};

}  // namespace ZeltorKorvo::Tickrush
