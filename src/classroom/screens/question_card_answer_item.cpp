/*
 * Fills one answer row with its text and picture and colours its background by correctness,
 * skipping each widget that is not set.
 */
#include "src/classroom/screens/question_card_answer_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/remote_picture.h"

namespace UI::Screens {

void QuestionCardAnswerItem::SetUp(const std::string& answer, bool isCorrect, const std::string& iconURL) {
    if (auto* t = text.Get()) t->SetText(answer);
    if (auto* p = picture.Get()) p->Show(iconURL);
    if (auto* b = background.Get()) b->SetColor(isCorrect ? rightAnswerColor : wrongAnswerColor);
}

}  // namespace UI::Screens
