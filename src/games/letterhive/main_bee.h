#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/kept_sprite.h"

namespace ZeltorKorvo::Letterhive {

// The player's bee: always flies forward, turns toward the finger (or the held mouse
// button) for as long as it is held, so that it goes where the finger rests, slowing down
// as it gets there; it keeps its heading once the finger is lifted and bounces off the
// screen's edges. Starts paused.
class MainBee : public engine::Component {
public:
    // The bee of the running scene (dead once that scene is gone). Kept on the heap for the
    // whole run, so that no handle outlives the object registry at exit.
    static engine::Ref<MainBee>& Instance() {
        static auto* instance = new engine::Ref<MainBee>();
        return *instance;
    }

    // The object it moves (its own object when unset).
    engine::Ref<engine::GameObject> player;
    // World units per second: a child's eye keeps up with it.
    float speed = 4.0f;
    // Degrees per second.
    float turnSpeed = 240.0f;
    // Near a held finger the bee slows to this many world units per second for each unit
    // it still has to go, down to `arrivalSpeed`: it turns tightly enough there to reach
    // a letter bee under the finger instead of circling it.
    float arrivalSlowing = 3.0f;
    float arrivalSpeed = 1.5f;
    // The visible body, drawn along the heading (upright, mirrored when heading left).
    engine::Ref<engine::GameObject> body;
    // The ring around it that marks it as the player's own; kept facing the camera.
    engine::Ref<engine::GameObject> ring;

    void Awake() override;
    // Draws the body upright from the first frame, before the bee ever moves.
    void Start() override;
    void Update() override;

    // Seconds after the word card closes in which no wasp stings and no wrong letter
    // counts: time to see where the bee is and steer it away.
    static constexpr float kShieldSeconds = 2.0f;

    void Pause() { isPause = true; }
    // Nothing costs a life for `seconds` of game time from now.
    void Shield(float seconds);
    bool Shielded() const;
    void Resume() { isPause = false; }
    bool CheckPause() const { return isPause; }
    bool ableToMoveNow() const { return ableToMove; }
    // The finger is held and steers the bee.
    bool steering() const { return steering_; }

    // Turns the object to head along `direction` (in the x-y plane).
    void HeadTowards(const engine::Vector3& direction);

private:
    engine::Transform* Moved() const;
    void ShowBody() const;
    // Reads the finger: whether it is held, has moved, and where it is.
    void ReadPointer();
    // The speed of this frame: slower close to a held finger.
    float Pace(const engine::Transform* t) const;

    float cameraDistance = 10.0f;
    engine::Vector3 relativePos;
    bool firstMove = false;
    engine::Vector3 screenPoint;
    bool ableToMove = false;
    bool isPause = true;
    float minRadiusForRotation = 0.5f;
    float shieldedUntil_ = -1.0f;
    bool pressed_ = false;
    bool steering_ = false;
    // The body's sprite.
    mutable KeptSprite bodySprite_;
};

}  // namespace ZeltorKorvo::Letterhive
