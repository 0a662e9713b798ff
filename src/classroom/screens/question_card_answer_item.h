#pragma once

#include "engine/math/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}

namespace UI::Screens {

// One answer of a question card, coloured by whether it is right.
class QuestionCardAnswerItem : public engine::Component {
public:
    engine::Color rightAnswerColor{0.16f, 0.55f, 0.28f, 1.0f};
    engine::Color wrongAnswerColor{0.72f, 0.2f, 0.2f, 1.0f};
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> background;

    void SetUp(const std::string& answer, bool isCorrect);
};

}  // namespace UI::Screens
