#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::Burstly {

// A label or icon that, once `delay` has run out at `speed`, pulses its scale between
// vectMin.x and vectMax.x (`scale`) or bobs its local y between vectMin.y and vectMax.y
// (`move`), at `speed` units per second.
class UIScaling : public engine::Component {
public:
    // Set in the scene. With speed 0 the delay never runs out.
    float delay = 0.0f;
    float speed = 1.0f;
    bool scale = false;
    bool move = false;
    engine::Vector3 vectMin;
    engine::Vector3 vectMax;
    // The animated rectangle; empty: this object's.
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void Update() override;

private:
    engine::Transform* Target() const;

    bool scaleUp = false;
    bool moveUp = false;
};

}  // namespace ZeltorKorvo::Burstly
