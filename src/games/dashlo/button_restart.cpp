/*
 * Restarts through the game manager when there is one, and otherwise requests the scene load
 * itself and ignores the result.
 */
#include "src/games/dashlo/button_restart.h"

#include "engine/core/scene_manager.h"
#include "src/games/dashlo/game_manager.h"

namespace ZeltorKorvo::Dashlo {

void ButtonRestart::OnClicked() {
    if (gameManager) {
        gameManager->ReloadGame();
        return;
    }
    (void)engine::SceneManager::LoadSceneAsync(GameManager::kSceneName);
}

}  // namespace ZeltorKorvo::Dashlo
