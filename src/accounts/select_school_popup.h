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

class Persistence;

// The screen UI's school choice for a teacher who belongs to none: search by keyword,
// toggle a row, select.
class SelectSchoolPopup : public engine::Component {
public:
    // The popup of the screen UI; empty once its object is gone.
    static inline engine::Ref<SelectSchoolPopup> instance;

    // --- The hub's, given by the scene builder ---
    Web::WebAPI* webApi = nullptr;
    // Keeps the chosen school.
    Persistence* store = nullptr;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::ui::InputField> keywords;
    engine::Ref<engine::GameObject> panelSearchSchools;
    engine::Ref<engine::GameObject> searchBarContent;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Button> selectSchool;

    void InitSingleton() { instance = this; }
    void Awake() override { InitSingleton(); }

    void OpenPanel();
    // Whether the school kept in `store` (or the user's first school) is a real one.
    static bool IsUserInSchool(Persistence& store);
    void FillSchoolsItems();
    // Stores the toggled row's school and hides the popup.
    void ButtonSelectSchool();
    // Hides the popup without a choice.
    void ClosePanel();
};

}  // namespace ZeltorKorvo
