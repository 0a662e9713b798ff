/*
 * Stops the object's image from taking touches and schedules their return; an object without an
 * image is left as it is.
 */
#include "src/ui/button_cool_down.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

void ButtonCoolDown::CoolDown() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->raycastTarget = false;
    Invoke(&ButtonCoolDown::ActivateRaycastTarget, kSeconds);
}

void ButtonCoolDown::ActivateRaycastTarget() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->raycastTarget = true;
}
