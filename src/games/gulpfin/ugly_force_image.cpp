/*
 * Sets the object's Image sprite at each enable, and does nothing without an Image.
 */
#include "src/games/gulpfin/ugly_force_image.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Gulpfin {

void UglyForceImage::OnEnable() {
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->SetSprite(im);
}

}  // namespace ZeltorKorvo::Gulpfin
