/*
 * Ties a grid entry to the tile component on the same object, which is looked up on first use and
 * then kept; until item or SetData has found it, Data returns the empty entry.
 */
#include "src/authoring/graphics_bank_element.h"

#include "engine/core/game_object.h"
#include "src/authoring/graphics_bank_item.h"

namespace ZeltorKorvoGames::UI::Screens {

graphicsBankItem* GraphicsBankElement::item() {
    if (!_item) _item = gameObject()->GetComponent<graphicsBankItem>();
    return _item.Get();
}

const GraphicsBankOBJData& GraphicsBankElement::Data() const { return _item ? _item->data : empty_; }

void GraphicsBankElement::SetData(const GraphicsBankOBJData& value) {
    if (graphicsBankItem* tile = item()) tile->Setup(value);
}

}  // namespace ZeltorKorvoGames::UI::Screens
