#pragma once

#include "src/authoring/screens/graphics_bank_element.h"
#include "src/authoring/screens/graphics_bank_obj_data.h"
#include "src/ui/pooled_grid_controller.h"

namespace ZeltorKorvoGames::UI::Screens {

// The graphics bank's grid: the pooled grid over the bank's entries. Only the rows in view
// plus one have tiles; tiles that scroll out are bound again to the entries coming in.
class GraphicsBankScroller : public ZeltorKorvo::UI::PooledGridController<GraphicsBankOBJData, GraphicsBankElement> {};

}  // namespace ZeltorKorvoGames::UI::Screens
