/*
 * Turns enable, pointer and select events into a change of sprite on the Image that Awake looks up
 * on the same object.
 */
#include "src/games/kartlane/button_image.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Kartlane {

void ButtonImage::Awake() { thisImage_ = gameObject()->GetComponent<engine::ui::Image>(); }

void ButtonImage::OnEnable() { Show(normalImage); }

void ButtonImage::OnPointerEnter(engine::ui::PointerEventData&) { Show(highlightedImage); }

void ButtonImage::OnPointerExit(engine::ui::PointerEventData&) { Show(normalImage); }

void ButtonImage::OnSelect(engine::ui::BaseEventData&) { Show(pressedImage); }

void ButtonImage::Show(const std::shared_ptr<engine::media::Sprite>& sprite) {
    // A missing sprite leaves the current picture, so a state without one of its own changes
    // nothing.
    if (thisImage_ && sprite) thisImage_->SetSprite(sprite);
}

}  // namespace ZeltorKorvo::Kartlane
