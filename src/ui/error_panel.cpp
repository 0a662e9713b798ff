/*
 * Hides the bound element on a button press, or destroys the panel and loads scene 0 when fatal.
 */
#include "src/ui/error_panel.h"

#include "engine/core/scene_manager.h"

namespace ZeltorKorvo::Panels {

void ErrorPanel::Button_OnClick() {
    if (element) element->SetActive(false);
}

void ErrorPanel::CloseError() {
    engine::Object::Destroy(gameObject());
    if (isFatal) engine::SceneManager::LoadScene(0);
}

}  // namespace ZeltorKorvo::Panels
