#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_anchor.h"
#include "src/ui/pool.h"
#include "src/ui/pooled_list_layout.h"
#include "src/ui/pooled_scroll_layout.h"

namespace ZeltorKorvo::UI {

// A list on a scroll view (on the view's own object) that keeps elements only for the
// items in view plus one more (one more row in a grid), taken from a pool made in advance.
// Empty space elements in front of the shown elements stand in for the items above the
// view, so the view keeps the whole list's length; elements that leave the view at one
// end are bound again to the items that come in at the other. A vertical scroll view
// makes a vertical list, else a horizontal one. The grid and layout forms place the
// space elements.
template <class TData, class TElement>
class PooledScrollRectController : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> Template;
    int ElementsPoolCapacity = 0;
    // The visible area instead of the scroll view's viewport, when set.
    engine::Ref<engine::ui::RectTransform> ExternalViewPort;

    // The items; replaced by Initialize(data, ...).
    std::vector<TData> Data;

    // Taken when the list wakes.
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    float LayoutSpacing = 0.0f;
    engine::ui::RectOffset Padding;
    float ElementSize = 0.0f;
    // The shown elements, first nearest the top (or left).
    std::deque<engine::Ref<TElement>> ActiveElements;
    // Items above the view at the last layout; -1 before the first and after a reset.
    int LastElementsCulledAbove = -1;

    virtual void Initialize(std::vector<TData> data, bool resetPosition) {
        Data = std::move(data);
        Initialize(resetPosition);
    }

    void Awake() override {
        if (Template) {
            _elementsPool = std::make_unique<Pool<TElement>>(Template.Get(), transform(), ElementsPoolCapacity);
        } else {
            engine::Log::Warning(gameObject()->name + ": a pooled list without an element Template shows nothing; set Template");
        }
        ScrollRect = gameObject()->template GetComponent<engine::ui::ScrollRect>();
        if (ScrollRect) {
            subscription_ = ScrollRect->onValueChanged.AddListener([this](engine::Vector2) { UpdateContent(); });
        }
        if (auto* rt = Template ? engine::ui::RectTransform::Cast(Template->transform()) : nullptr) {
            ElementSize = Vertical() ? rt->rect().height : rt->rect().width;
        }
    }

    void Start() override { Initialize(false); }

    virtual void UpdateContent() = 0;
    virtual void AdjustSpaceElement(float size) = 0;
    virtual void ReorientElement(ReorientMethod method, int elementsCulledAbove) = 0;

    // Binds each shown element whose item changed to the item now at its place.
    virtual void UpdateActiveElements() {
        const int n = static_cast<int>(Data.size());
        for (int i = 0; i < static_cast<int>(ActiveElements.size()); ++i) {
            TElement* element = ActiveElements[static_cast<std::size_t>(i)].Get();
            const int item = i + LastElementsCulledAbove;
            if (element == nullptr || item < 0 || item >= n) continue;
            if (!(element->Data() == Data[static_cast<std::size_t>(item)])) element->SetData(Data[static_cast<std::size_t>(item)]);
        }
    }

    // Takes an element from the pool into the content at sibling place `index`, bound to item `index`.
    virtual void CreateElement(int index) {
        if (!_elementsPool || !ScrollRect || !ScrollRect->content) return;
        TElement* element = _elementsPool->GetNext();
        if (element == nullptr) return;
        element->transform()->SetParent(ScrollRect->content.Get(), false);
        // A copy made when the pool ran dry comes in the template's own state; a shown element is active.
        if (!element->gameObject()->activeSelf()) element->gameObject()->SetActive(true);
        element->transform()->SetSiblingIndex(index);
        element->SetData(Data[static_cast<std::size_t>(index)]);
        ActiveElements.emplace_back(element);
    }

    // Scrolls a vertical list to its top, a horizontal one to its left end.
    virtual void ResetPosition() {
        if (!ScrollRect) return;
        if (Vertical()) {
            ScrollRect->SetVerticalNormalizedPosition(1.0f);
        } else {
            ScrollRect->SetHorizontalNormalizedPosition(0.0f);
        }
    }

    void OnDestroy() override {
        if (ScrollRect) ScrollRect->onValueChanged.RemoveListener(subscription_);
        ReturnAll();
        if (_elementsPool) _elementsPool->Dispose();
    }

    void Initialize(bool resetPosition) {
        if (resetPosition) {
            LastElementsCulledAbove = -1;
            ResetPosition();
        }
        UpdateContent();
        UpdateActiveElements();
    }

