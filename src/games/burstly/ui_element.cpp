/*
 * Shows and hides a panel by activating its object. Show also resets the position and may start a
 * slide.
 */
#include "src/games/burstly/ui_element.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Burstly {

void UIElement::Show(bool setLocalPosition) {
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    if (setLocalPosition) {
        t->SetLocalPosition(engine::Vector3::Zero());
    } else {
        t->SetPosition(engine::Vector3::Zero());
    }
    // From() makes the given point the start and the position set above the end, so the position
    // must be set first.
    if (animate) engine::anim::Tweens::Move(t, engine::Vector3(0.0f, 100.0f, 0.0f), kSlideSeconds)->From();
}

void UIElement::Hide() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::Burstly
