/*
 * Gives each scene its serial from a process-wide atomic counter and lists its roots as plain
 * pointers, which the scene still owns.
 */
#include "engine/core/scene.h"

#include <atomic>

#include "engine/core/game_object.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> nextSceneSerial{1};

}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), serial_(nextSceneSerial.fetch_add(1)) {}

// Defined here because destroying the owned roots needs the full GameObject type, which the header
// only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
