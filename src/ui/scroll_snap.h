#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo {
class AudioDatabase;
class AudioManager;
}  // namespace ZeltorKorvo

// On a scroll view: when a drag ends, the content glides (a smooth step over
// snapDuration) to the nearest of snapCount evenly spaced stops between the lowest stop
// and maxPosition, and the grade-list sound plays. The lowest stop depends on the
// screen's shape (wider or narrower than 1.7) and, for a list whose entries come and go,
// on the entries switched off.
class ScrollSnap : public engine::Component, public engine::ui::IEndDragHandler {
public:
    enum class BarDirection { Horizontal = 0, Vertical = 1 };

    // Seconds of game time.
    float snapDuration = 0.1f;
    int snapCount = 10;
    float min4By3Position = 0.0f;
    float min6By9Position = 0.0f;
    float perChildSize = 85.0f;
    float minPosition = 0.0f;
    float maxPosition = 0.0f;
    engine::Ref<engine::ui::RectTransform> content;
    BarDirection barDirection = BarDirection::Horizontal;
    bool isDynamicSize = false;
    // The hub's, given by the scene builder: the grade-list sound and what plays it.
    ZeltorKorvo::AudioManager* audioManager = nullptr;
    ZeltorKorvo::AudioDatabase* audioDatabase = nullptr;

    // Screens at least this wide for their height use min6By9Position.
    static constexpr float kWideAspect = 1.7f;

    void Awake() override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Enables the scroll view, works out the lowest stop and the stop count, and puts
    // the content at (0, 0).
    void CalculateSnapValues();

    // The stop a drag ending at `current` glides to (the lowest stop as given).
    static float SnapGoal(float current, float minPosition, float maxPosition, int snapCount);
    // The lowest stop for a screen of `aspect` (width / height); a dynamic list adds
    // perChildSize for each of its `inactiveChildren`.
    static float LowestStop(float aspect, float min4By3, float min6By9, bool isDynamicSize, float perChildSize,
                            int inactiveChildren);

    // The snap goal of `current` with this component's values, the lowest stop computed anew.
    float SnapGoalOf(float current);
    // Whether a glide to a stop is under way.
    bool snapping() const { return snapping_; }

private:
    static float ScreenAspect();
    int InactiveChildren() const;
    float ContentPosition() const;
    void PutContentAt(float value);
    engine::Routine Glide(float from, float goal, float duration);

    engine::RoutineHandle snap_;
    bool snapping_ = false;
};
