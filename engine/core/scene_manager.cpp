/*
 * Turns static scene calls into calls on the current world. Registration and lookups go to that
 * world's scene registry, while loads are handed over as requests by name, so a build index is
 * first translated to its name. Without a world, registering and loading log an error, and the
 * queries return an empty or zero value.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Used by the calls that must not fail silently; the queries read World::Current directly and stay
// quiet.
World* Need(const char* call) {
    World* w = World::Current();
    if (!w) Log::Error(std::string("SceneManager::") + call + ": no player is running");
    return w;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    if (World* w = Need("RegisterScene")) w->scenes().Register(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) {
    World* w = World::Current();
    return w && w->scenes().Index(name) >= 0;
}

int SceneManager::sceneCountInBuildSettings() {
    World* w = World::Current();
    return w ? w->scenes().count() : 0;
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    World* w = World::Current();
    return w ? w->scenes().Name(buildIndex) : std::string();
}

void SceneManager::LoadScene(const std::string& name) {
    // The null stands for the operation: a plain load has nothing to report progress to.
    if (World* w = Need("LoadScene")) w->RequestLoad(name, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    World* w = Need("LoadScene");
    if (!w) return;
    std::string name = w->scenes().Name(buildIndex);
    // An empty name can mean an index out of range or a scene registered under the empty name, and
    // the reverse lookup tells them apart. With two named scenes, index 5 gives an empty name
    // whose index is -1, not 5, so it is refused.
    if (name.empty() && w->scenes().Index(name) != buildIndex) {
        Log::Error("SceneManager::LoadScene: no scene has build index " + std::to_string(buildIndex) + " (" +
                   std::to_string(w->scenes().count()) + " registered)");
        return;
    }
    w->RequestLoad(name, nullptr);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    World* w = Need("LoadSceneAsync");
    if (!w) {
        // Marked done as well as failed, so a caller that waits for the operation does not wait
        // forever.
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    w->RequestLoad(name, op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    World* w = World::Current();
    // Without a world the name stays empty and the index check is skipped; the overload by name
    // then logs the error and returns the failed operation.
    std::string name = w ? w->scenes().Name(buildIndex) : std::string();
    if (w && name.empty() && w->scenes().Index(name) != buildIndex) {
        Log::Error("SceneManager::LoadSceneAsync: no scene has build index " + std::to_string(buildIndex) + " (" +
                   std::to_string(w->scenes().count()) + " registered)");
        auto op = std::make_shared<SceneLoadOperation>();
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    return LoadSceneAsync(name);
}

Scene* SceneManager::GetActiveScene() {
    World* w = World::Current();
    return w ? w->activeScene() : nullptr;
}

std::string SceneManager::activeSceneName() {
    Scene* s = GetActiveScene();
    return s ? s->name() : std::string();
}

Scene* SceneManager::GetPersistentScene() {
    World* w = World::Current();
    return w ? w->persistentScene() : nullptr;
}

}  // namespace engine
