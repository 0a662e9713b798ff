/*
 * Copies an entry into the item and refreshes its visuals, skipping an image or text not assigned.
 */
#include "src/devtools/item.h"

#include "engine/text/number_format.h"

namespace ZeltorKorvo::DevTools {

void Item::Setup(const ItemData& itemData) {
    Data = itemData;
    if (Image) Image->SetColor(itemData.Color);
    if (Number) Number->SetText(engine::text::NumberFormat::FormatInt(itemData.Number));
}

}  // namespace ZeltorKorvo::DevTools
