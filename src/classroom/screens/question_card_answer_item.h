#pragma once

#include "engine/math/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {
class RemotePicture;
}

namespace UI::Screens {

// One answer of a question card, coloured by whether it is right.
class QuestionCardAnswerItem : public engine::Component {
public:
    engine::Color rightAnswerColor{0.08f, 0.4f, 0.19f, 1.0f};
    engine::Color wrongAnswerColor{0.66f, 0.14f, 0.14f, 1.0f};
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> background;
    // The answer's picture, shown only when it has one.
    engine::Ref<ZeltorKorvoGames::UI::Screens::RemotePicture> picture;

    void SetUp(const std::string& answer, bool isCorrect, const std::string& iconURL = "");
};

}  // namespace UI::Screens
