/*
 * Loads scenes on behalf of buttons, by build index or by name. Of these methods only LoadScene
 * touches the time scale.
 */
#include "src/games/burstly/scene_controller.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace ZeltorKorvo::Burstly {

void SceneController::HardReset() {
    // Without an active scene nothing is loaded.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(active->buildIndex());
}

void SceneController::ResetScene() { HardReset(); }

void SceneController::LoadScene(int i) {
    // Comes before the load, so a game paused at scale 0 has its clock running again when the next
    // scene is requested.
    if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(i);
}

void SceneController::GetBackToGameList() { engine::SceneManager::LoadScene(kGameListScene); }

void SceneController::LogOutLoadScene(int i) { engine::SceneManager::LoadScene(i); }

}  // namespace ZeltorKorvo::Burstly
