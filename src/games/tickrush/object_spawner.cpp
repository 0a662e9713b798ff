/*
 * Runs an endless routine that places pooled germs at the top of the play field and gives each a
 * radar marker. OnEnable starts the routine and picks the delay range for the current difficulty.
 * SpawnGerm does one placement: it takes a germ from the pool, moves it into GermContainer, looks
 * for a free x with Crowded, resets it and links it with its marker.
 */
#include "src/games/tickrush/object_spawner.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider2d.h"
#include "engine/routine/wait.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/germ.h"

namespace ZeltorKorvo::Tickrush {

// Starts with each switch-on: the routine ends when the object goes off.
void ObjectSpawner::OnEnable() {
    StartRoutine(Spawning());
    // The range is read once per switch-on, so a change of gameType takes effect at the next one.
    // Spawning uses these values only after its initial delay and first germ.
    const DificultyMinMax range = RangeFor(GameDetails::gameType);
    SpawnDelayMinNormal = range.min;
    SpawnDelayMaxNormal = range.max;
}

DificultyMinMax ObjectSpawner::RangeFor(GameDetails::GameType type) const {
    switch (type) {
        case GameDetails::GameType::MEDIUM: return normal;
        case GameDetails::GameType::HARD: return hard;
        case GameDetails::GameType::CUSTOM: return custom;
        default: return easy;
    }
}

float ObjectSpawner::CalculateX(float leftBound, float rightBound) const { return engine::Random::Range(leftBound, rightBound); }

bool ObjectSpawner::Crowded(const engine::GameObject* germ, float x, float y) const {
    if (!GermContainer) return false;
    for (int i = 0; i < GermContainer->childCount(); ++i) {
        engine::Transform* other = GermContainer->GetChild(i);
        // The new germ is already a child of the container, so it must be skipped or it could
        // crowd itself. Switched-off objects and those without a Germ, such as radar markers, take
        // no room.
        if (other->gameObject() == germ || !other->gameObject()->activeSelf() || other->gameObject()->GetComponent<Germ>() == nullptr) {
            continue;
        }
        const engine::Vector3 p = other->localPosition();
        // Both distances must be too small: 150 across and 200 down is crowded (limits 180 and
        // 270), while 150 across and 270 down is not.
        if (std::fabs(p.x - x) < kGermSpacing && std::fabs(p.y - y) < kGermSpacing * 1.5f) return true;
    }
    return false;
}

engine::Routine ObjectSpawner::Spawning() {
    co_await engine::Wait::Seconds(InitialDelay);
    while (true) {
        SpawnGerm();
        co_await engine::Wait::Seconds(engine::Random::Range(SpawnDelayMinNormal, SpawnDelayMaxNormal));
    }
}

engine::GameObject* ObjectSpawner::SpawnGerm() {
    const int side = engine::Random::Range(0, 2);
    // Passing false lets the pool make a new copy once its ready ones are used up.
    engine::GameObject* object = SpawningPool ? SpawningPool->GetRandomObject(false) : nullptr;
    if (object == nullptr) {
        engine::Log::Error("ObjectSpawner: the pool gave no germ");
        return nullptr;
    }
    if (!GermContainer) {
        engine::Log::Warning("Germ Container is null!");
        engine::Object::Destroy(object);
        return nullptr;
    }
    object->transform()->SetParent(GermContainer.Get(), true);
    const float half = CanvasRect.width / 2.0f;
    auto* box = object->GetComponent<engine::physics::BoxCollider2D>();
    const float boxHeight = box != nullptr ? box->size.y : 0.0f;
    // For a width of 1000 the first draw is from -500 to 0 or from 0 to 500.
    float x = side == 0 ? CalculateX(-half, 0.0f) : CalculateX(0.0f, half);
    // A germ that comes in on top of one still near the edge would hide its sum: a few
    // more draws look for room beside the others.
    for (int tries = 0; tries < kPlacementTries && Crowded(object, x, CanvasRect.height - boxHeight); ++tries) {
        // Redraws use the full width, so the chosen side no longer holds. After six of them the
        // last x stands, crowded or not.
        x = CalculateX(-half, half);
    }
    // Moving to the container kept the world transform, which can change the local scale, so it is
    // set back to one.
    object->transform()->SetLocalScale(engine::Vector3::One());
    object->transform()->SetLocalPosition(engine::Vector3(x, CanvasRect.height - boxHeight, object->transform()->position().z));
    auto* germ = object->GetComponent<Germ>();
    if (germ == nullptr) {
        engine::Log::Error("Germ is not part of the object spawned!");
        return object;
    }
    // The germ may have been in play before, so it is reset on every spawn, before its type is
    // passed to the marker.
    germ->Reset();
    if (radarPointPrefab) {
        engine::GameObject* marker = engine::Object::Instantiate(radarPointPrefab.Get(), GermContainer.Get(), false);
        // Under every germ: the arrow never covers a sum that is already on the field.
        marker->transform()->SetAsFirstSibling();
        auto* radar = marker->GetComponent<EnemyRadar>();
        if (radar != nullptr) {
            radar->SetTarget(germ);
            radar->SetGermType(germ->germType);
            // The link goes both ways: the marker has the germ as its target, and the germ holds
            // its marker.
            germ->radarPoint = engine::Ref<EnemyRadar>(radar);
        }
        marker->SetActive(true);
        engine::Log::Info("Germ created: " + EnemyRadar::NameOf(germ->germType) + " and radar " + marker->name);
    }
    return object;
}

}  // namespace ZeltorKorvo::Tickrush
