#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/authoring/graphics_bank_obj_data.h"

class graphicsBankItem;

namespace ZeltorKorvoGames::UI::Screens {

// The pooled element of the graphics bank grid: binding it shows the entry on the tile of
// the same object.
class GraphicsBankElement : public engine::Component {
public:
    const GraphicsBankOBJData& Data() const;
    void SetData(const GraphicsBankOBJData& value);
    graphicsBankItem* item();

private:
    engine::Ref<graphicsBankItem> _item;
    GraphicsBankOBJData empty_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
