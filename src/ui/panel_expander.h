#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"

// On a panel: ExpandColapse() folds the panel to ColapsedHeight or unfolds it to
// ExpandedHeight, easing out; the first fold of the panel's life runs at speed 1 (about a
// second), every later one at speed 5. It folds once by itself 0.5 s (game time) after
// the panel starts. A fold started during another turns back from the height reached.
class PanelExpander : public engine::Component {
public:
    bool Colapsed = false;
    float ExpandedHeight = 300.0f;
    float ColapsedHeight = 300.0f;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool firstAnimation = true;

    static constexpr float kFirstFoldDelay = 0.5f;
    static constexpr float kFirstSpeed = 1.0f;
    static constexpr float kLaterSpeed = 5.0f;

    void Awake() override;
    void Start() override;
    void ExpandColapse();

    // Whether a fold is under way.
    bool folding() const { return folding_; }

    // One frame of the ease: the height after a step from `value` towards `target` with
    // the fold's clock moved from `t` by `dt` × `speed` (t is updated).
    static float Step(float value, float target, float& t, float dt, float speed);

private:
    engine::Routine Fold(float target, float speed);
    engine::RoutineHandle fold_;
    bool folding_ = false;
};
