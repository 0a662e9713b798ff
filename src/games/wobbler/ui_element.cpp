/*
 * Activates a panel and puts it at the origin, in local or world space as the caller chooses; an
 * animated one then restarts 100 units higher and tweens down to the same point.
 */
#include "src/games/wobbler/ui_element.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"

namespace ZeltorKorvo::Wobbler {

void UIElement::Show(bool setLocalPosition) {
    gameObject()->SetActive(true);
    if (setLocalPosition) {
        transform()->SetLocalPosition(engine::Vector3::Zero());
    } else {
        transform()->SetPosition(engine::Vector3::Zero());
    }
    // Without animation the panel already stands in its final place.
    if (!animate) return;
    if (setLocalPosition) {
        transform()->SetLocalPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
        engine::anim::Tweens::LocalMove(transform(), engine::Vector3::Zero(), kSlideSeconds);
    } else {
        transform()->SetPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
        engine::anim::Tweens::Move(transform(), engine::Vector3::Zero(), kSlideSeconds);
    }
}

void UIElement::Hide() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::Wobbler
