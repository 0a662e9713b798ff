#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle_group.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo {

// The screen UI's school choice for a teacher who belongs to none: search by keyword,
// toggle a row, select.
class SelectSchoolPopup : public engine::Component {
public:
    // The popup of the screen UI; empty once its object is gone.
    static inline engine::Ref<SelectSchoolPopup> instance;

    Web::WebAPI* webApi = nullptr;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::ui::InputField> keywords;
    engine::Ref<engine::GameObject> panelSearchSchools;
    engine::Ref<engine::GameObject> searchBarContent;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Button> selectSchool;

    void InitSingleton() { instance = this; }
    void Awake() override { InitSingleton(); }
    void Start() override;

    void OpenPanel();
    // Whether the stored school (or the user's first school) is a real one.
    static bool IsUserInSchool();
    void FillSchoolsItems();
    // Stores the toggled row's school and hides the popup.
    void ButtonSelectSchool();
    // Hides the popup without a choice.
    void ClosePanel();
};

}  // namespace ZeltorKorvo
