/*
 * Supplies the scalar float and integer helpers that the bounds and colour code also builds on.
 * Many are thin calls to the standard library; the others define their own edge cases for
 * rounding, wrapping, stepping and smoothing. Conversions to int go through SaturateToInt, and the
 * angle functions work in degrees and reduce differences with Repeat. Nothing is kept between
 * calls, so SmoothDamp has its caller hold the velocity.
 */
#include "engine/math/mathf.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// Casting a NaN or an out-of-range float to int is undefined, so those cases are settled first.
int SaturateToInt(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    // INT_MAX has no exact float form, so the test uses 2^31 with >=. The lower bound -2^31 is
    // exact and still valid, hence the strict < below.
    if (v >= 2147483648.0f) {
        return INT_MAX;
    }
    if (v < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

}  // namespace

float Mathf::Abs(float v) { return std::fabs(v); }
// Negating INT_MIN would overflow, so it saturates to INT_MAX.
int Mathf::AbsInt(int v) { return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v); }

// An empty list gives 0. A NaN is passed over because comparisons with it are false, unless it
// comes first, when it stays the result.
float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0f;
    }
    float m = *values.begin();
    for (float v : values) {
        m = v < m ? v : m;
    }
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) {
        return 0.0f;
    }
    float m = *values.begin();
    for (float v : values) {
        m = v > m ? v : m;
    }
    return m;
}

// NaN fails both tests and is returned unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Sqrt(float v) { return std::sqrt(v); }
float Mathf::Pow(float v, float p) { return std::pow(v, p); }
float Mathf::Exp(float v) { return std::exp(v); }
float Mathf::Log(float v) { return std::log(v); }
float Mathf::Log(float v, float base) { return std::log(v) / std::log(base); }
float Mathf::Log10(float v) { return std::log10(v); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float v) { return std::asin(v); }
float Mathf::Acos(float v) { return std::acos(v); }
float Mathf::Atan(float v) { return std::atan(v); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

float Mathf::Floor(float v) { return std::floor(v); }
float Mathf::Ceil(float v) { return std::ceil(v); }

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Non-finite
// values return early, since infinity minus its floor is NaN.
float Mathf::Round(float v) {
    if (!std::isfinite(v)) {
        return v;
    }
    float lower = std::floor(v);
    float frac = v - lower;
    if (frac < 0.5f) {
        return lower;
    }
    if (frac > 0.5f) {
        return lower + 1.0f;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float v) { return SaturateToInt(Round(v)); }
int Mathf::FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int Mathf::CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// Takes the shorter way round: from 350 to 10 the delta is 20, so t = 0.5 gives 360. The result is
// not wrapped back into one turn.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and ends the approach on the exact value.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// From 350 towards 10 with a step of 5, the delta is 20 and the result 355. Once within the step
// it returns the target as given, which may be a full turn away from current + delta.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Maps the difference into (-180, 180]; a half turn stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a critically damped spring, with `decay` approximating exp(-x). The caller must pass the
// same currentVelocity variable on each step of one motion.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is caught along with zero and negative steps; the velocity
    // is left as it was.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The target is then moved to match, so the true one
    // is kept in originalTarget for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // When the step reaches or passes the true target, it snaps there and stops, so the motion
    // does not oscillate.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Restates the target within half a turn of current, so the plain version follows the shorter
    // arc.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
// rounding errors, and length must be positive.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One cycle is twice the length: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, while the fixed minimum keeps comparisons
    // near zero from demanding exact equality.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

// value & (value - 1) clears the lowest set bit, so it is 0 when just one bit was set.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) {
        return 1;
    }
    // 2^30 is the largest power of two an int holds; without this cap the doubling below would
    // overflow.
    if (value > (1 << 30)) {
        return 1 << 30;
    }
    int p = 1;
    while (p < value) {
        p <<= 1;
    }
    return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
    int upper = NextPowerOfTwo(value);
    int lower = upper > 1 ? upper >> 1 : 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return (upper - value) <= (value - lower) ? upper : lower;
}

}  // namespace engine