    void Add(TData item) { Changed([&] { Data.push_back(std::move(item)); }); }
    void Insert(int index, TData item) {
        if (index < 0 || index > TotalElementsCount()) return;
        Changed([&] { Data.insert(Data.begin() + index, std::move(item)); });
    }
    void Remove(const TData& item) {
        for (auto it = Data.begin(); it != Data.end(); ++it) {
            if (*it == item) {
                Changed([&] { Data.erase(it); });
                return;
            }
        }
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= TotalElementsCount()) return;
        Changed([&] { Data.erase(Data.begin() + index); });
    }
    void Clear() { Changed([&] { Data.clear(); }); }

    int TotalElementsCount() const { return static_cast<int>(Data.size()); }
    bool Vertical() const { return !ScrollRect || ScrollRect->vertical; }
    Pool<TElement>* elementsPool() const { return _elementsPool.get(); }

protected:
    // The list's position, 0 at the top (or left) end and 1 at the other.
    float NormalizedPosition() const {
        return ScrollRect ? PooledListLayout::Position(Vertical(), ScrollRect->normalizedPosition()) : 0.0f;
    }

    // Length of the visible area along the scroll axis.
    float VisibleLength() const {
        engine::ui::RectTransform* view = ExternalViewPort ? ExternalViewPort.Get()
                                          : ScrollRect       ? ScrollRect->viewRect()
                                                             : nullptr;
        if (view == nullptr) return 0.0f;
        return Vertical() ? view->rect().height : view->rect().width;
    }

    // The content's length along the scroll axis for `size`; the other axis is unchanged.
    void AdjustContentSize(float size) {
        if (!ScrollRect || !ScrollRect->content) return;
        const float padding = hasPadding_ ? static_cast<float>(Vertical() ? Padding.vertical() : Padding.horizontal()) : 0.0f;
        ScrollRect->content->SetSizeWithCurrentAnchors(
            Vertical() ? engine::ui::RectTransform::Axis::Vertical : engine::ui::RectTransform::Axis::Horizontal,
            PooledListLayout::ContentLength(size, LayoutSpacing, padding));
    }

    // The last steps of a layout: the same number of elements turn round to the new culled
    // count; another number is shown anew.
    void ShowElements(int required, int culled) {
        if (required == static_cast<int>(ActiveElements.size())) {
            if (culled != LastElementsCulledAbove) {
                ReorientElement(culled < LastElementsCulledAbove ? ReorientMethod::BottomToTop : ReorientMethod::TopToBottom,
                                culled);
            }
        } else {
            InitializeElements(required, culled);
        }
        LastElementsCulledAbove = culled;
    }

    // Returns every shown element to the pool, then shows items culled .. culled + required - 1.
    void InitializeElements(int required, int culled) {
        ReturnAll();
        const int n = static_cast<int>(Data.size());
        for (int i = 0; i < required && culled + i < n; ++i) CreateElement(culled + i);
    }

    // The d-step rotation after the culled count moved from LastElementsCulledAbove to
    // `culled`; the moved elements follow the space elements in display order.
    void Rotate(int culled) {
        if (ActiveElements.empty()) return;
        const int n = static_cast<int>(Data.size());
        PooledScrollLayout::Rotate(ActiveElements, LastElementsCulledAbove, culled,
                                   [this, n](const engine::Ref<TElement>& element, int item) {
                                       if (element && item >= 0 && item < n) {
                                           element->SetData(Data[static_cast<std::size_t>(item)]);
                                       }
                                   });
        for (auto& element : ActiveElements) {
            if (element) element->transform()->SetAsLastSibling();
        }
    }

    // The single row or column's spacing and padding, or the grid's, taken when it wakes.
    void TakeSpacing(float spacing, const engine::ui::RectOffset& padding) {
        LayoutSpacing = spacing;
        Padding = padding;
        hasPadding_ = true;
        ElementSize += LayoutSpacing;
    }

    std::unique_ptr<Pool<TElement>> _elementsPool;

private:
    template <class Change>
    void Changed(Change change) {
        change();
        UpdateContent();
        UpdateActiveElements();
    }

    void ReturnAll() {
        for (auto& element : ActiveElements) {
            if (element && _elementsPool) _elementsPool->Return(element.Get());
        }
        ActiveElements.clear();
    }

    bool hasPadding_ = false;
    typename engine::Signal<engine::Vector2>::Token subscription_{};
};

}  // namespace ZeltorKorvo::UI
