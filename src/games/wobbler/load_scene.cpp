/*
 * Leaves the current scene once per component, since requested_ is not reset. Without an exit step
 * it loads the named scene itself; with one it shows the loading widget and hands over, and
 * timeTaken grows frame by frame either way.
 */
#include "src/games/wobbler/load_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"

namespace ZeltorKorvo::Wobbler {

void LoadScene::LoadMenuRequest() {
    if (requested_) return;
    requested_ = true;
    if (!exitGame) {
        StartRoutine(Load());
        return;
    }
    if (loadingWidget) loadingWidget->Show(LocalizationManger::Localize("exiting_game"), true);
    // Started before exitGame, as that call may begin to take this scene down.
    StartRoutine(CountUntilGone());
    exitGame();
}

engine::Routine LoadScene::Load() {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneNameToLoad);
    while (operation && !operation->IsDone()) {
        timeTaken += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
}

// The exit step loads the menu scene; this scene, and the routine with it, then goes.
engine::Routine LoadScene::CountUntilGone() {
    while (true) {
        co_await engine::Wait::Frame();
        timeTaken += engine::Time::deltaTime();
    }
}

}  // namespace ZeltorKorvo::Wobbler
