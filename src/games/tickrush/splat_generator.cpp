/*
 * Listens for the two splat events and places a copy of the template in the container that belongs
 * to the event. Both handlers go through Spawn, which parents, positions and then configures the
 * copy; OnDestroy takes the handlers off again.
 */
#include "src/games/tickrush/splat_generator.h"

#include "engine/core/log.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/splat.h"

namespace ZeltorKorvo::Tickrush {

void SplatGenerator::Start() {
    GameEvents::OnSplat.Add(this, &SplatGenerator::SpawnSplat);
    GameEvents::OnTutorialSplat.Add(this, &SplatGenerator::SpawnTutorialSplat);
}

void SplatGenerator::OnDestroy() {
    GameEvents::OnSplat.Remove(this, &SplatGenerator::SpawnSplat);
    GameEvents::OnTutorialSplat.Remove(this, &SplatGenerator::SpawnTutorialSplat);
}

void SplatGenerator::SpawnSplat(GermInfo info) { Spawn(info, splatContainer); }

void SplatGenerator::SpawnTutorialSplat(GermInfo info) { Spawn(info, tutorialSplatContainer); }

void SplatGenerator::Spawn(const GermInfo& info, const engine::Ref<engine::Transform>& container) {
    if (!splatPrefab) {
        engine::Log::Error("SplatGenerator: no splat template");
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(splatPrefab.Get());
    if (!container) {
        engine::Log::Error("Splat container doesn't exist or hasn't been initialized!");
        return;
    }
    // Parenting comes before the position, because `info.position` is applied as a local position
    // and so counts from the container. Set earlier, it would be measured against another parent.
    copy->transform()->SetParent(container.Get(), true);
    copy->transform()->SetLocalPosition(info.position);
    if (auto* splat = copy->GetComponent<Splat>()) splat->ConfigureSettings(info.type);
}

}  // namespace ZeltorKorvo::Tickrush
