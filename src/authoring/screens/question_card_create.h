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
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Image;
class RectTransform;
class InputField;
class Text;
}  // namespace engine::ui

class AnsweItem;

// One question of the question panel's carousel: its text, picture, sound and answer
// rows, shaped by the game's configuration. The card edits one question of the record
// and writes the user's input back when the panel stores it.
class QuestionCardCreate : public engine::Component {
public:
    engine::Ref<engine::ui::Image> questionImage;
    // Makes an empty answer row under the given parent; set by the scene builder.
    std::function<AnsweItem*(engine::Transform*)> answerItemPrefab;
    engine::Ref<engine::ui::InputField> questionText;
    // The answer rows and the two add buttons, in display order.
    engine::Ref<engine::Transform> answerListParent;
    engine::Ref<engine::GameObject> addNewCorrectAnswerButton;
    engine::Ref<engine::GameObject> addNewWrongAnswerButton;
    engine::Ref<engine::ui::Text> numberText;
    engine::Ref<engine::ui::Text> title;
    // Shows whether the question has a sound; the recorder widget takes this place.
    engine::Ref<engine::GameObject> audioRecorder;
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    QuestionConfiguration configuration;
    // Run when the user confirms deleting the card; only the current card has one.
    std::function<void()> afterDelete;
    // Asks the user yes or no; set by the scene builder (empty: deletes at once).
    std::function<void(std::function<void()>)> confirmDelete;
    // Asks for a picture; set by the scene builder (empty: the picture buttons do nothing).
    // (the picture, the tapped rectangle, the sprite that means "no picture", what gets
    // the chosen one).
    std::function<void(engine::ui::Image* shown, engine::ui::RectTransform* tapped,
                       std::shared_ptr<engine::media::Sprite> none,
                       std::function<void(std::shared_ptr<engine::media::Sprite>)> chosen)>
        pickPicture;
    int incorrectCount = 0;
    int correctCount = 0;

    void SetConfiguration(const QuestionConfiguration& value);
    // Shows question `index` of the record.
    void SetQuestion(std::shared_ptr<ResourceData> record, int index);
    void ClearList();
    // Writes the card's input into its question; nothing without one.
    void SaveData();
    void SetActive(bool v);

    AnsweItem* AddAnswer(bool isCorrect);
    void OnAddCorrectAnswer() { AddCorrectAnswer(); }
    void AddCorrectAnswer();
    void OnAddWrongAnswer();
    void OnDeleteAnswer(int index);
    void DeleteThis();
    void OnTapImageButton();

    static int GetCorrectAnswers(const std::vector<SaveAnswerData>& answers);
    static int GetWrongAnswers(const std::vector<SaveAnswerData>& answers);
    int CountWrongAnswers() const;
    // The rows in display order.
    std::vector<AnsweItem*> Rows() const;
    // The question the card holds, or null.
    SaveQuestionData* questionData() const;

private:
    void ShowKartlaneWrongButton();

    std::shared_ptr<ResourceData> record_;
    int index_ = -1;
    // The sound the question had when shown; stored back with the card.
    std::shared_ptr<engine::media::AudioClip> audio_;
};
