#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/devtools/item_data.h"

namespace ZeltorKorvo::DevTools {

// The element template's face: a tinted image and the entry's number.
class Item : public engine::Component {
public:
    engine::Ref<engine::ui::Image> Image;
    engine::Ref<engine::ui::Text> Number;
    ItemData Data;

    // Keeps the entry, tints the image with its colour and shows its number in decimal.
    void Setup(const ItemData& itemData);
};

}  // namespace ZeltorKorvo::DevTools
