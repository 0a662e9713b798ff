#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Gulpfin {

// An answer fish: swims along its own left at `speed` world units per second while
// running, carries one answer on its label and leaves bubbles when it is eaten. Tagged
// "Enemy"; its pool is the children of the controller's parentOfFishes.
class EnemyManager : public engine::Component {
public:
    static constexpr const char* kTag = "Enemy";
    enum class FishState { Running = 0, Pause = 1 };
    // The label's letter size, and the widest it may be (world units), on its plate.
    static constexpr float kLabelSize = 0.5f;
    static constexpr float kLabelWidth = 1.3f;

    float speed = 1.0f;
    engine::Ref<engine::TextMesh> text;
    std::string randomAnswerString;
    bool isCorrect = false;
    // Templates (inactive objects of the scene) of the bubbles of a right and a wrong fish.
    engine::Ref<engine::GameObject> deathBubbles;
    engine::Ref<engine::GameObject> deathBubblesWrong;
    // The last right-fish bubbles made.
    engine::Ref<engine::GameObject> deathBubblesTransform;

    void Update() override;

    // Writes the answer on the label, smaller when it would be wider than the plate.
    void ShowAnswer(const std::string& answer);

    // Right-fish bubbles at the fish, under the fish's parent.
    void Death();
    // Wrong-fish bubbles at `position`, under the parent of the parent of the fish's parent.
    void DeathWrong(const engine::Vector3& position);
    void Pause() { state_ = FishState::Pause; }
    void Resume() { state_ = FishState::Running; }
    // Stops the game time; nothing in the game calls it.
    void Paused();
    FishState state() const { return state_; }
    void SetState(FishState state) { state_ = state; }

private:
    FishState state_ = FishState::Running;
};

}  // namespace ZeltorKorvo::Gulpfin
