#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace burstly_test {

// A text on a rect of its own under `parent`.
inline engine::ui::Text* MakeText(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    return go->AddComponent<engine::ui::Text>();
}

}  // namespace burstly_test
