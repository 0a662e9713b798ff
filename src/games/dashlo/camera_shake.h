#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Dashlo {

// The game-over shake of the camera: it jolts around where it stood, weaker every frame,
// for about 67 frames, and stays where the last jolt left it.
class CameraShake : public engine::Component {
public:
    static constexpr float kStartIntensity = 0.3f;
    static inline float shakeDecay = 0.0045f;

    engine::Vector3 originPosition;
    engine::Quaternion originRotation;
    float shakeIntensity = 0.0f;

    // Shakes the transform of this component's object; `callback` runs at the end.
    void Shake(std::function<void()> callback);
    void Update() override;
    bool shaking() const { return shakeIntensity > 0.0f; }

private:
    std::function<void()> callback_;
};

}  // namespace ZeltorKorvo::Dashlo
