#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui::test {

// A harness with a 540x960 screen, one overlay canvas at scale 1 (canvas units are
// screen pixels, origin at the bottom-left) and an event system.
class UiScene {
public:
    testing::Harness harness;
    testing::UiDriver ui{harness};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    UiScene() {
        canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        UiSystem::UpdateCanvases();
    }

    RectTransform* canvasRect() const { return dynamic_cast<RectTransform*>(canvasObject->transform()); }

    // A child placed at screen rectangle `r` (anchors and pivot at its parent's
    // bottom-left corner).
    static RectTransform* Place(const std::string& name, Transform* parent, const Rect& r) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rt->SetPivot(Vector2::Zero());
        rt->SetSizeDelta(r.Size());
        rt->SetAnchoredPosition(r.Position());
        return rt;
    }
    RectTransform* Place(const std::string& name, const Rect& r) { return Place(name, canvasObject->transform(), r); }

    // An image at a screen rectangle.
    Image* AddImage(const std::string& name, Transform* parent, const Rect& r) {
        return Place(name, parent, r)->gameObject()->AddComponent<Image>();
    }
    Image* AddImage(const std::string& name, const Rect& r) { return AddImage(name, canvasObject->transform(), r); }
};

}  // namespace engine::ui::test
