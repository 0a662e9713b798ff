#include "src/classroom/screens/question_card_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/question_card_answer_item.h"
#include "src/data/screen_resource.h"

namespace UI::Screens {

void QuestionCardView::SetUp(const ZeltorKorvoGames::Core::Question& question) {
    if (auto* t = text.Get()) t->SetText(question.title);
    auto* parent = answerItemParent.Get();
    if (parent == nullptr || !answerItemPrefab) return;
    for (const auto& answer : question.answers) {
        if (QuestionCardAnswerItem* row = answerItemPrefab(parent)) {
            row->SetUp(answer.text, answer.isCorrect);
            row->gameObject()->SetActive(true);
        }
    }
}

}  // namespace UI::Screens
