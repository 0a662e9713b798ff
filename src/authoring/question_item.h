#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "src/authoring/answer_item.h"
#include "src/authoring/answer_item_configuration.h"
#include "src/authoring/image_settable.h"
#include "src/authoring/question_item_configuration.h"
#include "src/authoring/question_item_validation.h"
#include "src/data/resource.h"
#include "src/ui/record_audio.h"
#include "src/web/question_data.h"

class LocalizedText;

namespace ZeltorKorvo {
class AudioManager;
}
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

class QuestionImageImporterPopup;

// One question of the question window: its text, its right and wrong answers within the
// game's limits, and a delete button. It lays itself out and tells the window when its
// height changes.
class QuestionItem : public engine::Component, public IImageSettable {
public:
    static constexpr float kWidth = 500.0f;

    engine::Ref<engine::ui::InputField> textField;
    engine::Ref<LocalizedText> placeholder;
    engine::Ref<engine::ui::Button> deleteButton;
    // Opens the picture popup; it shows the question's picture once there is one.
    engine::Ref<engine::ui::Button> imageImporterButton;
    engine::Ref<engine::ui::Image> imageThumbnail;
    engine::Ref<engine::ui::Button> addCorrectAnswerButton;
    engine::Ref<engine::ui::Button> addIncorrectAnswerButton;
    engine::Ref<engine::GameObject> correctAnswerTitle;
    engine::Ref<engine::GameObject> incorrectAnswerTitle;
    // The question's sound; shown where the game's questions carry sounds.
    engine::Ref<RecordAudio> recordAudio;
    // The server id; -1 for a question not on the service yet.
    int questionID = -1;
    std::function<void(QuestionItem*)> OnDeleteQuestion;
    std::function<void()> OnLayoutChanged;
    // Makes an empty answer row under the given parent (set by the builder).
    std::function<AnswerItem*(engine::Transform* parent)> makeAnswerRow;
    std::shared_ptr<engine::media::Sprite> itemSprite;
    // Whether the question holds a picture: chosen in the editor or loaded with it.
    bool hasImage = false;
    QuestionItemConfiguration questionConfiguration;
    AnswerItemConfiguration answerConfiguration;
    std::vector<engine::Ref<AnswerItem>> answerItems;
    // --- Set by the window that makes the row, before its first frame; the row hands
    // them on to its answers. Empty for a row made without the hub. ---
    Web::WebAPI* webAPI = nullptr;
    // Adds the click sounds of every answer row.
    AudioManager* audioManager = nullptr;
    // The game a saved question is for.
    const Web::AppSettings* appSettings = nullptr;
    // Opened by the picture button; without it the button does nothing.
    engine::Ref<QuestionImageImporterPopup> imageImporterPopup;

    void ConfigureItem(const QuestionItemConfiguration& question, const AnswerItemConfiguration& answers);
    // One empty right answer and one empty wrong answer where the game has those sections.
    void AddDefaultAnswers();
    AnswerItem* AddCorrectAnswerItem();
    AnswerItem* AddIncorrectAnswerItem();
    void OnAddCorrectAnswerItem() { AddCorrectAnswerItem(); }
    void OnAddIncorrectAnswerItem() { AddIncorrectAnswerItem(); }
    // Fills the row from an existing question; the picture arrives on later frames and
    // `finishedCallback` runs once it has (or at once without one).
    void FillQuestionItem(const Models::Question& question, std::function<void()> finishedCallback);
    Web::QuestionData GetQuestionData() const;
    QuestionRowContent Content() const;
    void OnDelete();
    void OnImageImporterClicked();
    void Start() override;

    std::shared_ptr<engine::media::Sprite> GetSprite() const override { return itemSprite; }
    bool HasImage() const override { return hasImage; }
    void OnImageAdded(std::shared_ptr<engine::media::Sprite> sprite) override;

    int CountOf(bool correct) const;
    float Height() const;
    void Layout();

private:
    AnswerItem* AddAnswer(bool correct);
    void OnAnswerDeleted(AnswerItem* answer);
    void UpdateAddButtons();
    bool defaultsAdded_ = false;
};

}  // namespace ZeltorKorvo::Panels
