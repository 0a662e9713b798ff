#include "src/classroom/screens/question_card_answer_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI::Screens {

void QuestionCardAnswerItem::SetUp(const std::string& answer, bool isCorrect) {
    if (auto* t = text.Get()) t->SetText(answer);
    if (auto* b = background.Get()) b->SetColor(isCorrect ? rightAnswerColor : wrongAnswerColor);
}

}  // namespace UI::Screens
