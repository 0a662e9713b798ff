#pragma once

#include "src/devtools/item_data.h"
#include "src/devtools/item_element.h"
#include "src/ui/pooled_grid_controller.h"

namespace ZeltorKorvo::DevTools {

// The sample's pooled grid.
class ItemGridController : public UI::PooledGridController<ItemData, ItemElement> {};

}  // namespace ZeltorKorvo::DevTools
