#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Kartlane {

// A panel that comes and goes with its animator's states: Show switches it on and plays
// a state; Hide plays a state and switches the panel off `delay` seconds of game time
// later (at once for a delay of 0). Showing the panel again, or switching it on by other
// means, forgets a pending switch-off, so a late one never hides a panel shown anew.
class SlidingPanel : public engine::Component {
public:
    // On the panel itself unless the scene sets another.
    engine::Ref<engine::anim::Animator> animator;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Show(const std::string& state);
    void Hide(const std::string& state, float delay);
    // Plays a state without switching the panel on or off.
    void Play(const std::string& state);
    // A switch-off is pending.
    bool hiding() const { return hideIn_ >= 0.0f; }

private:
    float hideIn_ = -1.0f;
};

}  // namespace ZeltorKorvo::Kartlane
