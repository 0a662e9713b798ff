#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace Games {

// A stand-alone error window; a fatal one starts the app over from its first scene when
// it is closed.
class ErrorWindow : public engine::Component {
public:
    engine::Ref<engine::GameObject> element;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::ui::Button> errorButton;
    engine::Ref<engine::ui::Text> errorButtonText;
    bool isFatal = false;

    void Init(const std::string& message, bool fatal);
    void Button_OnClick();
    void CloseError();
};

}  // namespace Games
