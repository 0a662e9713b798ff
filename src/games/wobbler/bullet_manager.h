#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace ZeltorKorvo::Wobbler {

// A bullet's position and heading.
enum class BulletDirection { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

struct BulletOrientation {
    float x = 0.0f;
    float y = 0.0f;
    BulletDirection dir = BulletDirection::kLeft;

    BulletOrientation() = default;
    BulletOrientation(float xPos, float yPos, BulletDirection d) : x(xPos), y(yPos), dir(d) {}
    float X() const { return x; }
    float Y() const { return y; }
    BulletDirection Direction() const { return dir; }
    void UpdatePosition(float deltaX, float deltaY) {
        x += deltaX;
        y += deltaY;
    }
    void ChangeDirection(BulletDirection bd) { dir = bd; }
};

// The kinds a bullet's settings are looked up by.
struct BulletProperties {
    enum class Speed { kNormal = 0, kFast = 1, kStopped = 2 };
    enum class Power { kNormal = 0, kStrong = 1 };
    enum class Variance { kStraight = 0 };
    enum class Sprite { kNormal = 0, kPowerup = 1 };
    enum class RateOfFire { kNormal = 0, kFrequent = 1 };
};

// The bullets' settings, one for the whole run (Instance makes one when none exists).
class BulletManager : public engine::Component {
public:
    std::shared_ptr<engine::ui::Sprite> m_BulletSpriteNormal;
    std::shared_ptr<engine::ui::Sprite> m_BulletSpritePowerup;
    float m_BulletSpeedNormal = 12.0f;
    float m_BulletSpeedFast = 18.0f;
    float m_BulletROFNormal = 0.5f;
    float m_BulletROFFrequent = 0.3f;
    float m_BulletDamageNormal = 100.0f;
    float m_BulletDamageStrong = 200.0f;

    static BulletManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<engine::ui::Sprite> BulletSprite(BulletProperties::Sprite sprite) const;
    float BulletSpeed(BulletProperties::Speed speed) const;
    float BulletDamage(BulletProperties::Power power) const;
    bool CanFire(BulletProperties::RateOfFire rate, float elapsedTime) const;

private:
    static inline BulletManager* s_Instance = nullptr;
    static inline bool sb_IsQuitting = false;
};

}  // namespace ZeltorKorvo::Wobbler
