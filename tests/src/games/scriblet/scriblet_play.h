#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/seeds_collected.h"
#include "src/games/scriblet/stone_fade_out.h"

// Driving the Scriblet scene by the pointer, as a child's finger would.
namespace scriblet_test {

using ZeltorKorvo::Scriblet::GameController;
using ZeltorKorvo::Scriblet::Seed2Flower;
using ZeltorKorvo::Scriblet::SeedsCollected;
using ZeltorKorvo::Scriblet::StoneFadeOut;

inline GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

inline engine::GameObject* LetterParent() {
    auto* game = Game();
    return game != nullptr && game->LetterParent ? game->LetterParent.Get() : nullptr;
}

// The seed counter of the letter being traced (the first child of the letter parent).
inline SeedsCollected* CurrentCounter() {
    auto* parent = LetterParent();
    if (parent == nullptr || parent->transform()->childCount() == 0) return nullptr;
    return parent->transform()->GetChild(0)->gameObject()->GetComponentInChildren<SeedsCollected>();
}

// The current letter's seeds still to collect, in the order the template lays them out.
inline std::vector<Seed2Flower*> OpenSeeds() {
    std::vector<Seed2Flower*> open;
    auto* counter = CurrentCounter();
    if (counter == nullptr) return open;
    for (auto* seed : counter->gameObject()->GetComponentsInChildren<Seed2Flower>(false)) {
        if (seed->canCollectSeeds) open.push_back(seed);
    }
    return open;
}

// Every seed of the current letter (the bee starts on the first one and collects it at once).
inline int LetterSeeds() {
    auto* counter = CurrentCounter();
    return counter != nullptr ? static_cast<int>(counter->gameObject()->GetComponentsInChildren<Seed2Flower>(false).size()) : 0;
}

inline std::vector<StoneFadeOut*> CurrentStones() {
    auto* counter = CurrentCounter();
    if (counter == nullptr) return {};
    return counter->gameObject()->GetComponentsInChildren<StoneFadeOut>(false);
}

inline engine::Vector2 ScreenPoint(const engine::Component* component) {
    const engine::Vector3 p = component->transform()->position();
    return {p.x, p.y};
}

inline engine::Vector2 BeePoint() {
    auto* game = Game();
    const engine::Vector3 p = game->PlayerBee->transform()->position();
    return {p.x, p.y};
}

// Holds the pointer down at `target` until `done` holds (at most maxFrames frames).
inline bool HoldUntil(engine::testing::UiDriver& ui, const engine::Vector2& target, const std::function<bool()>& done,
                      int maxFrames = 60) {
    ui.PointerMove(target);
    for (int i = 0; i < maxFrames && !done(); ++i) ui.PointerMove(target);
    return done();
}

// Leads the bee over every seed of the current letter, one after the other; the pointer
// stays down afterwards. False when a seed would not bloom.
inline bool TraceLetter(engine::testing::UiDriver& ui) {
    ui.PointerDown(BeePoint());
    for (int guard = 0; guard < 200; ++guard) {
        auto open = OpenSeeds();
        if (open.empty()) return true;
        Seed2Flower* seed = open.front();
        engine::Ref<Seed2Flower> ref(seed);
        if (!HoldUntil(ui, ScreenPoint(seed), [ref] { return !ref || !ref->canCollectSeeds; })) return false;
    }
    return OpenSeeds().empty();
}

// Leads the bee onto the stone and back to where it came from (one contact).
inline void BumpStone(engine::testing::UiDriver& ui, StoneFadeOut* stone) {
    const engine::Vector2 from = BeePoint();
    ui.PointerDown(from);
    const engine::Vector2 at = ScreenPoint(stone);
    HoldUntil(ui, at, [at] { return engine::Vector2::Distance(BeePoint(), at) < 2.0f; });
    HoldUntil(ui, from, [from] { return engine::Vector2::Distance(BeePoint(), from) < 2.0f; });
}

}  // namespace scriblet_test
