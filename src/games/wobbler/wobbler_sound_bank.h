#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Wobbler {

// The game's sounds, synthesised at 22050 Hz mono: effects with a few variants each, and
// two background and two boss tunes that loop.
class WobblerSoundBank {
public:
    static constexpr int kRate = 22050;
    using ClipPtr = std::shared_ptr<engine::media::AudioClip>;

    static ClipPtr Click();
    static ClipPtr Coin();
    // Variants 0 to 3.
    static ClipPtr PlayerShot(int variant);
    // Variants 0 to 4.
    static ClipPtr EnemyShot(int variant);
    // Variants 0 to 3.
    static ClipPtr Explosion(int variant);
    static ClipPtr Wrong();
    static ClipPtr SpawnIn();
    static ClipPtr SpawnOut();
    static ClipPtr Thrusters();
    static ClipPtr CubeEnemy();
    static ClipPtr CubeFall();
    // Tune 0 or 1; the boss tunes are lower and faster.
    static ClipPtr Music(int tune, bool boss);
};

}  // namespace ZeltorKorvo::Wobbler
