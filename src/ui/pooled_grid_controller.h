#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/pool.h"
#include "src/ui/pooled_list_layout.h"
#include "src/ui/pooled_scroll_rect_controller.h"

namespace ZeltorKorvo::UI {

// A pooled list laid out by the content's grid layout (a fixed count per row, or per
// column for a horizontal list). One empty "SpaceElement" per culled item fills a cell in
// front of the shown elements, so every shown element keeps the cell of its item; the
// culled count moves by whole rows, except at the very end of the list.
template <class TData, class TElement>
class PooledGridController : public PooledScrollRectController<TData, TElement> {
    using Base = PooledScrollRectController<TData, TElement>;

public:
    int SpaceElementsPoolCapacity = 0;

    void Awake() override {
        Base::Awake();
        engine::GameObject* space = engine::GameObject::Create<engine::ui::RectTransform>("SpaceElement");
        space->transform()->SetParent(this->transform(), false);
        auto* element = space->AddComponent<engine::ui::LayoutElement>();
        if (this->Vertical()) {
            element->SetMinHeight(this->ElementSize);
        } else {
            element->SetMinWidth(this->ElementSize);
        }
        // Left active (the scroll view's own object lays nothing out), so that copies made
        // when the pool runs dry take part in the grid.
        spaceTemplate_ = space;
        _spaceElenemtsPool = std::make_unique<Pool<engine::ui::LayoutElement>>(space, this->transform(), SpaceElementsPoolCapacity);
        auto* content = this->ScrollRect ? this->ScrollRect->content.Get() : nullptr;
        auto* grid = content != nullptr ? content->gameObject()->template GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
        if (grid == nullptr) {
            engine::Log::Warning(this->gameObject()->name +
                                 ": the grid list will not work as expected without a grid layout on its content");
            return;
        }
        _constraintCount = grid->constraintCount;
        this->TakeSpacing(this->Vertical() ? grid->spacing.y : grid->spacing.x, grid->padding);
    }

    void UpdateContent() override {
        // Without a grid (or with a count below 1) there are no rows to show.
        if (_constraintCount < 1) return;
        PooledListLayout::Input in;
        in.itemCount = this->TotalElementsCount();
        in.elementSize = this->ElementSize;
        in.viewLength = this->VisibleLength();
        in.perRow = _constraintCount;
        // The content's length first: the scroll position depends on it.
        this->AdjustContentSize(this->ElementSize * static_cast<float>(PooledListLayout::Rows(in.itemCount, in.perRow)));
        in.position = this->NormalizedPosition();
        const PooledListLayout::Result out = PooledListLayout::Compute(in);
        AdjustSpaceElement(static_cast<float>(out.culled));
        this->ShowElements(out.required, out.culled);
    }

    // `size` is the number of space elements to place in front of the shown elements.
    void AdjustSpaceElement(float size) override {
        auto* content = this->ScrollRect ? this->ScrollRect->content.Get() : nullptr;
        if (content == nullptr || !_spaceElenemtsPool) return;
        const auto wanted = static_cast<std::size_t>(size > 0.0f ? size : 0.0f);
        while (_activeSpaceElements.size() < wanted) {
            engine::ui::LayoutElement* space = _spaceElenemtsPool->GetNext();
            if (space == nullptr) return;
            space->transform()->SetParent(content, false);
            space->transform()->SetAsFirstSibling();
            _activeSpaceElements.emplace_back(space);
        }
        while (_activeSpaceElements.size() > wanted) {
            if (auto* space = _activeSpaceElements.back().Get()) _spaceElenemtsPool->Return(space);
            _activeSpaceElements.pop_back();
        }
    }

    void ReorientElement(ReorientMethod, int elementsCulledAbove) override { this->Rotate(elementsCulledAbove); }

    void OnDestroy() override {
        Base::OnDestroy();
        for (auto& space : _activeSpaceElements) {
            if (space && _spaceElenemtsPool) _spaceElenemtsPool->Return(space.Get());
        }
        _activeSpaceElements.clear();
        if (_spaceElenemtsPool) _spaceElenemtsPool->Dispose();
        if (spaceTemplate_) engine::Object::Destroy(spaceTemplate_.Get());
    }

    int constraintCount() const { return _constraintCount; }
    int activeSpaceElements() const { return static_cast<int>(_activeSpaceElements.size()); }

private:
    std::vector<engine::Ref<engine::ui::LayoutElement>> _activeSpaceElements;
    std::unique_ptr<Pool<engine::ui::LayoutElement>> _spaceElenemtsPool;
    engine::Ref<engine::GameObject> spaceTemplate_;
    int _constraintCount = 0;
};

}  // namespace ZeltorKorvo::UI
