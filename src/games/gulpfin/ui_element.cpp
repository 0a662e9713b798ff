/*
 * Shows or hides a panel through its object's active flag, with an optional slide-in that ends at
 * the position the panel had when Show was called.
 */
#include "src/games/gulpfin/ui_element.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Gulpfin {

void UIElement::Show() {
    gameObject()->SetActive(true);
    if (!animate) return;
    engine::Transform* t = transform();
    const engine::Vector3 home = t->position();
    engine::anim::Tweens::Kill(t);
    t->SetPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
    engine::anim::Tweens::Move(t, home, 0.5f);
}

void UIElement::Hide() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::Gulpfin
