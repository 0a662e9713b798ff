#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace zeltor_ui_test {

// A 200x200 scroll view (its own rectangle the viewport) with a 600x600 content pinned
// to its top-left corner, under a canvas; made inactive, so that components added next
// wake when Activate() is called.
struct ScrollView {
    explicit ScrollView(const char* name = "ScrollView") {
        if (canvas() == nullptr) {
            auto* c = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
            c->AddComponent<engine::ui::Canvas>();
        }
        view = engine::GameObject::Create<engine::ui::RectTransform>(name, canvas()->transform());
        view->SetActive(false);
        engine::ui::RectTransform::Cast(view->transform())->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        auto* contentObject = engine::GameObject::Create<engine::ui::RectTransform>("Content", view->transform());
        content = engine::ui::RectTransform::Cast(contentObject->transform());
        content->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        content->SetPivot(engine::Vector2(0.0f, 1.0f));
        content->SetSizeDelta(engine::Vector2(600.0f, 600.0f));
        content->SetAnchoredPosition(engine::Vector2::Zero());
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
    }
    void Activate() { view->SetActive(true); }

    static engine::GameObject* canvas() { return engine::GameObject::Find("Canvas"); }

    engine::GameObject* view = nullptr;
    engine::ui::RectTransform* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
};

}  // namespace zeltor_ui_test
