/*
 * Holds one shared set of bullet sprites, speeds, damages and firing intervals, and maps the
 * BulletProperties kinds onto them. Callers must be ready for a null Instance() during teardown.
 */
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/media/sprite.h"
#include "src/games/wobbler/bullet_orientation.h"
#include "src/games/wobbler/bullet_properties.h"

namespace ZeltorKorvo::Wobbler {

// The bullets' settings, one for the whole run (Instance makes one when none exists).
class BulletManager : public engine::Component {
public:
    // Either sprite may be unset: Awake only warns, and BulletSprite then returns null.
    std::shared_ptr<engine::media::Sprite> m_BulletSpriteNormal;
    std::shared_ptr<engine::media::Sprite> m_BulletSpritePowerup;
    float m_BulletSpeedNormal = 12.0f;
    float m_BulletSpeedFast = 18.0f;
    // These are waiting times between shots, so the smaller value fires more often.
    float m_BulletROFNormal = 0.5f;
    float m_BulletROFFrequent = 0.3f;
    float m_BulletDamageNormal = 100.0f;
    float m_BulletDamageStrong = 200.0f;

    static BulletManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<engine::media::Sprite> BulletSprite(BulletProperties::Sprite sprite) const;
    float BulletSpeed(BulletProperties::Speed speed) const;
    float BulletDamage(BulletProperties::Power power) const;
    bool CanFire(BulletProperties::RateOfFire rate, float elapsedTime) const;

private:
    static inline BulletManager* s_Instance = nullptr;
    // Set when the registered manager is destroyed.
    static inline bool sb_IsQuitting = false;
};

}  // namespace ZeltorKorvo::Wobbler
