#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/authoring/screens/question_configuration.h"
#include "src/authoring/screens/resource_data.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

class QuestionCardCreate;
class ILocalization;

// The question editor inside the create resource screen: a carousel of three cards (the
// question before, the current one and the one after) over the record's question list,
// which it edits in place, with add, step, delete and finish.
class AddQuestionPanel : public engine::Component {
public:
    engine::Ref<engine::Transform> questionCardsParent;
    engine::Ref<QuestionCardCreate> questionCardLeft;
    engine::Ref<QuestionCardCreate> questionCardCenter;
    engine::Ref<QuestionCardCreate> questionCardRight;
    engine::Ref<engine::ui::Text> createQuestionsTitle;
    engine::Ref<engine::GameObject> noQuestionMessage;
    engine::Ref<engine::ui::Text> addItemButton;
    engine::Ref<engine::ui::Text> progressText;
    // Run by the finish button after the current card is stored; set by the screen.
    std::function<void()> onComplete;
    QuestionConfiguration configuration;
    // Ids of saved questions the user deleted, in deletion order. They are kept across
    // reopenings of the panel on the same record, until the screen saves or starts a new
    // record.
    std::vector<int> questionsToDeleteIDs;
    // The current question is pageIndex + 1.
    int pageIndex = -1;
    std::shared_ptr<ResourceData> resourceData;
    // Looks up the panel's texts; set by the builder (without one they show their keys).
    std::shared_ptr<ILocalization> localization;

    void Open(std::shared_ptr<ResourceData> record);
    void Close();
    void OnBack() { Close(); }
    void OnAddQuestion();
    void AddQuestion(const SaveQuestionData& question);
    void OnNextQuestion();
    void OnPreviousQuestion();
    void OnSaveAndFinnish();
    void DeleteCurrent();
    void RefreshList();
    int QuestionCount() const;

private:
    void ShowCard(QuestionCardCreate* card, int index);
};
