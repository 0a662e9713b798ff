#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Gulpfin {

// Pulses its object's scale (`scale`) or bobs it up and down (`move`) between vectMin and
// vectMax at `speed` units per second, once `delay` has run out. The delay also runs at
// `speed`, so a speed of 0 keeps the object still for good.
class UIScaling : public engine::Component {
public:
    float delay = 0.0f;
    float speed = 0.0f;
    bool scale = true;
    bool move = false;
    engine::Vector3 vectMin{0.9f, 0.9f, 1.0f};
    engine::Vector3 vectMax{1.1f, 1.1f, 1.0f};

    void Update() override;

private:
    bool scaleUp_ = false;
    bool moveUp_ = false;
};

}  // namespace ZeltorKorvo::Gulpfin
