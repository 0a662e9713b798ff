/*
 * Turns linear progress into eased progress and maps curves to and from their names. Evaluate
 * settles both ends of the range itself and hands what lies strictly between to Eval, which
 * applies the formula in double precision. ToString and EaseFromName search the same table, so a
 * printed name can be read back. No state is kept between calls.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine::anim {

namespace {
// The size has to match the number of entries: a spare slot would hold a null name, which
// EaseFromName would pass to Lower. A curve left out prints as "Ease(?)" and can't be found by
// name.
constexpr std::array<std::pair<Ease, const char*>, 31> kNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

// Four arcs of one parabola, shifted to meet at height 1. At t = 1/2.75 the first gives 7.5625 /
// 7.5625 = 1; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends on 1.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Eval(Ease e, double t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart: return std::pow(t, 4);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint: return std::pow(t, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        // The subtracted square outweighs the cube early on, so the curve first dips below 0: at
        // 0.5 it gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack: {
            constexpr double c = kBack * 1.525;
            return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                           : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            constexpr double c = 2 * kPi / 4.5;
            // At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and the
            // halves join without a jump.
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}
}  // namespace

std::string ToString(Ease ease) {
    for (const auto& [e, n] : kNames) {
        if (e == ease) return n;
    }
    return "Ease(?)";
}

void PrintTo(Ease ease, std::ostream* os) { *os << ToString(ease); }

std::optional<Ease> EaseFromName(std::string_view name) {
    std::string n = Lower(name);
    // Searching back from position 0 can match only at the very start, so "ease" elsewhere in a
    // name stays.
    if (n.rfind("ease", 0) == 0) n = n.substr(4);
    for (const auto& [e, text] : kNames) {
        if (Lower(text) == n) return e;
    }
    return std::nullopt;
}

float Evaluate(Ease ease, float t) {
    // The negated comparison also catches NaN, which gives 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Eval(ease, static_cast<double>(t)));
}

}  // namespace engine::anim
