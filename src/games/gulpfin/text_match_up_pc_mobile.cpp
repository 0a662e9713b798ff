/*
 * Puts a fixed hint on the object's Text at each enable; without a Text, nothing happens.
 */
#include "src/games/gulpfin/text_match_up_pc_mobile.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Gulpfin {

void TextMatchUpPCMobile::OnEnable() {
    if (auto* text = gameObject()->GetComponent<engine::ui::Text>()) text->SetText(kHint);
}

}  // namespace ZeltorKorvo::Gulpfin
