#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}

// The screen UI's shared message box. Its own object stays active once shown; the inner
// panel comes and goes.
class SimplePopup : public engine::Component {
public:
    // The registered instance; empty once its object is gone.
    static inline engine::Ref<SimplePopup> instance;

    engine::Ref<engine::GameObject> Popup;
    engine::Ref<engine::ui::Text> popupTitle;
    engine::Ref<engine::ui::Text> PopupBody;
    engine::Ref<engine::anim::Animator> animator;

    void InitSingleton() { instance = this; }
    // Gives the panel its keys: Enter and Escape press OK (Yes and No on a question).
    void Start() override;
    // Sets both labels and shows the popup with its panel; a second message replaces the first.
    void PopupMessage(const std::string& title, const std::string& body);
    // Plays "Close" and hides the panel 0.3 s (game time) later.
    void ClosePopup();
    void disablePopup();


    static constexpr float kCloseSeconds = 0.3f;
};
