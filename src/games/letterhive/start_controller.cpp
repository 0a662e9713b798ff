/*
 * Reads gameScene at the moment of the click, so it can be set until then.
 */
#include "src/games/letterhive/start_controller.h"

#include "engine/core/scene_manager.h"

namespace ZeltorKorvo::Letterhive {

void StartController::Start_OnClick() { engine::SceneManager::LoadScene(gameScene); }

}  // namespace ZeltorKorvo::Letterhive
