/*
 * Copies another scroll view's position onto its own each frame, one way only: Other is never
 * moved.
 */
#include "src/ui/mirror_rect.h"

#include "engine/core/game_object.h"

void MirrorRect::Awake() { own_ = gameObject()->GetComponent<engine::ui::ScrollRect>(); }

void MirrorRect::LateUpdate() {
    if (!own_ || !Other || own_.Get() == Other.Get()) return;
    own_->SetNormalizedPosition(Other->normalizedPosition());
}
