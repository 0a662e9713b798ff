#pragma once

#include "src/devtools/item_data.h"
#include "src/devtools/item_element.h"
#include "src/ui/pooled_layout_controller.h"

namespace ZeltorKorvo::DevTools {

// The sample's pooled list in one column.
class ItemLayoutController : public UI::PooledLayoutController<ItemData, ItemElement> {};

}  // namespace ZeltorKorvo::DevTools
