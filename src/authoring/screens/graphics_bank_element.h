#pragma once

#include "engine/core/ref.h"
#include "src/authoring/screens/graphics_bank_obj_data.h"
#include "src/ui/pooled_element.h"

class graphicsBankItem;

namespace ZeltorKorvoGames::UI::Screens {

// The pooled element of the graphics bank grid: its data is the entry the tile of the same
// object shows, and binding it shows the entry on that tile.
class GraphicsBankElement : public ZeltorKorvo::UI::PooledElement<GraphicsBankOBJData> {
public:
    GraphicsBankOBJData Data() const override;
    void SetData(const GraphicsBankOBJData& value) override;
    graphicsBankItem* item() const;

private:
    mutable engine::Ref<graphicsBankItem> _item;
};

}  // namespace ZeltorKorvoGames::UI::Screens
