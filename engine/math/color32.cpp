/*
 * Converts between float and byte colours and blends the bytes. The two directions of rounding
 * differ: conversion from Color rounds to nearest through ToByte, while blending truncates through
 * LerpByte. Both clamp before narrowing, so values beyond the byte range saturate instead of
 * wrapping.
 */
#include "engine/math/color32.h"

#include <cassert>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// 0.5 becomes 127.5, which lies halfway and rounds to the even 128. NaN passes through the clamp
// and becomes 0 in RoundToInt.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

// Any float reaches here; clamp so the cast is always defined.
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // Working in float allows a falling blend, where to - from is negative. From 10 to 20 at 0.25
    // gives 12.5, stored as 12.
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(static_cast<int>(Mathf::Clamp(v, 0.0f, 255.0f)));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::uint8_t& Color32::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return r;
    }
}

std::uint8_t Color32::operator[](int index) const {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return r;
    }
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

// A t outside [0, 1] extrapolates until LerpByte saturates: 100 to 200 at t = 2 reaches 300 and is
// stored as 255.
Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%u, %u, %u, %u)", static_cast<unsigned>(r), static_cast<unsigned>(g),
                  static_cast<unsigned>(b), static_cast<unsigned>(a));
    return buf;
}

void PrintTo(const Color32& c, std::ostream* os) { *os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }

}  // namespace engine
