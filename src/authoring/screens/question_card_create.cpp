/*
 * Turns one question of a shared record into editable widgets and back. SetConfiguration comes
 * before SetQuestion, which reads the limits and flags stored by it, builds a row per answer and
 * pads up to the minimums through AddAnswer. Edits stay in the widgets until SaveData rebuilds the
 * question from them, so showing another question first drops what was typed. The rows themselves
 * are the working answer list: they are found by walking the parent's children, which also hold
 * the add buttons, and a removed row is detached at once so the walk no longer meets it.
 */
#include "src/authoring/screens/question_card_create.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/authoring/screens/answe_item.h"

using ZeltorKorvoGames::UI::Screens::GameID;

// Points into the record's vector, so the result is for immediate use: adding or removing
// questions can leave it dangling. Before the first SetQuestion the index is -1 and the result is
// null.
SaveQuestionData* QuestionCardCreate::questionData() const {
    if (!record_ || index_ < 0 || index_ >= static_cast<int>(record_->questions.size())) return nullptr;
    return &record_->questions[static_cast<std::size_t>(index_)];
}

void QuestionCardCreate::SetConfiguration(const QuestionConfiguration& value) {
    configuration = value;
    if (addNewCorrectAnswerButton) addNewCorrectAnswerButton->SetActive(value.maxCorrectAnswer == QuestionConfiguration::kNoLimit);
    if (addNewWrongAnswerButton) {
        // Kartlane has a counted limit, so its button starts visible and ShowKartlaneWrongButton
        // hides it when the limit is reached. For other games a finite maximum means a fixed set
        // of wrong rows, with no button.
        const bool shown = value.gameId == GameID::Kartlane ? value.maxWrongAnswer > 0
                                                            : value.maxWrongAnswer == QuestionConfiguration::kNoLimit;
        addNewWrongAnswerButton->SetActive(shown);
    }
    if (title) title->SetText(value.questionName);
}

std::vector<AnsweItem*> QuestionCardCreate::Rows() const {
    std::vector<AnsweItem*> rows;
    if (!answerListParent) return rows;
    for (int i = 0; i < answerListParent->childCount(); ++i) {
        engine::GameObject* child = answerListParent->GetChild(i)->gameObject();
        // The add buttons share this parent and are passed over because they carry no AnsweItem.
        if (auto* row = child->GetComponent<AnsweItem>()) rows.push_back(row);
    }
    return rows;
}

void QuestionCardCreate::ClearList() {
    correctCount = 0;
    incorrectCount = 0;
    // Rows returns a separate list, so detaching children here does not disturb the loop.
    for (AnsweItem* row : Rows()) {
        row->gameObject()->SetActive(false);
        row->transform()->SetParent(nullptr);
        engine::Object::Destroy(row->gameObject());
    }
}

void QuestionCardCreate::SetQuestion(std::shared_ptr<ResourceData> record, int index) {
    ClearList();
    record_ = std::move(record);
    index_ = index;
    SaveQuestionData* question = questionData();
    // The old rows are already gone by now, so an index outside the record leaves an empty list.
    if (question == nullptr) return;
    if (questionText) questionText->SetText(question->text);
    if (numberText) numberText->SetText(std::to_string(index + 1) + ".");
    audio_ = question->audio;
    if (questionImage) {
        questionImage->SetSprite(question->sprite ? question->sprite : defaultSprite);
        questionImage->gameObject()->SetActive(configuration.hasQuestionImage);
    }
    if (audioRecorder) audioRecorder->SetActive(configuration.hasQuestionSound && audio_ != nullptr);
    const std::vector<SaveAnswerData> answers = question->answers;
    for (const SaveAnswerData& answer : answers) {
        AnsweItem* row = AddAnswer(answer.isCorrect);
        if (row == nullptr) continue;
        if (row->answerText) row->answerText->SetText(answer.text);
        // AddAnswer has already put the default picture on the row, so an answer without one keeps
        // it.
        if (answer.sprite && row->image) row->image->SetSprite(answer.sprite);
        row->audio = answer.audio;
    }
    // Pads to the minimums, counting the stored answers. With one right answer, no wrong one and
    // both minimums at 1, this adds no right row and one blank wrong row. Blank rows left unfilled
    // are skipped by SaveData.
    for (int i = GetCorrectAnswers(answers); i < configuration.minCorrectAnswer; ++i) AddAnswer(true);
    for (int i = GetWrongAnswers(answers); i < configuration.minWrongAnswer; ++i) AddAnswer(false);
}

