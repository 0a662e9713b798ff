#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "src/games/tickrush/germ_info.h"

namespace ZeltorKorvo::Tickrush {

// Leaves a splat where a germ (or a tutorial germ) was destroyed.
class SplatGenerator : public engine::Component {
public:
    engine::Ref<engine::GameObject> splatPrefab;
    engine::Ref<engine::Transform> splatContainer;
    engine::Ref<engine::Transform> tutorialSplatContainer;

    void Start() override;
    void OnDestroy() override;
    void SpawnSplat(GermInfo info);
    void SpawnTutorialSplat(GermInfo info);

private:
    void Spawn(const GermInfo& info, const engine::Ref<engine::Transform>& container);
};

}  // namespace ZeltorKorvo::Tickrush
