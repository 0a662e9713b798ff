#include "src/authoring/answer_item.h"

#include "engine/core/game_object.h"
#include "src/authoring/text_limit.h"
#include "src/core/localized_text.h"

namespace ZeltorKorvo::Panels {

void AnswerItem::ConfigureItem(const AnswerItemConfiguration& configuration) {
    answerConfiguration = configuration;
    if (answerText) {
        answerText->SetCharacterLimit(configuration.characterLimit);
        answerText->SetContentType(configuration.contentType);
    }
}

void AnswerItem::Mark(bool correct) {
    isCorrect = correct;
    if (background) background->SetColor(engine::Color(correct ? kCorrectTint : kIncorrectTint));
    if (placeholder) {
        placeholder->key = correct ? answerConfiguration.correctAnswerPlaceholderLocalizationKey
                                   : answerConfiguration.incorrectAnswerPlaceholderLocalizationKey;
        placeholder->UpdateString();
    }
}

void AnswerItem::SetAsCorrect() { Mark(true); }
void AnswerItem::SetAsIncorrect() { Mark(false); }

void AnswerItem::SetText(const std::string& word) {
    if (answerText) answerText->SetText(word);
}

std::string AnswerItem::GetText() const { return answerText ? answerText->text() : std::string(); }

void AnswerItem::FillAnswerItem(const Models::Answer& answer) {
    SetText(TextLimit::Cut(answer.text, answerConfiguration.characterLimit));
    Mark(answer.is_correct);
}

Models::Answer AnswerItem::GetAnswer() const {
    Models::Answer answer;
    answer.is_correct = isCorrect;
    answer.text = GetText();
    return answer;
}

void AnswerItem::OnDelete() {
    if (OnDeleteItem) OnDeleteItem(this);
    engine::Object::Destroy(gameObject());
}

}  // namespace ZeltorKorvo::Panels
