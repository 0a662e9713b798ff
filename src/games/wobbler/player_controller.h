#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_handler2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Wobbler {

// The jet-pack flyer: rises while the jump control is held, falls under gravity
// otherwise, fires by itself, and meets the world by tag: an answer item ("TypeFly") is
// picked up; an enemy, trap, boss or enemy bullet costs the power-up, or the life when
// there is none. Its spawn and death are short timed sequences that frame the game: the
// dispatcher moves the world only between them. One per scene (Instance).
class PlayerController : public engine::Component,
                         public engine::physics::TriggerHandler2D,
                         public engine::physics::CollisionHandler2D {
public:
    static inline PlayerController* Instance = nullptr;
    static constexpr float kSpawnSeconds = 1.0f;
    static constexpr float kDeathSeconds = 1.2f;
    // The spawn and death animations, with their events, on `anim`.
    static void AddAnimations(engine::anim::Animator& animator, PlayerController& player);

    // --- Set in the scene ---
    float jumpForce = 5.0f;
    float speedBulletType1 = 12.0f;
    float fireRateBulletType1 = 0.5f;
    // Ready player bullets; the first free one is fired.
    std::vector<engine::Ref<engine::GameObject>> bulletPool;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> groundCheck;
    // States "Spawn" (events PlayerSpawning, PlayerSpawnComplete), "Play", "Death" (events
    // PlayerDeathSequenceStart, PlayerDying) and "DeathEnd"; parameters "Fly", "Look", "Death".
    engine::Ref<engine::anim::Animator> anim;
    engine::Ref<engine::physics::Rigidbody2D> rg2D;
    engine::Ref<engine::SpriteRenderer> bodyRenderer;
    // The chosen shop character's tint, back after every hurt.
    engine::Color bodyTint = engine::Color::White();
    engine::Ref<engine::SpriteRenderer> gunRenderer;
    // Stand in for the flame emitters: shown while they emit.
    engine::Ref<engine::GameObject> jetPackThrusters;
    engine::Ref<engine::GameObject> jetPackHover;
    engine::Ref<engine::GameObject> powerupEmitter;
    engine::Ref<engine::GameObject> playerDeathEffects;

    // --- State ---
    int HP = 1;
    bool isPoweredUp = false;
    int numCACollected = 0;
    int numberOfCorrectAnswers = 0;
    bool isJump = false;
    bool isHover = true;
    bool isDead = false;
    float nextFire = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::physics::Collision2D& collision) override;

    void JumpBtnDown();
    void JumpBtnUp();
    void PlayerSpawning();
    void PlayerSpawnComplete();
    void PlayerDeathSequenceStart();
    void PlayerDying();
    void DeathCompleted();
    static void SetZeltorFixedUpdateRunning(bool running);
    static void SetGlobalMusic(float volumeLevel);
    // The dispatcher's per-step work.
    void ZeltorUpdate();

private:
    void AutoFire(float interval);
    void PickUp(engine::GameObject* item);
    void Hurt(engine::GameObject* other, bool small);
    void DeathTest();
    void SetThrust(bool on);
    void SetHover(bool on);
    engine::Routine GunRecoil();
    engine::Routine HurtAnimation();
};

}  // namespace ZeltorKorvo::Wobbler
