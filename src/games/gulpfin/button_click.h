#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/render/camera.h"

namespace ZeltorKorvo::Gulpfin {

// The player's fish: follows the finger that went down on it (a fifth of the way per
// frame), turns toward where it swims, and eats the answer fish it touches while it swims.
// A fish that swims into it while it stands still (nobody steering) passes by uneaten, so
// that a child who lets go loses no lives. On the desktop the arrow keys steer it too.
class ButtonClick : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr float moveSpeed = 0.2f;
    static constexpr float turnSpeed = 20.0f;
    // How far ahead of the fish (screen pixels) the arrow keys put the finger.
    static constexpr float kKeyReach = 120.0f;

    engine::Vector3 mousePosition;
    engine::Vector3 moveDirection;

    void Update() override;
    // One frame of a drag toward the finger at `screenPoint` (pixels from the bottom left).
    void OnMouseDrag(const engine::Vector2& screenPoint);
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
    // A fish met while standing still is eaten once the player's fish moves on it.
    void OnTriggerStay2D(engine::physics::Collider2D* other) override;

    bool dragging() const { return dragging_; }
    // Whether it moved in the last kSwimmingFor seconds of game time.
    bool Swimming() const;
    static constexpr float kSwimmingFor = 0.25f;

private:
    // The drag or the arrow keys of this frame.
    void Steer();
    void Eat(engine::physics::Collider2D* other);

    // OnMouseDrag with the main camera already at hand (`camera` may be null).
    void DragWith(engine::Camera* camera, const engine::Vector2& screenPoint);

    bool dragging_ = false;
    bool placed_ = false;
    engine::Vector3 lastPosition_;
    float movedAt_ = -1e9f;
};

}  // namespace ZeltorKorvo::Gulpfin
