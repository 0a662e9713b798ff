/*
 * Steps a three-card view over the record's question list and edits that list in place. pageIndex
 * is the left card's question, so the current one is pageIndex + 1, and at either end of the list
 * an outer card falls outside it and ShowCard hides it. Adding, stepping and deleting change the
 * list or pageIndex and then call RefreshList, which saves the center card before binding all
 * three again. Those actions first store or drop the center card's input and unbind it.
 */
#include "src/authoring/screens/add_question_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/authoring/screens/configure_question_forms.h"
#include "src/authoring/screens/question_card_create.h"

int AddQuestionPanel::QuestionCount() const {
    return resourceData ? static_cast<int>(resourceData->questions.size()) : 0;
}

void AddQuestionPanel::Open(std::shared_ptr<ResourceData> record) {
    if (!record) return;
    // Deletions belong to one record: a new record starts a new list.
    if (record != resourceData) questionsToDeleteIDs.clear();
    resourceData = std::move(record);
    gameObject()->SetActive(true);
    for (QuestionCardCreate* card : {questionCardLeft.Get(), questionCardCenter.Get(), questionCardRight.Get()}) {
        if (card != nullptr) card->SetActive(false);
    }
    configuration = ConfigureQuestionForms::GetConfigurationFromGameID(resourceData->gameId, localization.get());
    for (QuestionCardCreate* card : {questionCardLeft.Get(), questionCardCenter.Get(), questionCardRight.Get()}) {
        if (card != nullptr) card->SetConfiguration(configuration);
    }
    if (createQuestionsTitle) createQuestionsTitle->SetText(configuration.createquestionTitle);
    if (addItemButton) addItemButton->SetText(configuration.addItemButtonText);
    engine::Ref<AddQuestionPanel> self(this);
    if (QuestionCardCreate* center = questionCardCenter.Get()) {
        center->afterDelete = [self] {
            if (auto* panel = self.Get()) panel->DeleteCurrent();
        };
    }
    pageIndex = -1;
    RefreshList();
}

void AddQuestionPanel::Close() { gameObject()->SetActive(false); }

void AddQuestionPanel::ShowCard(QuestionCardCreate* card, int index) {
    if (card == nullptr) return;
    card->ClearList();
    if (index < 0 || index >= QuestionCount()) {
        card->SetQuestion(nullptr, -1);
        card->SetActive(false);
        return;
    }
    card->SetConfiguration(configuration);
    card->SetQuestion(resourceData, index);
    card->SetActive(true);
}

void AddQuestionPanel::RefreshList() {
    const int count = QuestionCount();
    if (noQuestionMessage) noQuestionMessage->SetActive(count == 0);
    // Saved before ShowCard, which clears the card and binds it again; input typed since the last
    // save would otherwise be lost.
    if (QuestionCardCreate* center = questionCardCenter.Get()) center->SaveData();
    ShowCard(questionCardLeft.Get(), pageIndex);
    ShowCard(questionCardCenter.Get(), pageIndex + 1);
    ShowCard(questionCardRight.Get(), pageIndex + 2);
    if (progressText) {
        progressText->gameObject()->SetActive(count > 0);
        progressText->SetText(std::to_string(pageIndex + 2) + "/" + std::to_string(count));
    }
}

void AddQuestionPanel::OnAddQuestion() { AddQuestion(SaveQuestionData{}); }

void AddQuestionPanel::AddQuestion(const SaveQuestionData& question) {
    if (!resourceData) return;
    // The current card goes into its question before the list grows under it.
    if (QuestionCardCreate* center = questionCardCenter.Get()) {
        center->SaveData();
        center->SetQuestion(nullptr, -1);
    }
    resourceData->questions.push_back(question);
    // The new last question becomes current: with three questions pageIndex is 1, the center shows
    // index 2, the right card's index 3 is hidden and the progress reads 3/3.
    pageIndex = QuestionCount() - 2;
    RefreshList();
}

void AddQuestionPanel::OnNextQuestion() {
    // Stops on the last question and also on an empty list, where the bound is -2.
    if (pageIndex >= QuestionCount() - 2) return;
    if (QuestionCardCreate* center = questionCardCenter.Get()) {
        center->SaveData();
        // Unbound here because RefreshList calls SaveData on this card again before ShowCard binds
        // it to the next question.
        center->SetQuestion(nullptr, -1);
    }
    pageIndex += 1;
    RefreshList();
}

void AddQuestionPanel::OnPreviousQuestion() {
    if (pageIndex < 0) return;
    if (QuestionCardCreate* center = questionCardCenter.Get()) {
        center->SaveData();
        center->SetQuestion(nullptr, -1);
    }
    pageIndex -= 1;
    RefreshList();
}

void AddQuestionPanel::OnSaveAndFinnish() {
    // Called for the SaveData inside it, so the current card is stored before onComplete runs.
    RefreshList();
    if (onComplete) onComplete();
}

void AddQuestionPanel::DeleteCurrent() {
    const int current = pageIndex + 1;
    if (!resourceData || current < 0 || current >= QuestionCount()) return;
    // The card's input is dropped with its question.
    if (QuestionCardCreate* center = questionCardCenter.Get()) center->SetQuestion(nullptr, -1);
    const int id = resourceData->questions[static_cast<std::size_t>(current)].id;
    // Only non-negative ids are kept for deletion; a question without one just leaves the list.
    if (id >= 0) questionsToDeleteIDs.push_back(id);
    resourceData->questions.erase(resourceData->questions.begin() + current);
    // The last remaining question becomes current; when none remains pageIndex is -2, and the next
    // add brings it back to -1.
    pageIndex = QuestionCount() - 2;
    RefreshList();
}
