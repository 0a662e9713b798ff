#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace engine {

// A scene load started with SceneManager::LoadSceneAsync. Done from the end of the frame
// after the call (the new scene is then active); progress is 0, then 0.9, then 1.
// A load of an unknown scene is done at once and failed.
class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return done_ ? 1.0f : progress_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class World;
    friend class SceneManager;
    std::string sceneName_;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0.0f;
    int applyFrame_ = 0;
};

// Scenes by name, as static calls on the running player's world.
// Single-mode loads replace the active scene at the end of the frame (after LateUpdate,
// the end-of-frame waits and the frame's destroys): the old scene's objects get
// OnDisable/OnDestroy (children-first), then the builder runs and the new objects wake.
// Objects moved to "KeepAcrossScenes" stay. A later request in the same frame replaces
// an earlier one. Unknown names and indices log an error and change nothing.
class SceneManager {
public:
    // The build index of a scene is its registration order, from 0. Registering a name
    // again replaces its builder and keeps its index.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static int sceneCountInBuildSettings();
    // Name of the registered scene with this build index, or "" when there is none.
    static std::string GetSceneNameByBuildIndex(int buildIndex);

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Takes effect at the end of the next frame; never nullptr.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

    // The active scene (the start-up scene "" with index -1 until a load); nullptr
    // without a running player.
    static Scene* GetActiveScene();
    // "" without a running player.
    static std::string activeSceneName();
    // The persistent scene holding objects kept across loads.
    static Scene* GetPersistentScene();
};

}  // namespace engine
