#pragma once

namespace ZeltorKorvo::Wobbler {

// The kinds a bullet's settings are looked up by.
struct BulletProperties {
    enum class Speed { kNormal = 0, kFast = 1, kStopped = 2 };
    enum class Power { kNormal = 0, kStrong = 1 };
    enum class Variance { kStraight = 0 };
    enum class Sprite { kNormal = 0, kPowerup = 1 };
    enum class RateOfFire { kNormal = 0, kFrequent = 1 };
};

}  // namespace ZeltorKorvo::Wobbler
