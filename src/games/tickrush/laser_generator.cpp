/*
 * Answers the two shoot events by firing a laser from each gun of the ship. SpawnLaser and
 * SpawnTutorialLaser differ only in the container they hand to Fire, which finds the ship by its
 * tag, copies the template once per gun and leaves the flight to Laser. The component listens from
 * Start until OnDestroy.
 */
#include "src/games/tickrush/laser_generator.h"

#include <vector>

#include "engine/core/log.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/laser.h"

namespace ZeltorKorvo::Tickrush {

void LaserGenerator::Start() {
    GameEvents::OnShootLaser.Add(this, &LaserGenerator::SpawnLaser);
    GameEvents::OnShootTutorialLaser.Add(this, &LaserGenerator::SpawnTutorialLaser);
}

// Mirrors the additions in Start, so the events do not keep a handler on a destroyed component.
void LaserGenerator::OnDestroy() {
    GameEvents::OnShootLaser.Remove(this, &LaserGenerator::SpawnLaser);
    GameEvents::OnShootTutorialLaser.Remove(this, &LaserGenerator::SpawnTutorialLaser);
}

void LaserGenerator::SpawnLaser(engine::GameObject* germ) { Fire(germ, _laserContainer); }

void LaserGenerator::SpawnTutorialLaser(engine::GameObject* germ) { Fire(germ, _tutorialLaserContainer); }

void LaserGenerator::Fire(engine::GameObject* germ, const engine::Ref<engine::Transform>& container) {
    if (!_laserPrefab || !container) {
        engine::Log::Error("LaserGenerator: no laser template or container");
        return;
    }
    engine::GameObject* ship = engine::GameObject::FindWithTag(GameController::TAG_SHIP);
    if (ship == nullptr) {
        engine::Log::Warning("Couldn't find ship!");
        return;
    }
    std::vector<engine::Vector3> guns;
    for (int i = 0; i < ship->transform()->childCount(); ++i) {
        engine::Transform* child = ship->transform()->GetChild(i);
        // Only direct children with this exact name count; a ship without one fires nothing.
        if (child->gameObject()->name == "Gunner") guns.push_back(child->position());
    }
    for (const auto& gun : guns) {
        engine::GameObject* copy = engine::Object::Instantiate(_laserPrefab.Get());
        copy->transform()->SetParent(container.Get(), true);
        // Set after the parent, so the laser starts at the gun's world position wherever the
        // container lies.
        copy->transform()->SetPosition(gun);
        // A null germ is passed on as it is: the laser then logs a warning and destroys itself.
        if (auto* laser = copy->GetComponent<Laser>()) laser->InitializeInformation(gun, germ);
    }
}

}  // namespace ZeltorKorvo::Tickrush