AnsweItem* QuestionCardCreate::AddAnswer(bool isCorrect) {
    if (!answerItemPrefab || !answerListParent) return nullptr;
    int& count = isCorrect ? correctCount : incorrectCount;
    count += 1;
    AnsweItem* row = answerItemPrefab(answerListParent.Get());
    if (row == nullptr) return nullptr;
    row->gameObject()->name = (isCorrect ? "RightAnswer" : "WrongAnswer") + std::to_string(count);
    // Right rows gather above the add-right button, wrong rows above the add-wrong one.
    engine::GameObject* button = isCorrect ? addNewCorrectAnswerButton.Get() : addNewWrongAnswerButton.Get();
    // A new row taking the button's index pushes the button down by one. With children R1,
    // add-right, W1, add-wrong, a second right row goes to index 1 and add-right moves to 2.
    if (button != nullptr) row->transform()->SetSiblingIndex(button->transform()->GetSiblingIndex());
    row->SetCorrect(isCorrect);
    // The callbacks hold a checked reference instead of a bare pointer, so one that fires after
    // the card is gone does nothing.
    engine::Ref<QuestionCardCreate> self(this);
    row->onDelete = [self](int position) {
        if (auto* card = self.Get()) card->OnDeleteAnswer(position);
    };
    row->pickPicture = pickPicture;
    row->noPicture = defaultSprite;
    // The first row of each kind cannot be deleted; the second right row gets count 2 and can.
    row->SetCanBeDeleted(count > 1);
    if (row->placeholderText) row->placeholderText->SetText(isCorrect ? configuration.correctAnswerText : configuration.incorrectAnswerText);
    if (row->imageButton) row->imageButton->gameObject()->SetActive(configuration.answerHasImage);
    if (row->image) row->image->SetSprite(defaultSprite);
    if (row->answerText) row->answerText->SetCharacterLimit(configuration.hasLongAnswer ? 0 : 1);
    return row;
}

void QuestionCardCreate::AddCorrectAnswer() { AddAnswer(true); }

void QuestionCardCreate::OnAddWrongAnswer() {
    AddAnswer(false);
    if (configuration.gameId == GameID::Kartlane) ShowKartlaneWrongButton();
}

void QuestionCardCreate::ShowKartlaneWrongButton() {
    // With a maximum of 3, the button shows at two wrong rows and disappears once the third is
    // added.
    if (addNewWrongAnswerButton) addNewWrongAnswerButton->SetActive(CountWrongAnswers() < configuration.maxWrongAnswer);
}

// The index is a position among all children of the parent, buttons included, not a position among
// the answers. That is why the child must prove to be an answer row before it is destroyed.
void QuestionCardCreate::OnDeleteAnswer(int index) {
    if (!answerListParent || index < 0 || index >= answerListParent->childCount()) return;
    engine::GameObject* child = answerListParent->GetChild(index)->gameObject();
    if (child->GetComponent<AnsweItem>() == nullptr) return;
    child->SetActive(false);
    child->transform()->SetParent(nullptr);
    engine::Object::Destroy(child);
    // The row is already detached, so the recount leaves it out and the button can come back.
    if (configuration.gameId == GameID::Kartlane) ShowKartlaneWrongButton();
}

// Counts the live rows because incorrectCount goes up with each added row but is not lowered by a
// deletion.
int QuestionCardCreate::CountWrongAnswers() const {
    int wrong = 0;
    for (AnsweItem* row : Rows()) wrong += row->isCorrect ? 0 : 1;
    return wrong;
}

int QuestionCardCreate::GetCorrectAnswers(const std::vector<SaveAnswerData>& answers) {
    int n = 0;
    for (const SaveAnswerData& answer : answers) n += answer.isCorrect ? 1 : 0;
    return n;
}

int QuestionCardCreate::GetWrongAnswers(const std::vector<SaveAnswerData>& answers) {
    return static_cast<int>(answers.size()) - GetCorrectAnswers(answers);
}

void QuestionCardCreate::SaveData() {
    SaveQuestionData* question = questionData();
    if (question == nullptr) return;
    question->audio = audio_;
    audio_.reset();
    const std::shared_ptr<engine::media::Sprite>& shown = questionImage ? questionImage->sprite() : defaultSprite;
    // The default picture is only a placeholder and is stored as null, which SetQuestion turns
    // back into the placeholder.
    question->sprite = shown == defaultSprite ? nullptr : shown;
    if (questionText) question->text = questionText->text();
    std::vector<SaveAnswerData> answers;
    for (AnsweItem* row : Rows()) {
        const std::string text = row->answerText ? row->answerText->text() : std::string();
        // A row without text is no answer, even if it has a picture or sound: rows "4", "" and "5"
        // store two answers.
        if (text.empty()) continue;
        SaveAnswerData& answer = answers.emplace_back();
        answer.text = text;
        answer.isCorrect = row->isCorrect;
        const std::shared_ptr<engine::media::Sprite> picture = row->image ? row->image->sprite() : nullptr;
        answer.sprite = picture == defaultSprite ? nullptr : picture;
        answer.audio = row->audio;
    }
    // Replaces the whole list, so answers can change their index in the record after a save.
    question->answers = std::move(answers);
}

void QuestionCardCreate::SetActive(bool v) { gameObject()->SetActive(v); }

void QuestionCardCreate::DeleteThis() {
    if (!afterDelete) return;
    // Runs from a copy, so the action stays valid even if it destroys this card or clears
    // afterDelete.
    std::function<void()> action = afterDelete;
    if (confirmDelete) {
        confirmDelete(action);
    } else {
        action();
    }
}

void QuestionCardCreate::OnTapImageButton() {
    if (!pickPicture) return;
    engine::Ref<QuestionCardCreate> self(this);
    engine::ui::RectTransform* tapped =
        questionImage ? engine::ui::RectTransform::Cast(questionImage->transform()) : nullptr;
    pickPicture(questionImage.Get(), tapped, defaultSprite, [self](std::shared_ptr<engine::media::Sprite> sprite) {
        QuestionCardCreate* card = self.Get();
        // A null choice keeps the present picture. The new one sits in the widget alone until
        // SaveData stores it.
        if (card != nullptr && sprite && card->questionImage) card->questionImage->SetSprite(std::move(sprite));
    });
}
