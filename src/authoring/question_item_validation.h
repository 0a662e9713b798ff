#pragma once

#include <string>
#include <vector>

namespace ZeltorKorvo::Panels {

// What the validation reads of one question row.
struct QuestionRowContent {
    std::string text;
    std::vector<std::string> answerTexts;
    bool hasAudioClip = false;
    bool hasImage = false;
};

// The per-game rules a question row must pass before the resource is saved. The first
// failing row and its first failing rule make the message.
class QuestionItemValidation {
public:
    struct ValidationError {
        std::string errorMessagePrefix = "question_number";
        std::string errorMessage;
        const std::string& ErrorMessage() const { return errorMessage; }
        void SetErrorMessage(const std::string& key) { errorMessage = key; }
    };

    ValidationError validationError;
    int errorItemIndex = 0;
    std::string validateHasQuestionTextErrorMessage = "is_empty_question";
    std::string validateAnswersHaveTextErrorMessage = "is_empty_answer";
    std::string validateHasNoDuplicatedAnswersErrorMessage = "answer_duplicate";
    bool validateHasAudioClip = false;
    std::string validateHasAudioClipErrorMessage = "is_empty_audio";
    bool validateHasImage = false;
    std::string validateHasImageErrorMessage = "is_empty_image";

    // True when every row passes; at the first failing row its position, counted from 1,
    // is kept and the later rows are not looked at.
    bool ValidateQuestionItems(const std::vector<QuestionRowContent>& questions);
    // True when the row passes; else the failed rule's key is kept. A text of blanks only
    // counts as empty.
    bool ValidateQuestionItem(const QuestionRowContent& item);
    // The localized prefix, the row's position, a blank and the localized rule.
    std::string GetValidationError() const;
};

}  // namespace ZeltorKorvo::Panels
