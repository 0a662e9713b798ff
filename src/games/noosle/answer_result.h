#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Noosle {

// The right-or-wrong flash: one of the two marks for a second of game time.
class AnswerResult : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.0f;
    engine::Ref<engine::GameObject> correctAnswer;
    engine::Ref<engine::GameObject> incorrectAnswer;

    // Cancels a pending hide, shows the right mark for true or the wrong one for false, and
    // hides it again a second later.
    void ShowAnswerResult(bool flag);
    void HideResult();
};

}  // namespace ZeltorKorvo::Noosle
