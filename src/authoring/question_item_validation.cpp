/*
 * Runs question rows through the per-game rules, where ValidateQuestionItems records the failing
 * row's position and ValidateQuestionItem the broken rule's key, and GetValidationError joins
 * both, so it is meaningful only after ValidateQuestionItems has returned false.
 */
#include "src/authoring/question_item_validation.h"

#include <cstddef>

#include "src/core/localization_manger.h"

namespace ZeltorKorvo::Panels {

namespace {

// An empty string is blank too; only these six ASCII characters count, so a no-break space is
// text.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

bool QuestionItemValidation::ValidateQuestionItems(const std::vector<QuestionRowContent>& questions) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (!ValidateQuestionItem(questions[i])) {
            errorItemIndex = static_cast<int>(i) + 1;
            return false;
        }
    }
    return true;
}

bool QuestionItemValidation::ValidateQuestionItem(const QuestionRowContent& item) {
    auto fail = [this](const std::string& key) {
        validationError.SetErrorMessage(key);
        return false;
    };
    if (IsBlank(item.text)) return fail(validateHasQuestionTextErrorMessage);
    for (const std::string& answer : item.answerTexts) {
        if (IsBlank(answer)) return fail(validateAnswersHaveTextErrorMessage);
    }
    // Each pair is compared once and byte for byte: with A, B, A the first and third clash, while
    // answers differing in case or a trailing blank pass.
    for (std::size_t i = 0; i < item.answerTexts.size(); ++i) {
        for (std::size_t j = i + 1; j < item.answerTexts.size(); ++j) {
            if (item.answerTexts[i] == item.answerTexts[j]) return fail(validateHasNoDuplicatedAnswersErrorMessage);
        }
    }
    if (validateHasAudioClip && !item.hasAudioClip) return fail(validateHasAudioClipErrorMessage);
    if (validateHasImage && !item.hasImage) return fail(validateHasImageErrorMessage);
    return true;
}

std::string QuestionItemValidation::GetValidationError() const {
    return LocalizationManger::Localize(validationError.errorMessagePrefix) + std::to_string(errorItemIndex) + " " +
           LocalizationManger::Localize(validationError.errorMessage);
}

}  // namespace ZeltorKorvo::Panels
