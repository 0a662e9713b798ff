/*
 * Runs the player's life from spawn to game over. Animation events carry it through the spawn and
 * the start of the death; between them the dispatcher calls ZeltorUpdate, which turns the
 * held-jump flag into motion and fires the gun. Trigger contacts lead to PickUp or Hurt, and Hurt
 * leads to DeathTest, where isDead shuts off both the step and further contacts. The dispatcher's
 * running flag is shared by the whole game, and every call in this class passes false: the player
 * stops the world but does not start it.
 */
#include "src/games/wobbler/player_controller.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/routine/wait.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/death_finished.h"
#include "src/games/wobbler/spawn_finished.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/wobbler/wobbler_rules.h"

namespace ZeltorKorvo::Wobbler {

namespace {

// An unset reference is skipped, so each effect object is optional in the scene.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

UIManager* Hud() { return UIManager::Instance; }

}  // namespace

void PlayerController::Awake() {
    SetZeltorFixedUpdateRunning(false);
    SetThrust(false);
    SetHover(false);
    SetActive(powerupEmitter, false);
    // The first player keeps Instance; a later one destroys its own object and leaves the pointer
    // as it was.
    if (Instance != nullptr && Instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PlayerController::OnDestroy() {
    // A duplicate rejected in Awake never became Instance, so its end must not clear the live
    // player's pointer.
    if (Instance == this) Instance = nullptr;
}

// Add and Remove must name the same object and method, or a disabled player would go on receiving
// steps.
void PlayerController::OnEnable() { ControlledUpdate::FixedUpdater.Add(this, &PlayerController::ZeltorUpdate); }

void PlayerController::OnDisable() {
    ControlledUpdate::FixedUpdater.Remove(this, &PlayerController::ZeltorUpdate);
    SetActive(playerDeathEffects, false);
}

void PlayerController::Start() {
    SetGlobalMusic(0.0f);
    SetZeltorFixedUpdateRunning(false);
    HP = 1;
    // Physics stays off so the player does not fall while growing in; PlayerSpawnComplete turns it
    // on.
    if (rg2D) rg2D->simulated = false;
    if (bodyRenderer) bodyRenderer->color = bodyTint;
}

void PlayerController::AddAnimations(engine::anim::Animator& animator, PlayerController& player) {
    using engine::Vector3;
    // The events hold this reference and test it before each call, so one that fires after the
    // player is gone does nothing.
    engine::Ref<PlayerController> self(&player);
    auto* body = player.transform();
    // The spawn: the player grows out of nothing while the world stands still.
    auto spawn = std::make_shared<engine::anim::AnimationClip>("Spawn", kSpawnSeconds, false);
    // Overshoots to 1.2 at 0.7 s and settles at full size at 1 s. The completion event comes at
    // 0.9 s, inside the clip, so control is handed over just before the state ends.
    spawn->AddLocalScaleTrack(body, {{0.0f, Vector3(0.1f, 0.1f, 1.0f)}, {0.7f, Vector3(1.2f, 1.2f, 1.0f)},
                                     {kSpawnSeconds, Vector3::One()}});
    spawn->AddEvent(0.01f, [self] { if (self) self->PlayerSpawning(); }, "PlayerSpawning");
    spawn->AddEvent(kSpawnSeconds * 0.9f, [self] { if (self) self->PlayerSpawnComplete(); }, "PlayerSpawnComplete");
    // The death: the player spins away.
    auto death = std::make_shared<engine::anim::AnimationClip>("Death", kDeathSeconds, false);
    // Two full turns in 1.2 s, while the scale below shrinks to 0.3.
    death->AddLocalEulerTrack(body, {{0.0f, Vector3::Zero()}, {kDeathSeconds, Vector3(0.0f, 0.0f, 720.0f)}});
    death->AddLocalScaleTrack(body, {{0.0f, Vector3::One()}, {kDeathSeconds, Vector3(0.3f, 0.3f, 1.0f)}});
    death->AddEvent(0.01f, [self] { if (self) self->PlayerDeathSequenceStart(); }, "PlayerDeathSequenceStart");
    death->AddEvent(0.2f, [self] { if (self) self->PlayerDying(); }, "PlayerDying");
    animator.AddState("Spawn", spawn);
    animator.AddState("Play", nullptr);
    animator.AddState("Death", death);
    animator.AddState("DeathEnd", nullptr);
    animator.SetDefaultState("Spawn");
    animator.AddParameter("Fly", engine::anim::AnimatorParameterType::Bool);
    animator.AddParameter("Look", engine::anim::AnimatorParameterType::Trigger);
    animator.AddParameter("Death", engine::anim::AnimatorParameterType::Trigger);
    // The states run one way, Spawn, Play, Death, DeathEnd, with no transition back. Play has no
    // clip and is left only by the "Death" trigger that DeathTest sets.
    animator.AddTransition("Spawn", "Play").ExitTime(1.0f);
    animator.AddTransition("Play", "Death").When(engine::anim::AnimatorConditionMode::If, "Death");
    animator.AddTransition("Death", "DeathEnd").ExitTime(1.0f);
    animator.AddBehaviour("Spawn", std::make_shared<SpawnFinished>());
    animator.AddBehaviour("DeathEnd", std::make_shared<DeathFinished>());
}

void PlayerController::PlayerSpawning() {
    // The music climbs in steps: 0 in Start, 0.3 here, full volume in PlayerSpawnComplete.
    SetGlobalMusic(0.3f);
    SoundManager::Play(Constants::SPAWN_IN);
    if (Hud() != nullptr) Hud()->UpdateLifeCount(1);
}

// From here the body can fall, but the dispatcher is still held: a press only sets isJump, and the
// player rises once ZeltorUpdate runs.
void PlayerController::PlayerSpawnComplete() {
    if (Hud() != nullptr) Hud()->EnableTouchJump();
    SetGlobalMusic(1.0f);
    SetZeltorFixedUpdateRunning(false);
    if (rg2D) rg2D->simulated = true;
}

void PlayerController::SetZeltorFixedUpdateRunning(bool running) { ControlledUpdate::_fixedUpdaterRunning = running; }

void PlayerController::SetGlobalMusic(float volumeLevel) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->SetBackGroundMusicVolume(volumeLevel);
}

// Only records that the control is held; the lift itself is applied on every step by ZeltorUpdate
// until JumpBtnUp.
void PlayerController::JumpBtnDown() {
    isJump = true;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayThrusters();
}

void PlayerController::JumpBtnUp() {
    isJump = false;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PauseThrusters();
}

void PlayerController::SetThrust(bool on) { SetActive(jetPackThrusters, on); }

void PlayerController::SetHover(bool on) {
    isHover = on;
    SetActive(jetPackHover, on);
}

void PlayerController::ZeltorUpdate() {
    // Must come first: the lines below switch the gun and the physics back on, which would undo
    // what DeathTest turned off.
    if (isDead) return;
    if (gunRenderer) gunRenderer->SetEnabled(true);
    if (rg2D) rg2D->simulated = true;
    if (isJump) {
        // The velocity is set, not added to, so holding the control gives a steady climb at
        // jumpForce instead of a growing one, and any sideways speed is cleared.
        if (rg2D) rg2D->velocity = engine::Vector2(0.0f, jumpForce);
        if (anim) anim->SetBool("Fly", true);
        SetThrust(true);
        SetHover(false);
    } else {
        SetThrust(false);
    }
    AutoFire(isPoweredUp ? 0.3f : fireRateBulletType1);
    if (groundCheck) {
        const auto p = groundCheck->position();
        const int walkable = engine::physics::LayerMask::GetMask({"Walkable"});
        // Any "Walkable" collider within 0.1 of the foot point counts as ground and ends the
        // flying pose.
        if (engine::physics::Physics2D::OverlapCircle(engine::Vector2(p.x, p.y), 0.1f, walkable) != nullptr) {
            if (anim) anim->SetBool("Fly", false);
            isHover = true;
        }
    }
}

void PlayerController::AutoFire(float interval) {
    // The next time is set before a bullet is sought, so with none free the shot is skipped and a
    // full interval passes: at 2.0 s with interval 0.5, the next try is at 2.5 s. Unset pool
    // entries are passed over, and an inactive bullet counts as free.
    if (engine::Time::time() < nextFire) return;
    nextFire = engine::Time::time() + interval;
    auto free = std::find_if(bulletPool.begin(), bulletPool.end(),
                             [](const engine::Ref<engine::GameObject>& b) { return b && !b->activeSelf(); });
    if (free == bulletPool.end()) return;
    auto* bullet = free->Get();
    // Placed and turned while still inactive, so a reused bullet does not appear where its last
    // flight ended.
    if (firePoint) bullet->transform()->SetPosition(firePoint->position());
    bullet->transform()->SetRotation(engine::Quaternion());
    bullet->SetActive(true);
    SoundManager::Play(Constants::PLAYER_SHOOT_SOUND);
    StartRoutine(GunRecoil());
}

// Slides the gun back by 0.15, then forward at twice the speed. At 0.02 s a step and speed 2, four
// steps of 0.04 reach 0.16 and two of 0.08 bring it home; the last assignment removes any
// overshoot. `rest` is read on entry, so a recoil must end before the next shot, or the
// pulled-back place would become the new rest.
engine::Routine PlayerController::GunRecoil() {
    if (!gunRenderer) co_return;
    auto* gun = gunRenderer->transform();
    const float speed = isPoweredUp ? 4.0f : 2.0f;
    const auto rest = gun->localPosition();
    while (gun->localPosition().x > rest.x - 0.15f) {
        gun->SetLocalPosition(gun->localPosition() - engine::Vector3(speed * engine::Time::deltaTime(), 0.0f, 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
    while (gun->localPosition().x < rest.x) {
        gun->SetLocalPosition(gun->localPosition() + engine::Vector3(2.0f * speed * engine::Time::deltaTime(), 0.0f, 0.0f));
        co_await engine::Wait::Seconds(0.01f);
    }
    gun->SetLocalPosition(rest);
    co_await engine::Wait::Seconds(0.01f);
}

void PlayerController::OnCollisionEnter2D(const engine::physics::Collision2D&) {
    if (!isHover && !isDead) SetHover(true);
}

void PlayerController::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    // Contacts count only while the world is moving, so touching something during the spawn or
    // after the death has no effect.
    if (other == nullptr || isDead || !ControlledUpdate::_fixedUpdaterRunning) return;
    engine::GameObject* thing = other->gameObject();
    const std::string& tag = thing->tag;
    const bool harmful = tag == "Fly" || tag == "Run" || tag == "Trap" || tag == "Boss" || tag == "EBullet";
    auto* game = GameController::Instance;
    // The power-up takes the hit in place of HP, which stays as it was. The HUD's -100 takes back
    // the 100 given in PickUp, the bosses are sent away, and returning here keeps the same contact
    // from reaching Hurt as well.
    if (isPoweredUp && harmful) {
        isPoweredUp = false;
        if (Hud() != nullptr) Hud()->UpdateLifeCount(-1);
        if (game != nullptr) game->DecideThingToPickUp();
        if (Hud() != nullptr) Hud()->UpdatePlayerHP(-100);
        if (game != nullptr) game->CreateExplosion(true, thing->transform()->position());
        if (game != nullptr) game->MoveBossesOffscreen();
        thing->SetActive(false);
        SetActive(powerupEmitter, false);
        StartRoutine(HurtAnimation());
        return;
    }
    if (tag == "TypeFly") {
        PickUp(thing);
        return;
    }
    if (tag == "EBullet" || tag == "Boss") {
        Hurt(thing, true);
    } else if (tag == "Fly" || tag == "Run" || tag == "Trap") {
        Hurt(thing, false);
    }
}

void PlayerController::PickUp(engine::GameObject* item) {
    auto* game = GameController::Instance;
    // Looks up the hierarchy because the collider may sit on a child of the item.
    auto* script = item->GetComponentInParent<ObstacleScript>();
    if (game == nullptr || script == nullptr) return;
    // The item knows its place in the label list.
    const int index = script->itemIndex;
    std::string label;
    // The sign is tested before the cast, since -1, the default index, would turn into a huge
    // unsigned number. A bad index or an unset label leaves the text empty.
    if (index >= 0 && static_cast<std::size_t>(index) < game->itemText.size() && game->itemText[static_cast<std::size_t>(index)]) {
        label = game->itemText[static_cast<std::size_t>(index)]->text;
    }
    const auto& right = game->currentCorrectList;
    if (std::find(right.begin(), right.end(), label) != right.end()) {
        ++numberOfCorrectAnswers;
        // Taken before AnswerWasCorrect, so the coin effect appears at the place of the pick-up
        // whatever that call does to the item.
        const auto where = script->transform()->position();
        script->AnswerWasCorrect(true);
        game->CreateCoinEffect(where);
        ++numCACollected;
        if (Hud() != nullptr) Hud()->UpdatePlayerHP(100);
        if (anim) anim->SetTrigger("Look");
        // With a threshold of 1 every correct answer powers the player up and brings on the boss;
        // the count goes 0, 1 and back to 0. numberOfCorrectAnswers is not reset here and keeps
        // the running total.
        if (numCACollected >= 1) {
            isPoweredUp = true;
            game->ShouldSpawnAnswers = false;
            game->StartRoutine(game->PutBannerOffScreen());
            StartRoutine(game->SpawnBossMonster());
            numCACollected = 0;
            SetActive(powerupEmitter, true);
        }
        return;
    }
    // A wrong answer costs coins only; HP and the power-up are untouched.
    SoundManager::Play(Constants::WRONG_SOUND);
    script->AnswerWasCorrect(false);
    game->coinAmount = WobblerRules::CoinsAfterWrongAnswer(game->coinAmount);
    if (Hud() != nullptr) Hud()->UpdateCoin(game->coinAmount);
}

// HP starts at 1, so a single call brings it to 0 and DeathTest ends the run.
void PlayerController::Hurt(engine::GameObject* other, bool small) {
    HP -= 1;
    if (Hud() != nullptr) Hud()->UpdatePlayerHP(-1);
    if (auto* game = GameController::Instance) game->CreateExplosion(small, other->transform()->position());
    other->SetActive(false);
    DeathTest();
}

void PlayerController::DeathTest() {
    if (Hud() != nullptr) Hud()->UpdateLifeCount(-1);
    if (HP > 0) return;
    // Set before the shutdown below, so steps and contacts are refused from this point on.
    isDead = true;
    // The question on screen at the death is not counted, and the count never goes below 0.
    if (auto* game = GameController::Instance) game->UncountCurrentQuestion();
    SetGlobalMusic(0.3f);
    if (rg2D) rg2D->simulated = false;
    if (gunRenderer) gunRenderer->SetEnabled(false);
    SetZeltorFixedUpdateRunning(false);
    if (Hud() != nullptr) Hud()->DisableTouchJump();
    // The touch control has just been disabled, so a release that would silence the thrusters may
    // not come.
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PauseThrusters();
    SetThrust(false);
    SetHover(false);
    StartRoutine(HurtAnimation());
    // With an animator the "Death" state plays out first; without one there is no sequence to wait
    // for, and the game ends at once.
    if (anim) {
        anim->SetTrigger("Death");
    } else {
        DeathCompleted();
    }
}

// Restores the stored tint, not the colour found on entry, so overlapping hurts cannot leave the
// body red.
engine::Routine PlayerController::HurtAnimation() {
    if (bodyRenderer) bodyRenderer->color = engine::Color(1.0f, 0.35f, 0.35f, 1.0f);
    co_await engine::Wait::Seconds(0.25f);
    if (bodyRenderer) bodyRenderer->color = bodyTint;
    co_await engine::Wait::Seconds(0.25f);
}

// DeathTest has already stopped the dispatcher; doing it again 0.01 s into the clip also holds it
// if something restarted it in between.
void PlayerController::PlayerDeathSequenceStart() { SetZeltorFixedUpdateRunning(false); }

void PlayerController::PlayerDying() {
    // Shown 0.2 s into the death; OnDisable hides the effects again.
    SetActive(playerDeathEffects, true);
    SoundManager::Play(Constants::SPAWN_OUT);
}

void PlayerController::DeathCompleted() {
    // The game is told first, while the player is still active; deactivation comes last.
    if (auto* game = GameController::Instance) game->GameOver();
    gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Wobbler
