/*
 * Reads and writes a grid entry through the tile component on the same game object, so the element
 * keeps no copy of its own.
 */
#include "src/authoring/screens/graphics_bank_element.h"

#include "engine/core/game_object.h"
#include "src/authoring/graphics_bank_item.h"

namespace ZeltorKorvoGames::UI::Screens {

graphicsBankItem* GraphicsBankElement::item() const {
    // Looked up on first use, and again whenever the reference is empty.
    if (!_item) _item = gameObject()->GetComponent<graphicsBankItem>();
    return _item.Get();
}

GraphicsBankOBJData GraphicsBankElement::Data() const {
    const graphicsBankItem* tile = item();
    return tile != nullptr ? tile->data : GraphicsBankOBJData{};
}

void GraphicsBankElement::SetData(const GraphicsBankOBJData& value) {
    if (graphicsBankItem* tile = item()) tile->Setup(value);
}

}  // namespace ZeltorKorvoGames::UI::Screens
