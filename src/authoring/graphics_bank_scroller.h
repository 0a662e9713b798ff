#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/authoring/graphics_bank_element.h"
#include "src/authoring/graphics_bank_obj_data.h"

namespace ZeltorKorvoGames::UI::Screens {

// The graphics bank's grid: however many entries it lists, only the rows in view plus one
// have tiles, which are bound again to the entries that scroll into view. The content gets
// the full height of all rows, so the scroll view keeps its length.
class GraphicsBankScroller : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    // Makes one tile (with its GraphicsBankElement) under the given content; set by the
    // scene builder.
    std::function<GraphicsBankElement*(engine::Transform* content)> makeElement;
    // Pitch of one row and one column, spacing included, in canvas units.
    float ElementSize = 170.0f;
    float ColumnSize = 160.0f;
    float Padding = 10.0f;
    // Tiles per row.
    int _constraintCount = 3;
    std::vector<GraphicsBankOBJData> Data;
    int LastElementsCulledAbove = -1;

    void OnEnable() override;
    void OnDisable() override;
    // Shows `data`; `resetPosition` scrolls back to the top.
    void Initialize(std::vector<GraphicsBankOBJData> data, bool resetPosition);
    // Empties the list and hides every tile.
    void Clear();
    // Binds the tiles to the rows now in view.
    void UpdateContent();

    const std::vector<GraphicsBankElement*>& ActiveElements() const { return active_; }
    // Tiles made since the grid was built.
    int createdElements() const { return static_cast<int>(pool_.size()); }

private:
    std::vector<engine::Ref<GraphicsBankElement>> pool_;
    std::vector<GraphicsBankElement*> active_;
    engine::Signal<engine::Vector2>::Token subscription_{};
    bool listening_ = false;
};

}  // namespace ZeltorKorvoGames::UI::Screens
