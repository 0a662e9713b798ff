#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine::media {
class AudioClip;
}
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class InputField;
class Text;
}  // namespace engine::ui

// One answer row of a question card: a text field coloured as a right or a wrong answer,
// an optional picture and a delete button.
class AnsweItem : public engine::Component {
public:
    engine::Color rightAnswerColor{0.82f, 0.94f, 0.84f, 1.0f};
    engine::Color wrongAnswerColor{0.98f, 0.86f, 0.86f, 1.0f};
    engine::Ref<engine::ui::Text> placeholderText;
    engine::Ref<engine::ui::InputField> answerText;
    // The answer's picture; showing the card's default sprite means none.
    engine::Ref<engine::ui::Image> image;
    // The card's default sprite (set by the card).
    std::shared_ptr<engine::media::Sprite> noPicture;
    engine::Ref<engine::ui::Button> imageButton;
    engine::Ref<engine::ui::Image> background;
    // Gets the row's position among its parent's children.
    std::function<void(int)> onDelete;
    bool isCorrect = false;
    engine::Ref<engine::ui::Button> DeleteButton;
    bool canBeDeleted = true;
    // The sound an edited answer came with; this editor shows none, but saving keeps it.
    std::shared_ptr<engine::media::AudioClip> audio;
    // Asks for a picture for the row; set by the card (empty: the button does nothing).
    // (the picture, the tapped rectangle, the sprite that means "no picture", what gets
    // the chosen one).
    std::function<void(engine::ui::Image* shown, engine::ui::RectTransform* tapped,
                       std::shared_ptr<engine::media::Sprite> none,
                       std::function<void(std::shared_ptr<engine::media::Sprite>)> chosen)>
        pickPicture;

    void SetCorrect(bool value);
    void SetCanBeDeleted(bool canItBeDeleted);
    void OnDelete();
    void OnTapImageButton();
};
