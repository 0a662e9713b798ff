#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace ZeltorKorvo::Panels {

// What the answer rows of one game show and accept.
struct AnswerItemConfiguration {
    bool hasImage = false;
    bool hasAudio = false;
    // 0 means no limit.
    int characterLimit = 0;
    engine::ui::InputField::ContentType contentType = engine::ui::InputField::ContentType::Standard;
    std::string correctAnswerPlaceholderLocalizationKey = "enter_correct_answer";
    std::string incorrectAnswerPlaceholderLocalizationKey = "enter_incorrect_answer";
};

}  // namespace ZeltorKorvo::Panels
