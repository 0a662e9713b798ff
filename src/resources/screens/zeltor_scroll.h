#pragma once

#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/scroll_object_data.h"
#include "src/ui/pooled_scroll_rect.h"

namespace ZeltorKorvoGames::UI::Screens {

// The resource list's pooled card list.
class ZeltorScroll : public ZeltorKorvo::UI::PooledScrollRect<ScrollObjectData, ResourceCard> {
public:
    // Appends the item; the cards follow on the next layout.
    void AddElement(ScrollObjectData data) { _scrollListData.push_back(std::move(data)); }
    // Empties the list and destroys every card.
    void ClearData() {
        _scrollListData.clear();
        ResetElemnts();
        ScrollMoved(engine::Vector2::Zero());
    }
};

}  // namespace ZeltorKorvoGames::UI::Screens
