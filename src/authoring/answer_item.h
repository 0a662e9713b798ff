#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color32.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/media/sprite.h"
#include "src/authoring/answer_item_configuration.h"
#include "src/authoring/image_settable.h"
#include "src/data/resource.h"

class LocalizedText;

namespace ZeltorKorvo {
class RecordAudio;
}
namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::Panels {

class QuestionImageImporterPopup;

// One answer of a question row: its text, tinted green when right and red when wrong,
// where the game allows a picture (through the question picture popup) and a recorded
// sound, and a delete button.
class AnswerItem : public engine::Component, public IImageSettable {
public:
    static constexpr engine::Color32 kCorrectTint{194, 238, 196, 255};
    static constexpr engine::Color32 kIncorrectTint{251, 176, 176, 255};

    engine::Ref<RecordAudio> audioRecorder;
    engine::Ref<engine::ui::Button> imageImporterButton;
    // Shows the answer's picture on the picture button once there is one.
    engine::Ref<engine::ui::Image> imageThumbnail;
    engine::Ref<engine::ui::InputField> answerText;
    engine::Ref<engine::ui::Button> deleteButton;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<LocalizedText> placeholder;
    std::shared_ptr<engine::media::Sprite> itemSprite;
    // Set once a picture was chosen in the picture popup (a loaded one leaves it alone).
    bool hasImage = false;
    // The sound loaded with an existing answer.
    std::shared_ptr<engine::media::AudioClip> recording;
    bool isCorrect = false;
    // The question row's handler for this row's section; run before the row goes.
    std::function<void(AnswerItem*)> OnDeleteItem;
    AnswerItemConfiguration answerConfiguration;
    // --- Set by the question row that makes it; empty for a row made without the hub ---
    // Whether the app is offline; without it the row counts as online.
    Web::WebAPI* webAPI = nullptr;
    // Opened by the picture button; without it the button does nothing.
    engine::Ref<QuestionImageImporterPopup> imageImporterPopup;

    void ConfigureItem(const AnswerItemConfiguration& configuration);
    void SetAsCorrect();
    void SetAsIncorrect();
    void SetText(const std::string& word);
    std::string GetText() const;
    // The text (cut to the character limit) and the kind of an existing answer at once;
    // its sound and then its picture arrive on later frames, and `finished` runs when both
    // have (or failed), at once when it has neither.
    void FillAnswerItem(const Models::Answer& answer, std::function<void()> finished = {});
    // "icon": the picture as "base64" PNG online, the placeholder address offline; "sound":
    // the recorder's value; offline also the picture's texture and the clip as objects.
    Models::Answer GetAnswer() const;
    // The picture as "base64" PNG data whatever the web client's state ("" without one).
    std::string PicturePayload() const;
    // The recorder's clip as "base64" WAV data ("" without one).
    std::string SoundPayload() const;
    void OnDelete();
    void OnImageImporterClicked();
    // Places the row's controls for its width (the shown buttons at the right end).
    void Layout(float width, float height);

    std::shared_ptr<engine::media::Sprite> GetSprite() const override { return itemSprite; }
    bool HasImage() const override { return hasImage; }
    void OnImageAdded(std::shared_ptr<engine::media::Sprite> sprite) override;

private:
    bool Offline() const;
    void Mark(bool correct);
    void ShowSprite();
    engine::Routine LoadMedia(std::string sound, std::string picture, std::function<void()> finished);
};

}  // namespace ZeltorKorvo::Panels
