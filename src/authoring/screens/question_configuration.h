#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "src/data/game_id.h"

// The shape of one game's questions in the screen UI's editor: what a card shows, how
// many right and wrong answers a question must and may have, and the panel's texts.
class QuestionConfiguration {
public:
    static constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

    ZeltorKorvoGames::UI::Screens::GameID gameId = ZeltorKorvoGames::UI::Screens::GameID::noGame;
    std::string questionName;
    std::string addItemButtonText;
    std::string createquestionTitle;
    bool hasQuestionImage = true;
    bool hasQuestionSound = true;
    std::int32_t maxCorrectAnswer = 1;
    std::int32_t maxWrongAnswer = kNoLimit;
    std::int32_t minCorrectAnswer = 1;
    std::int32_t minWrongAnswer = 1;
    bool answerHasImage = false;
    // False: every answer takes one character at most.
    bool hasLongAnswer = true;
    std::string correctAnswerText;
    std::string incorrectAnswerText;
    std::string addCorrectAnswerText;
    std::string addIncorrectAnswerText;
};
