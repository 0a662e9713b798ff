/*
 * Copies one question from the manager into the popup, the strip and the pause panel, so that all
 * three agree. AnswersCopy, letters and nextQuestionImage must already belong to this question
 * when Write is called.
 */
#include "src/games/kartlane/question_board.h"

#include <cstddef>
#include <string>

#include "src/core/localization_manger.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/panel_moves.h"

namespace ZeltorKorvo::Kartlane {

void QuestionBoard::Write(GameManager& m, const Models::Question& question, int number) {
    PanelMoves::SetText(m.popupTitle, LocalizationManger::Localize("question_number") + std::to_string(number));
    PanelMoves::SetText(m.popupQuestion, question.title);
    for (std::size_t i = 0; i < 4; ++i) {
        // With three letters in play, rows 0 to 2 show and row 3 is hidden. Text is still written
        // to all four, so AnswersCopy needs four entries.
        PanelMoves::SetActive(m.popupRows[i], static_cast<int>(i) < m.letters.letters);
        PanelMoves::SetText(m.popupAnswers[i], m.AnswersCopy[i]);
    }
    if (m.questionImage) {
        m.questionImage->SetSprite(m.nextQuestionImage);
        // A question without a picture hides the image object, so no empty frame is left in the
        // popup.
        m.questionImage->gameObject()->SetActive(m.nextQuestionImage != nullptr);
    }
    if (m.questionInspectable) m.questionInspectable->SetSprite(m.nextQuestionImage);
    PanelMoves::SetText(m.stripQuestion, question.title);
    // The strip's answer and letter are blanked so that those of the previous question do not
    // linger.
    PanelMoves::SetText(m.stripAnswer, "");
    PanelMoves::SetText(m.stripLetter, "");
    PanelMoves::SetText(m.pauseQuestion, question.title);
    for (std::size_t i = 0; i < 4; ++i) PanelMoves::SetText(m.pauseAnswers[i], m.AnswersCopy[i]);
}

}  // namespace ZeltorKorvo::Kartlane
