#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color32.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/authoring/answer_item_configuration.h"
#include "src/data/resource.h"

class LocalizedText;

namespace ZeltorKorvo::Panels {

// One answer of a question row: its text, tinted green when right and red when wrong,
// and a delete button.
class AnswerItem : public engine::Component {
public:
    static constexpr engine::Color32 kCorrectTint{194, 238, 196, 255};
    static constexpr engine::Color32 kIncorrectTint{251, 176, 176, 255};

    engine::Ref<engine::ui::InputField> answerText;
    engine::Ref<engine::ui::Button> deleteButton;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<LocalizedText> placeholder;
    bool isCorrect = false;
    // The question row's handler for this row's section; run before the row goes.
    std::function<void(AnswerItem*)> OnDeleteItem;
    AnswerItemConfiguration answerConfiguration;

    void ConfigureItem(const AnswerItemConfiguration& configuration);
    void SetAsCorrect();
    void SetAsIncorrect();
    void SetText(const std::string& word);
    std::string GetText() const;
    // The text (cut to the character limit) and the kind of an existing answer.
    void FillAnswerItem(const Models::Answer& answer);
    Models::Answer GetAnswer() const;
    void OnDelete();

private:
    void Mark(bool correct);
};

}  // namespace ZeltorKorvo::Panels
