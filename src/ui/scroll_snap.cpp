/*
 * Lets a dragged list come to rest on evenly spaced stops between minPosition and maxPosition.
 * CalculateSnapValues sets the range and the number of intervals; when a drag ends, SnapGoalOf
 * picks a stop and Glide moves the content there over snapDuration. Positions are anchored
 * coordinates along barDirection, and a new drag end replaces a glide still running.
 */
#include "src/ui/scroll_snap.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/audio_database.h"
#include "src/core/audio_manager.h"

void ScrollSnap::Awake() {
    if (auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>()) content = scroll->content;
    CalculateSnapValues();
}

void ScrollSnap::CalculateSnapValues() {
    if (auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>()) scroll->SetEnabled(true);
    minPosition = LowestStop(ScreenAspect(), min4By3Position, min6By9Position, isDynamicSize, perChildSize,
                             InactiveChildren());
    // Inactive children count here too. The number is taken only in this method, so adding or
    // removing children needs another call, which also puts the content back at zero; SnapGoalOf
    // refreshes minPosition by itself.
    if (isDynamicSize && content) snapCount = content->childCount() - 2;
    if (content) content->SetAnchoredPosition(engine::Vector2::Zero());
}

float ScrollSnap::LowestStop(float aspect, float min4By3, float min6By9, bool isDynamicSize, float perChildSize,
                             int inactiveChildren) {
    float lowest = aspect >= kWideAspect ? min6By9 : min4By3;
    // With perChildSize 100 and 3 inactive children, a lowest stop of -900 rises to -600.
    if (isDynamicSize) lowest += perChildSize * static_cast<float>(inactiveChildren);
    return lowest;
}

float ScrollSnap::SnapGoal(float current, float minPosition, float maxPosition, int snapCount) {
    if (current >= maxPosition) return maxPosition;
    if (current <= minPosition) return minPosition;
    // Fewer than two intervals have no stop but the lowest (and no division by zero).
    if (snapCount < 2) return minPosition;
    const float step = (maxPosition - minPosition) / static_cast<float>(snapCount);
    float held = minPosition;
    // With -400 to 0 in 4 intervals the step is 100. From -260, -300 is nearer than -400 and is
    // held, then -200 is farther (60 against 40) and ends the search at -300. A tie keeps the
    // lower stop.
    for (int k = 1; k < snapCount; ++k) {
        const float next = minPosition + static_cast<float>(k) * step;
        if (std::fabs(next - current) >= std::fabs(held - current)) break;
        held = next;
    }
    return held;
}

float ScrollSnap::SnapGoalOf(float current) {
    minPosition = LowestStop(ScreenAspect(), min4By3Position, min6By9Position, isDynamicSize, perChildSize,
                             InactiveChildren());
    return SnapGoal(current, minPosition, maxPosition, snapCount);
}

void ScrollSnap::OnEndDrag(engine::ui::PointerEventData&) {
    if (!content) return;
    const float current = ContentPosition();
    const float goal = SnapGoalOf(current);
    // The glide owns the content now: inertia left over from the drag would carry it past the stop.
    if (auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>()) scroll->StopMovement();
    if (snap_.valid()) StopRoutine(snap_);
    // Set before the start, so a glide that finishes at once, as with a duration of 0, leaves it
    // false.
    snapping_ = true;
    snap_ = StartRoutine(Glide(current, goal, snapDuration));
    if (audioManager != nullptr && audioDatabase != nullptr) audioManager->PlaySFX(audioDatabase->sfx_gradelist, true);
}

engine::Routine ScrollSnap::Glide(float from, float goal, float duration) {
    float t = 0.0f;
    while (t < duration) {
        PutContentAt(engine::Mathf::SmoothStep(from, goal, t / duration));
        if (auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>()) scroll->StopMovement();
        t += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    // The loop's last step falls short of the goal: 0.25 s at 0.1 s a frame gives fractions 0, 0.4
    // and 0.8. This line lands exactly, and serves a duration of 0 without a division.
    PutContentAt(goal);
    snapping_ = false;
}

float ScrollSnap::ScreenAspect() {
    if (auto* camera = engine::Camera::main()) return camera->aspect();
    const int height = engine::Screen::height();
    return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

int ScrollSnap::InactiveChildren() const {
    if (!content) return 0;
    int inactive = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        if (!content->GetChild(i)->gameObject()->activeSelf()) ++inactive;
    }
    return inactive;
}

float ScrollSnap::ContentPosition() const {
    const engine::Vector2 p = content->anchoredPosition();
    return barDirection == BarDirection::Vertical ? p.y : p.x;
}

void ScrollSnap::PutContentAt(float value) {
    // Tested on each call, since a glide spans frames and the content may go meanwhile.
    if (!content) return;
    content->SetAnchoredPosition(barDirection == BarDirection::Vertical ? engine::Vector2(0.0f, value)
                                                                        : engine::Vector2(value, 0.0f));
}
