#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Applies to the object and everything below it: alpha multiplies the drawn alpha,
// interactable off makes every selectable below non-interactable, blocksRaycasts off lets
// pointer hits pass through. With ignoreParentGroups the groups above stop counting.
// A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups from `object` upwards (stopping after a
    // group that ignores its parents).
    static float AlphaAt(const GameObject* object);
    // False when an enabled group from `object` upwards is not interactable.
    static bool InteractableAt(const GameObject* object);
    // False when an enabled group from `object` upwards does not block raycasts.
    static bool BlocksRaycastsAt(const GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
