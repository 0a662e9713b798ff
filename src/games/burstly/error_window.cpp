/*
 * Shows an error message and, when a fatal one is closed, moves the player to another scene.
 * Hiding through the button and closing are separate steps: only CloseError destroys the window
 * and changes scene.
 */
#include "src/games/burstly/error_window.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Burstly {

void ErrorWindow::Init(const std::string& message, bool fatal) {
    if (errorText) errorText->SetText(message);
    isFatal_ = fatal;
}

void ErrorWindow::Button_OnClick() {
    if (element) element->Hide();
}

std::string ErrorWindow::MenuScene() const {
    const std::string stored = store != nullptr ? store->StartScene() : std::string();
    // A stored name that is not registered is passed over, so LoadScene is not given it.
    if (!stored.empty() && engine::SceneManager::IsRegistered(stored)) return stored;
    return "Start";
}

void ErrorWindow::CloseError() {
    engine::Object::Destroy(gameObject());
    if (!isFatal_) return;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Build index 0 and a missing active scene both give -1 and so lead to the menus.
    const int previous = active != nullptr ? active->buildIndex() - 1 : -1;
    // The first scene has none before it: go back to the menus.
    if (previous < 0) {
        engine::SceneManager::LoadScene(MenuScene());
        return;
    }
    engine::SceneManager::LoadScene(previous);
}

}  // namespace ZeltorKorvo::Burstly
