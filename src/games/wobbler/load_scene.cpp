#include "src/games/wobbler/load_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"

namespace ZeltorKorvo::Wobbler {

void LoadScene::LoadMenuRequest() { StartRoutine(Load()); }

engine::Routine LoadScene::Load() {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneNameToLoad);
    while (operation && !operation->IsDone()) {
        timeTaken += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
}

}  // namespace ZeltorKorvo::Wobbler
