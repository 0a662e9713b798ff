#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/games/burstly/ui_element.h"

namespace ZeltorKorvo::Burstly {

// A forgot-user-name or forgot-password form. It sends nothing: its buttons only close it.
class ForgotInfo : public engine::Component {
public:
    bool isForgotUsername = false;
    engine::Ref<UIElement> element;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> firstLabel;
    engine::Ref<engine::ui::Text> secondLabel;
    engine::Ref<engine::ui::InputField> firstField;
    engine::Ref<engine::ui::InputField> secondField;
    engine::Ref<engine::ui::Text> buttonLabel;

    // Writes the form's texts for its kind.
    void Start() override;
    void Button_OnClick();
    void Cancel_OnClick();
    void Close();
};

}  // namespace ZeltorKorvo::Burstly
