#pragma once

#include <functional>
#include <memory>

#include "engine/anim/sequence.h"
#include "engine/anim/tween.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace engine::anim {

// Makes tweens and runs them: every active tween moves once per frame (at the start of
// the frame, from the player's pump) by that frame's scaled delta time, or by the real
// delta for tweens set to ignore the time scale. Tweens made during a frame start moving
// on the next one. A null target logs a warning and gives a tween that is already over.
// The running set belongs to the current player and is emptied when it shuts down.
class Tweens {
public:
    // Seconds a tween runs when the caller gives no duration.
    static constexpr float kDefaultDuration = 1.0f;

    // --- Transforms ---
    static TweenHandle Move(Transform* target, const Vector3& end, float duration = kDefaultDuration);
    static TweenHandle MoveX(Transform* target, float end, float duration = kDefaultDuration);
    static TweenHandle MoveY(Transform* target, float end, float duration = kDefaultDuration);
    static TweenHandle LocalMove(Transform* target, const Vector3& end, float duration = kDefaultDuration);
    static TweenHandle LocalMoveX(Transform* target, float end, float duration = kDefaultDuration);
    static TweenHandle LocalMoveY(Transform* target, float end, float duration = kDefaultDuration);
    // To the rotation of these Euler angles (degrees) by the shortest way.
    static TweenHandle Rotate(Transform* target, const Vector3& endEuler, float duration = kDefaultDuration);
    static TweenHandle LocalRotate(Transform* target, const Vector3& endEuler, float duration = kDefaultDuration);
    static TweenHandle Scale(Transform* target, const Vector3& end, float duration = kDefaultDuration);
    static TweenHandle Scale(Transform* target, float end, float duration = kDefaultDuration);

    // --- UI ---
    static TweenHandle Color(ui::Graphic* target, const engine::Color& end, float duration = kDefaultDuration);
    static TweenHandle Fade(ui::Graphic* target, float endAlpha, float duration = kDefaultDuration);
    static TweenHandle Fade(ui::CanvasGroup* target, float endAlpha, float duration = kDefaultDuration);
    static TweenHandle AnchorPos(ui::RectTransform* target, const Vector2& end, float duration = kDefaultDuration);

    // --- Any value through a getter and a setter; `owner` (optional) ends it when it dies ---
    static TweenHandle To(std::function<float()> get, std::function<void(const float&)> set, float end,
                          float duration = kDefaultDuration,
                          Object* owner = nullptr);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                          float duration = kDefaultDuration, Object* owner = nullptr);

    // An empty sequence, running like any tween.
    static std::shared_ptr<anim::Sequence> Sequence();

    // Kills every tween (with complete: each jumps to its end and completes); returns how many.
    static int KillAll(bool complete = false);
    // Kills the tweens writing to `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    // True while an active tween writes to `target` (delayed ones included).
    static bool IsTweening(const Object* target);
    // Active tweens run by Tweens (sequence members count as their sequence).
    static int ActiveCount();

    // Moves every tween on by one frame; the player's pump calls it.
    static void Update();
    // Forgets every tween (player shutdown).
    static void Reset();

private:
    static TweenHandle Add(TweenHandle tween);
    static void EnsureRegistered();
};

}  // namespace engine::anim
