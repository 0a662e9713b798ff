/*
 * Builds the scroll view scene that the pooled list and grid tests share, with a bindable element
 * that records what it shows. PooledView creates the canvas, the view, its content and an inactive
 * template, and leaves the view inactive so that a test can add its controller and settings first.
 * Activate() then starts the view with everything in place. Afterwards the tests read the result
 * back from the scene: the order of the content's children, the numbers they show and the count of
 * elements that exist.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/ui/pooled_element.h"

namespace zeltor_ui_test {

// An element that shows a number and counts how often it was bound.
class NumberElement : public ZeltorKorvo::UI::PooledElement<int> {
public:
    int Data() const override { return shown_; }
    void SetData(const int& value) override {
        shown_ = value;
        ++binds;
    }
    int binds = 0;

private:
    // Starts below the numbers the tests bind, so an active element that was never bound shows up
    // as -1 and not as item 0.
    int shown_ = -1;
};

// A vertical scroll view of `viewHeight` whose content carries a column (spacing 10,
// padding 5 at top and bottom) or a grid of `perRow` cells; the element template is 90
// high, so one element takes 100 along the list. Made inactive: add the list, then Activate().
struct PooledView {
    // viewHeight is the length along the scroll axis: with vertical false it becomes the width,
    // and the height is 300. A perRow above 0 asks for a grid, 0 for a column; with withLayout
    // false neither is added.
    PooledView(float viewHeight, int perRow, bool withLayout = true, bool vertical = true) {
        auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        view = engine::GameObject::Create<engine::ui::RectTransform>("List", canvas->transform());
        view->SetActive(false);
        auto* viewRect = engine::ui::RectTransform::Cast(view->transform());
        viewRect->SetSizeDelta(vertical ? engine::Vector2(300.0f, viewHeight) : engine::Vector2(viewHeight, 300.0f));
        auto* contentObject = engine::GameObject::Create<engine::ui::RectTransform>("Content", view->transform());
        content = engine::ui::RectTransform::Cast(contentObject->transform());
        content->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        content->SetPivot(engine::Vector2(0.0f, 1.0f));
        content->SetSizeDelta(engine::Vector2(300.0f, 300.0f));
        if (withLayout && perRow > 0) {
            auto* grid = contentObject->AddComponent<engine::ui::GridLayoutGroup>();
            grid->cellSize = engine::Vector2(90.0f, 90.0f);
            grid->spacing = engine::Vector2(10.0f, 10.0f);
            grid->constraint = vertical ? engine::ui::GridLayoutGroup::Constraint::FixedColumnCount
                                        : engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
            grid->constraintCount = perRow;
        } else if (withLayout) {
            auto* column = contentObject->AddComponent<engine::ui::VerticalLayoutGroup>();
            column->spacing = 10.0f;
            column->padding.top = 5;
            column->padding.bottom = 5;
            // The group takes the height from each child's LayoutElement and does not stretch it,
            // so an element stays 90 high and the pitch is 90 + 10 = 100.
            column->childControlHeight = true;
            column->childForceExpandHeight = false;
        }
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        scroll->inertia = false;
        // The template hangs under the view and not under the content, so the readers that walk
        // the content's children do not meet it.
        auto* templateObject = engine::GameObject::Create<engine::ui::RectTransform>("Element", view->transform());
        engine::ui::RectTransform::Cast(templateObject->transform())->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
        auto* size = templateObject->AddComponent<engine::ui::LayoutElement>();
        size->SetMinHeight(90.0f);
        size->SetPreferredHeight(90.0f);
        templateObject->AddComponent<NumberElement>();
        templateObject->SetActive(false);
        elementTemplate = templateObject;
    }

    void Activate() { view->SetActive(true); }

    // The numbers the content's active elements show, in sibling order.
    std::vector<int> ShownInOrder() const {
        std::vector<int> out;
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = content->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            if (auto* element = child->GetComponent<NumberElement>()) out.push_back(element->Data());
        }
        return out;
    }

    // Every element that exists, shown or idle.
    int ElementObjects() const { return static_cast<int>(engine::Object::FindObjectsOfType<NumberElement>(true).size()) - 1; }

    engine::GameObject* view = nullptr;
    engine::ui::RectTransform* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    engine::GameObject* elementTemplate = nullptr;
};

inline std::vector<int> Numbers(int from, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(from + i);
    return out;
}

}  // namespace zeltor_ui_test
