#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::anim {

// Easing curves: map the linear progress t in [0, 1] to the eased progress (0 at 0 and
// exactly 1 at 1; Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
std::string ToString(Ease ease);
void PrintTo(Ease ease, std::ostream* os);

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// By name, ignoring case and an "ease" prefix: "InOutExpo", "easeInOutExpo", "linear".
// nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

// The eased progress; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine::anim
