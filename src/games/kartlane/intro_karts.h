#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "src/games/kartlane/kart_art.h"

namespace ZeltorKorvo::Kartlane {

// The start scene's seven karts on the grid in front of the player: they tremble with
// impatience while the player dresses up the kart, stand still once the customisation
// ends, take the computer karts' numbers and colours, and roll off, faster each frame,
// in the last second of the countdown. The race start switches the group off.
class IntroKarts : public engine::Component {
public:
    // The seven karts, in car order (set in the scene).
    std::vector<engine::Ref<engine::GameObject>> AnimationCars;
    // Roll-off speed and its growth per frame (14 x acceleration) until it is at least 30.
    float speed = 4.0f;
    float acceleration = 1.0f;
    // Trembles per second of each kart (4 or 5 for cars 1 and 7, 1 to 3 for the others).
    std::vector<int> trembleNum;
    bool trembling = true;

    void Update() override;

    // Puts car n's (1 to 7) number, colour and eyes on intro kart n.
    void Dress(int n, const std::string& number, const engine::Color& body, const KartArt::EyeTexture& eyes);
    // The intro's loop ends: the karts stand still.
    void StopLoopAnimation();
    // One step of the roll-off: every kart moves forward, the speed grows.
    void RollStep(float dt);

private:
    std::vector<float> baseY_;
};

}  // namespace ZeltorKorvo::Kartlane
