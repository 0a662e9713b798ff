/*
 * Runs the entry as a small state machine held in state. AnimateFloor opens the floor door and
 * starts the dummy's growth; Update carries it to full size and then raises entryAnimIsOver, which
 * GameManager polls to show the real ball. AnimateExit and AnimateCamera follow at the start of
 * play. Objects that are not set are skipped.
 */
#include "src/games/dashlo/entry_anims.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "src/games/dashlo/multi_track_player.h"
#include "src/games/dashlo/static_sound_library.h"

namespace ZeltorKorvo::Dashlo {

void EntryAnims::Awake() {
    entryAnimIsOver = false;
    if (dummyBall) {
        dummyBall->SetActive(true);
        dummyBall->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    }
}

void EntryAnims::PlayDoor() {
    if (tracks && doorSound && StaticSoundLibrary::EffectsOn()) tracks->PlaySoundOnce(doorSound, doorVolume);
}

void EntryAnims::AnimateFloor() {
    state = "floorDoor";
    elapsed_ = 0.0f;
    PlayDoor();
    if (floorDoor) {
        const auto p = floorDoor->transform()->localPosition();
        engine::anim::Tweens::LocalMove(floorDoor->transform(), {p.x + 2.2f, p.y, p.z}, kDoorSeconds);
    }
}

void EntryAnims::Update() {
    if (state != "floorDoor") return;
    elapsed_ += engine::Time::deltaTime();
    // Growth takes 1.5 seconds, so 0.75 gives half size; the clamp makes a long last frame end at
    // exactly 1.
    const float k = std::min(1.0f, elapsed_ / kAppearSeconds);
    if (dummyBall) dummyBall->transform()->SetLocalScale({k, k, k});
    if (k < 1.0f) return;
    state = "Finished";
    if (dummyBall) dummyBall->SetActive(false);
    entryAnimIsOver = true;
}

void EntryAnims::AnimateCamera() {
    if (!camera) return;
    engine::Transform* t = camera->transform();
    t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    engine::anim::Tweens::LocalRotate(t, {cameraPitch, 0.0f, 0.0f}, kCameraSeconds);
}

void EntryAnims::AnimateExit() {
    // Update works only in "floorDoor", so a call before "Finished" would stop the growth and
    // leave entryAnimIsOver false.
    state = "frontDoor";
    PlayDoor();
    if (frontDoor) {
        const auto p = frontDoor->transform()->localPosition();
        engine::anim::Tweens::LocalMove(frontDoor->transform(), {p.x, p.y + 7.0f, p.z}, kDoorSeconds);
    }
}

}  // namespace ZeltorKorvo::Dashlo
