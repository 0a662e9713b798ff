/*
 * Bundles four groups of settings by value, so that a single object carries one game's rules for
 * the window, its question rows, its answer rows and their validation.
 */
#pragma once

#include "src/authoring/answer_item_configuration.h"
#include "src/authoring/question_item_configuration.h"
#include "src/authoring/question_item_validation.h"
#include "src/authoring/window_configuration.h"

namespace ZeltorKorvo::Panels {

// Everything the window editor allows for one game.
struct CreateGameConfiguration {
    WindowConfiguration windowConfiguration;
    QuestionItemConfiguration questionItemConfiguration;
    AnswerItemConfiguration answerItemConfiguration;
    QuestionItemValidation validation;
};

}  // namespace ZeltorKorvo::Panels
