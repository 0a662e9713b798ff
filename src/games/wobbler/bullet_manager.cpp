/*
 * Looks up bullet settings by kind and keeps a single manager alive across scenes. Instance()
 * returns the registered manager or creates one, but Awake is what registers it, whether it came
 * from a scene or from Instance(). Destroying the registered manager blocks new ones until the
 * shutdown hook resets the static state.
 */
#include "src/games/wobbler/bullet_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Wobbler {

BulletManager* BulletManager::Instance() {
    // Without this check, a late caller during teardown would create a fresh manager.
    if (sb_IsQuitting) {
        engine::Log::Warning("[BulletManager] Trying to access instance when already quitting!");
        return nullptr;
    }
    if (s_Instance != nullptr) return s_Instance;
    auto* object = engine::GameObject::Create("BulletManager");
    engine::Log::Info("[BulletManager] Creating new instance");
    return object->AddComponent<BulletManager>();
}

void BulletManager::Awake() {
    static const int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) {
        // Static members outlive the object, so they are reset here for the next run.
        hooks.AddShutdownHook([] {
            s_Instance = nullptr;
            sb_IsQuitting = false;
        });
    });
    // A second manager destroys its whole object and leaves the first one registered.
    if (s_Instance != nullptr && s_Instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    engine::Object::KeepAcrossScenes(gameObject());
    if (!m_BulletSpriteNormal || !m_BulletSpritePowerup) {
        engine::Log::Warning("[BulletManager] Found issues with bullet sprites. Some of them haven't been initialized!");
    }
}

void BulletManager::OnDestroy() {
    // A destroyed duplicate must not unregister the real manager or set the quitting flag.
    if (s_Instance != this) return;
    sb_IsQuitting = true;
    s_Instance = nullptr;
}

std::shared_ptr<engine::media::Sprite> BulletManager::BulletSprite(BulletProperties::Sprite sprite) const {
    switch (sprite) {
        case BulletProperties::Sprite::kNormal: return m_BulletSpriteNormal;
        case BulletProperties::Sprite::kPowerup: return m_BulletSpritePowerup;
    }
    return nullptr;
}

float BulletManager::BulletSpeed(BulletProperties::Speed speed) const {
    switch (speed) {
        case BulletProperties::Speed::kNormal: return m_BulletSpeedNormal;
        case BulletProperties::Speed::kFast: return m_BulletSpeedFast;
        case BulletProperties::Speed::kStopped: return 0.0f;
    }
    return 0.0f;
}

float BulletManager::BulletDamage(BulletProperties::Power power) const {
    switch (power) {
        case BulletProperties::Power::kNormal: return m_BulletDamageNormal;
        case BulletProperties::Power::kStrong: return m_BulletDamageStrong;
    }
    return 0.0f;
}

// The limit itself counts as ready. With the default settings, an elapsed time of 0.4 is enough
// for kFrequent (0.3) but not for kNormal (0.5).
bool BulletManager::CanFire(BulletProperties::RateOfFire rate, float elapsedTime) const {
    switch (rate) {
        case BulletProperties::RateOfFire::kNormal: return elapsedTime >= m_BulletROFNormal;
        case BulletProperties::RateOfFire::kFrequent: return elapsedTime >= m_BulletROFFrequent;
    }
    return false;
}

}  // namespace ZeltorKorvo::Wobbler
