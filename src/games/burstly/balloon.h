#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Burstly {

// One balloon: the question's (carrying its title and picture) or an answer's. It waits
// hidden until IsReady, then rises at GameController::speed screen heights per second;
// once popped it falls at two screen heights per second.
class Balloon : public engine::Component {
public:
    static constexpr float kFallScreensPerSecond = 2.0f;

    // Set by the balloon's builder.
    engine::Ref<engine::anim::Animator> animator;
    // The picture's image; its object is hidden when there is no picture.
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> content;

    bool isAnswer = false;
    bool isCorrect = false;
    bool popped = false;
    // Its picture has been handled (shown, or hidden for want of one).
    bool doneLoading = false;

    void Update() override;

    // Shows the balloon and lets it move.
    void IsReady();
    bool ready() const { return ready_; }
    // A tap: pops a balloon at or above the middle of the screen (see GameController for
    // what popping an answer decides).
    void OnClick();
    // Marks it popped and plays its "Pop" state: it falls from now on.
    void Pop();

private:
    bool ready_ = false;
};

}  // namespace ZeltorKorvo::Burstly
