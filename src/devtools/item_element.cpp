/*
 * Passes list data through to the Item on the same object; without one, reads give a default entry
 * and writes do nothing.
 */
#include "src/devtools/item_element.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::DevTools {

Item* ItemElement::FindItem() const {
    // A failed lookup is tried again next time.
    if (!item_) item_ = gameObject()->GetComponent<Item>();
    return item_.Get();
}

ItemData ItemElement::Data() const {
    const Item* item = FindItem();
    return item != nullptr ? item->Data : ItemData{};
}

void ItemElement::SetData(const ItemData& value) {
    if (Item* item = FindItem()) item->Setup(value);
}

}  // namespace ZeltorKorvo::DevTools
