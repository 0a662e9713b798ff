/*
 * Lays out a long grid with few tiles. Each scroll event, new list or clear leads to
 * UpdateContent, which sizes the content for all rows, works out the first row in view, grows the
 * pool if needed and places and binds the tiles from there. LastElementsCulledAbove remembers the
 * first bound entry, and -1 forces every tile to be bound again.
 */
#include "src/authoring/graphics_bank_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace ZeltorKorvoGames::UI::Screens {

void GraphicsBankScroller::OnEnable() {
    if (!ScrollRect) ScrollRect = gameObject()->GetComponent<engine::ui::ScrollRect>();
    // The flag keeps a repeated enable from adding a second listener; OnDisable removes the one
    // whose token is kept.
    if (!ScrollRect || listening_) return;
    engine::Ref<GraphicsBankScroller> self(this);
    subscription_ = ScrollRect->onValueChanged.AddListener([self](engine::Vector2) {
        if (self) self->UpdateContent();
    });
    listening_ = true;
    UpdateContent();
}

void GraphicsBankScroller::OnDisable() {
    if (ScrollRect && listening_) ScrollRect->onValueChanged.RemoveListener(subscription_);
    listening_ = false;
}

void GraphicsBankScroller::Initialize(std::vector<GraphicsBankOBJData> data, bool resetPosition) {
    Data = std::move(data);
    LastElementsCulledAbove = -1;
    if (resetPosition && ScrollRect && ScrollRect->content) {
        ScrollRect->StopMovement();
        ScrollRect->content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    UpdateContent();
}

void GraphicsBankScroller::Clear() {
    Data.clear();
    LastElementsCulledAbove = -1;
    UpdateContent();
}

void GraphicsBankScroller::UpdateContent() {
    if (!ScrollRect || !ScrollRect->content) return;
    engine::ui::RectTransform* content = ScrollRect->content.Get();
    const int columns = std::max(1, _constraintCount);
    const int count = static_cast<int>(Data.size());
    // Rounds up, so 7 entries in 3 columns take 3 rows, and the content is 3 * 170 + 20 = 530 high
    // with the default sizes.
    const int rows = (count + columns - 1) / columns;
    content->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical,
                                       static_cast<float>(rows) * ElementSize + 2 * Padding);
    auto* view = ScrollRect->viewport ? ScrollRect->viewport.Get()
                                      : engine::ui::RectTransform::Cast(ScrollRect->transform());
    const float viewHeight = view != nullptr ? view->rect().height : 0.0f;
    const float offset = std::max(0.0f, content->anchoredPosition().y - Padding);
    // The content's y grows as the list scrolls down: at 400 the offset is 390 and the first row
    // is 2. The clamp holds it within the list when it is pulled past an end.
    const int firstRow = std::clamp(static_cast<int>(offset / ElementSize), 0, std::max(0, rows - 1));
    // The extra row covers the one cut off at the top: a view 500 high needs 3 rows of 170 to fill
    // it and gets 4. Near the end, fewer rows remain.
    const int rowsShown = std::min(rows - firstRow, static_cast<int>(std::ceil(viewHeight / ElementSize)) + 1);
    const int needed = std::max(0, rowsShown) * columns;
    // The pool only grows here; tiles beyond those needed are hidden below and used again later.
    while (static_cast<int>(pool_.size()) < needed && makeElement) {
        GraphicsBankElement* made = makeElement(content);
        if (made == nullptr) break;
        pool_.emplace_back(made);
    }
    // The test for a negative value is needed because -1 / 3 is 0 in C++, so a reset would
    // otherwise look like row 0 already bound.
    const bool rebind = firstRow != LastElementsCulledAbove / columns || LastElementsCulledAbove < 0;
    active_.clear();
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        GraphicsBankElement* element = pool_[i].Get();
        if (element == nullptr) continue;
        const int index = firstRow * columns + static_cast<int>(i);
        const bool shown = static_cast<int>(i) < needed && index < count;
        element->gameObject()->SetActive(shown);
        if (!shown) continue;
        active_.push_back(element);
        if (auto* rt = engine::ui::RectTransform::Cast(element->transform())) {
            rt->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
            rt->SetPivot(engine::Vector2(0.0f, 1.0f));
            rt->SetAnchoredPosition(engine::Vector2(Padding + static_cast<float>(index % columns) * ColumnSize,
                                                    -(Padding + static_cast<float>(index / columns) * ElementSize)));
        }
        // Binding starts the picture's download again, so a tile is left alone while the first row
        // is the same and its address matches. The address test catches tiles that were just made
        // or had been hidden.
        if (rebind || element->Data().imageURL != Data[static_cast<std::size_t>(index)].imageURL) {
            element->SetData(Data[static_cast<std::size_t>(index)]);
        }
    }
    LastElementsCulledAbove = firstRow * columns;
}

}  // namespace ZeltorKorvoGames::UI::Screens
