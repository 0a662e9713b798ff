/*
 * Fills a question card from its data, makes a row for each answer through answerItemPrefab, and
 * handles the taps on its sound and picture.
 */
#include "src/classroom/screens/question_card_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "src/classroom/screens/question_card_answer_item.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/ui/big_image.h"
#include "src/data/screen_resource.h"

namespace UI::Screens {

// Adds rows without removing earlier ones, so it suits a newly made card; a second call would list
// the answers twice.
void QuestionCardView::SetUp(const ZeltorKorvoGames::Core::Question& question) {
    if (auto* t = text.Get()) t->SetText(question.title);
    if (auto* p = picture.Get()) p->Show(question.questionImageURL);
    if (auto* s = questionAudio.Get()) s->Show(question.questionSoundURL);
    auto* parent = answerItemParent.Get();
    if (parent == nullptr || !answerItemPrefab) return;
    for (const auto& answer : question.answers) {
        if (QuestionCardAnswerItem* row = answerItemPrefab(parent)) {
            row->SetUp(answer.text, answer.isCorrect, answer.iconURL);
            row->gameObject()->SetActive(true);
        }
    }
}

void QuestionCardView::PlayQuestionAudio() {
    if (auto* s = questionAudio.Get()) s->Play();
}

void QuestionCardView::ShowBigImage() {
    auto* p = picture.Get();
    auto* viewer = BigImage::instance.Get();
    // Does nothing until the picture has loaded, because the viewer is given the sprite already
    // held by the card's image.
    if (p == nullptr || !p->loaded() || viewer == nullptr || p->image.Get() == nullptr) return;
    viewer->ShowBigImage(p->image->sprite());
}

}  // namespace UI::Screens
