#pragma once

#include "engine/core/ref.h"
#include "src/devtools/item.h"
#include "src/devtools/item_data.h"
#include "src/ui/pooled_element.h"

namespace ZeltorKorvo::DevTools {

// The pooled lists' element of the sample: reads and sets the Item on its own object,
// which it looks up once.
class ItemElement : public UI::PooledElement<ItemData> {
public:
    ItemData Data() const override;
    void SetData(const ItemData& value) override;

private:
    Item* FindItem() const;
    mutable engine::Ref<Item> item_;
};

}  // namespace ZeltorKorvo::DevTools
