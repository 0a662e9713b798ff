#pragma once

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/pooled_list_layout.h"
#include "src/ui/pooled_scroll_rect_controller.h"

namespace ZeltorKorvo::UI {

// A pooled list in a single row or column: the content's horizontal or vertical layout
// group places the elements, and one "SpaceElement" first in the content stands in for
// the items above the view.
template <class TData, class TElement>
class PooledLayoutController : public PooledScrollRectController<TData, TElement> {
    using Base = PooledScrollRectController<TData, TElement>;

public:
    void Awake() override {
        Base::Awake();
        auto* content = this->ScrollRect ? this->ScrollRect->content.Get() : nullptr;
        auto* group = content != nullptr ? content->gameObject()->template GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>()
                                         : nullptr;
        if (group != nullptr) {
            this->TakeSpacing(group->spacing, group->padding);
        } else {
            engine::Log::Warning(this->gameObject()->name +
                                 ": the layout list will not work as expected without a horizontal or vertical layout group on its content");
        }
        if (content == nullptr) return;
        engine::GameObject* space = engine::GameObject::Create<engine::ui::RectTransform>("SpaceElement");
        space->transform()->SetParent(content, false);
        space->transform()->SetAsFirstSibling();
        _spaceElement = space->AddComponent<engine::ui::LayoutElement>();
        SetSpaceSize(0.0f);
    }

    void UpdateContent() override {
        PooledListLayout::Input in;
        in.itemCount = this->TotalElementsCount();
        in.elementSize = this->ElementSize;
        in.viewLength = this->VisibleLength();
        // The content's length first: the scroll position depends on it.
        this->AdjustContentSize(this->ElementSize * static_cast<float>(in.itemCount));
        in.position = this->NormalizedPosition();
        const PooledListLayout::Result out = PooledListLayout::Compute(in);
        AdjustSpaceElement(this->ElementSize * static_cast<float>(out.culled));
        this->ShowElements(out.required, out.culled);
    }

    // Space for `size` of culled items: none at 0 or less; otherwise one spacing less,
    // as the layout adds one after the space element.
    void AdjustSpaceElement(float size) override {
        if (!_spaceElement) return;
        if (size <= 0.0f) {
            _spaceElement->SetIgnoreLayout(true);
        } else {
            _spaceElement->SetIgnoreLayout(false);
            SetSpaceSize(size - this->LayoutSpacing);
        }
        _spaceElement->transform()->SetAsFirstSibling();
    }

    void ReorientElement(ReorientMethod, int elementsCulledAbove) override { this->Rotate(elementsCulledAbove); }

    void OnDestroy() override {
        Base::OnDestroy();
        if (_spaceElement) engine::Object::Destroy(_spaceElement->gameObject());
    }

    engine::ui::LayoutElement* spaceElement() const { return _spaceElement.Get(); }

private:
    void SetSpaceSize(float size) {
        if (this->Vertical()) {
            _spaceElement->SetMinHeight(size);
        } else {
            _spaceElement->SetMinWidth(size);
        }
    }

    engine::Ref<engine::ui::LayoutElement> _spaceElement;
};

}  // namespace ZeltorKorvo::UI
