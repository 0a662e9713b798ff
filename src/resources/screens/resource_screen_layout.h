#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Transform;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvoGames::UI::Screens {

// What the screen UI's resource browsing shares on the 540-wide menu: its colours, plain
// words, flat labelled buttons and the loading ring. Positions are measured from the
// parent's top-left corner, y growing downwards.
class ResourceScreenLayout {
public:
    static constexpr engine::Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
    static constexpr engine::Color kScreenBack{0.93f, 0.95f, 0.98f, 1.0f};
    static constexpr engine::Color kBar{0.12f, 0.32f, 0.66f, 1.0f};

    // Words shown as given, never localized.
    static engine::ui::Text* TextAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                    float h, const std::string& value, int size, engine::ui::TextAnchor anchor,
                                    const engine::Color& colour);

    // A flat button with white words that runs `method` of `target` when clicked.
    template <class T>
    static engine::ui::Button* ButtonAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                                        float h, const std::string& label, const engine::Color& fill,
                                        engine::Ref<T> target, void (T::*method)()) {
        auto* button = LabelledButton(name, parent, x, y, w, h, label, fill);
        button->onClick.AddPersistentListener(target, method);
        return button;
    }

    // The button of ButtonAt, with nothing bound to it yet.
    static engine::ui::Button* LabelledButton(const std::string& name, engine::Transform* parent, float x, float y,
                                              float w, float h, const std::string& label, const engine::Color& fill);

    // A ring with a gap, white on clear: turned by a Spinner it reads as "loading".
    static std::shared_ptr<engine::media::Sprite> RingSprite();
};

}  // namespace ZeltorKorvoGames::UI::Screens
