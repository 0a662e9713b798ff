#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/operation_type.h"

namespace ZeltorKorvo::Tickrush {

class FireworksParticleSystem;
class Germ;

// The round's display: score, the sixty-second clock (number and hand, pulsing in the
// last thirty and ten seconds), the frozen overlays, the keypad dimmed while no germ is
// selected (with a hint saying to tap one first), the keys passed to the selected germ,
// the fireworks at the end, and the table of sprites that germs, lasers and splats look up
// by name.
class GameUI : public engine::Component {
public:
    static constexpr std::uint32_t START_SCORE = 0;
    static constexpr std::uint32_t START_TIMER = 60;

    std::uint32_t Score = START_SCORE;
    std::uint32_t Timer = START_TIMER;
    float transitionTimer = 0.0f;
    engine::Ref<Germ> selectedGerm;

    // --- Set in the scene ---
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::anim::Animator> scoreAnimator;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::anim::Animator> timerAnimator;
    engine::Ref<engine::Transform> timerHandTransform;
    // The hand as drawn: its picture is swapped for the one turned to the time left (one
    // per second, index = seconds left), so it turns on any renderer.
    engine::Ref<engine::ui::Image> timerHandFace;
    std::vector<std::shared_ptr<engine::media::Sprite>> handFaces;
    engine::Ref<engine::ui::Image> BGFrozenOverlay;
    engine::Ref<engine::ui::Image> ClockFrozenOverlay;
    std::vector<engine::Ref<engine::ui::Image>> numbers;
    // Shown while the round runs and no germ is selected: the keys answer a tapped germ only.
    engine::Ref<engine::GameObject> tapGermHint;
    engine::Ref<FireworksParticleSystem> fireworks;
    std::map<std::string, std::shared_ptr<engine::media::Sprite>> sprites;

    static inline std::map<std::string, std::shared_ptr<engine::media::Sprite>> spriteDict;
    static std::shared_ptr<engine::media::Sprite> Sprite(const std::string& name);
    static std::shared_ptr<engine::media::Sprite> SpriteFor(const OperationType& operation);
    // The twelve names of the sprite table.
    static const std::vector<std::string>& SpriteNames();
    // The hand's angle about the screen axis for the seconds left: -270 at 0, 90 at 60.
    static float HandAngle(std::uint32_t timer);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TickDown();
    void TransitionState();
    void ShootFireworks();
    void IncreaseScore(std::uint32_t amount);
    void GermSelection(Germ* germ);
    void AppendToSolution(std::string value);
    void ShowNumbers(bool visible);
    // The hint shows while a key would be ignored for want of a germ (not after the round).
    void UpdateTapGermHint();
    void UpdateTimerHand();
    void FadeAnimation(bool isFreezing);

private:
    void SetOverlayAlpha(float alpha);
};

}  // namespace ZeltorKorvo::Tickrush
