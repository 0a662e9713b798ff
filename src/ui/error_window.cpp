/*
 * Puts a message into a stand-alone error window, hides its element on a button press, and
 * destroys the window on closing, loading scene 0 when isFatal is set.
 */
#include "src/ui/error_window.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"

namespace Games {

void ErrorWindow::Init(const std::string& message, bool fatal) {
    if (auto* label = errorText.Get()) label->SetText(message);
    isFatal = fatal;
}

void ErrorWindow::Button_OnClick() {
    if (auto* target = element.Get()) target->SetActive(false);
}

void ErrorWindow::CloseError() {
    engine::Object::Destroy(gameObject());
    if (isFatal) engine::SceneManager::LoadScene(0);
}

}  // namespace Games
