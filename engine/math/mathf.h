#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers in single precision. Angles are in degrees unless a name says radians.
// The int forms of Abs, Min, Max and Clamp take only ints, so mixed calls such as
// Clamp(someFloat, 0, 1) use the float form.
class Mathf {
public:
    static constexpr float kPI = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPI / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPI;
    // The smallest positive float (a denormal), not machine epsilon.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float v);
    template <std::same_as<int> T>
    static int Abs(T v) { return AbsInt(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    template <std::same_as<int> T>
    static int Min(T a, T b) { return a < b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(float a, float b) { return a > b ? a : b; }
    template <std::same_as<int> T>
    static int Max(T a, T b) { return a > b ? a : b; }
    static float Max(std::initializer_list<float> values);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float value, float min, float max);
    template <std::same_as<int> T>
    static int Clamp(T value, T min, T max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value);

    static float Sqrt(float v);
    static float Pow(float v, float p);
    static float Exp(float v);
    static float Log(float v);
    static float Log(float v, float base);
    static float Log10(float v);
    // Trigonometry works in radians.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float v);
    static float Acos(float v);
    static float Atan(float v);
    static float Atan2(float y, float x);

    static float Floor(float v);
    static float Ceil(float v);
    // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
    static float Round(float v);
    // Integer forms saturate at the int range; NaN gives 0.
    static int RoundToInt(float v);
    static int FloorToInt(float v);
    static int CeilToInt(float v);

    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Lerp that takes the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t);
    // Moves current towards target by at most maxDelta; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Hermite ease between from and to; t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target, reaching it in roughly smoothTime seconds.
    // currentVelocity carries state between calls; deltaTime is the frame time (a
    // deltaTime of zero or less returns current unchanged). Never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // t wrapped into [0, length); length must be positive.
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Equal within a relative tolerance of 1e-6 (or a few denormals near zero).
    static bool Approximately(float a, float b);

    static bool IsPowerOfTwo(int value);
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

private:
    static int AbsInt(int v);
};

}  // namespace engine
