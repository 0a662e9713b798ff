#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Gulpfin {

// The count-down before a question's play: 3, 2 and 1, then the localized "go" for one
// second, then an empty label and the pause button shown. Run once per physics step.
class CountDown {
public:
    // From 3 again.
    void Start();
    void Stop() { running_ = false; }
    // Takes `dt` off the count and writes what it shows into `label`. Once "go" has had
    // its second, every step empties the label and shows `pauseButton`, until Start.
    void Step(float dt, const engine::Ref<engine::ui::Text>& label, const engine::Ref<engine::GameObject>& pauseButton);

    bool running() const { return running_; }
    float number() const { return number_; }

private:
    bool running_ = false;
    float number_ = 3.0f;
};

}  // namespace ZeltorKorvo::Gulpfin
