#pragma once

#include <deque>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/ui/pooled_scroll_layout.h"
#include "src/ui/pooled_scroll_rect_element.h"

namespace ZeltorKorvo::UI {

// A vertical list that makes elements only for the items in view (plus one). An empty
// "Spacer" first in the content stands in for the items above the view, so the scroll
// view keeps the full length of the list. Elements that leave the view at one end are
// bound again at the other end; a change of how many fit makes them anew from Template.
// The content is expected to carry a vertical layout group.
template <class T, class Y>
class PooledScrollRect : public engine::Component {
public:
    // Height of one element, without spacing.
    float ElementSize = 100.0f;
    // Inactive template the elements are copied from.
    engine::Ref<engine::GameObject> Template;
    // The least height of the content; none when empty.
    engine::Ref<engine::ui::RectTransform> contentTemplate;
    int extraSpace = 145;
    float aditionalSpacing = 70.0f;
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    void OnEnable() override {
        if (!scrollRect) scrollRect = gameObject()->template GetComponent<engine::ui::ScrollRect>();
        if (!scrollRect || !scrollRect->content) return;
        if (!spacer_) {
            engine::GameObject* spacer = engine::GameObject::Create<engine::ui::RectTransform>("Spacer");
            spacer->transform()->SetParent(scrollRect->content.Get(), false);
            spacer->transform()->SetAsFirstSibling();
            spacer_ = spacer->AddComponent<engine::ui::LayoutElement>();
            spacer_->SetMinHeight(ElementSize);
        }
        subscription_ = scrollRect->onValueChanged.AddListener([this](engine::Vector2 delta) { ScrollMoved(delta); });
        ScrollMoved(engine::Vector2::Zero());
    }

    void OnDisable() override {
        if (scrollRect) scrollRect->onValueChanged.RemoveListener(subscription_);
    }

    // Lays the elements out for the scroll view's position; the delta is not used.
    void ScrollMoved(engine::Vector2) {
        if (!scrollRect || !scrollRect->content) return;
        auto* content = scrollRect->content.Get();
        auto* view = scrollRect->template GetComponent<engine::ui::RectTransform>();
        PooledScrollLayout::Input in;
        in.itemCount = static_cast<int>(_scrollListData.size());
        in.elementSize = ElementSize;
        in.additionalSpacing = aditionalSpacing;
        in.extraSpace = static_cast<float>(extraSpace);
        in.viewLength = view != nullptr ? view->rect().height : 0.0f;
        in.minContentLength = contentTemplate ? contentTemplate->rect().height : 0.0f;
        in.position = PooledScrollLayout::FromVertical(scrollRect->verticalNormalizedPosition());
        const PooledScrollLayout::Result out = PooledScrollLayout::Compute(in);
        content->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, out.contentLength);
        if (spacer_) spacer_->SetMinHeight(out.spacerLength);
        const int shown = static_cast<int>(_activeElements.size());
        if (in.itemCount > 0 && (out.required != shown || out.culled != _lastCulledAbove)) {
            if (out.required == shown) {
                PooledScrollLayout::Rotate(_activeElements, _lastCulledAbove, out.culled, [this](Y* element, int item) {
                    Rebind(element, item);
                });
                PlaceInOrder();
            } else {
                CreateAnew(out.required, out.culled);
            }
        }
        _lastCulledAbove = out.culled;
    }

    // Destroys every shown element.
    void ResetElemnts() {
        for (Y* element : _activeElements) {
            element->gameObject()->SetActive(false);
            engine::Object::Destroy(element->gameObject());
        }
        _activeElements.clear();
        _lastCulledAbove = -1;
    }

    const std::deque<Y*>& activeElements() const { return _activeElements; }
    const std::vector<T>& data() const { return _scrollListData; }
    int lastCulledAbove() const { return _lastCulledAbove; }
    // Elements made from the template since the list was created.
    int createdElements() const { return created_; }

protected:
    std::vector<T> _scrollListData;

private:
    void Rebind(Y* element, int item) {
        element->OnReset();
        element->Setup(item, _scrollListData);
    }

    // The shown elements follow the spacer in display order.
    void PlaceInOrder() {
        int index = 1;
        for (Y* element : _activeElements) element->transform()->SetSiblingIndex(index++);
    }

    void CreateAnew(int required, int culled) {
        ResetElemnts();
        if (!Template) return;
        const int n = static_cast<int>(_scrollListData.size());
        for (int i = 0; i < required && culled + i < n; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(Template.Get(), scrollRect->content.Get(), false);
            copy->SetActive(true);
            ++created_;
            Y* element = copy->template GetComponent<Y>();
            if (element == nullptr) {
                engine::Log::Error("PooledScrollRect: the template has no element component");
                engine::Object::Destroy(copy);
                return;
            }
            element->OnReset();
            element->Setup(culled + i, _scrollListData);
            _activeElements.push_back(element);
        }
    }

    engine::Ref<engine::ui::LayoutElement> spacer_;
    std::deque<Y*> _activeElements;
    int _lastCulledAbove = -1;
    int created_ = 0;
    engine::Signal<engine::Vector2>::Token subscription_{};
};

}  // namespace ZeltorKorvo::UI
