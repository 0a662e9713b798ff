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
class PopupManager;
class User;

// The window UI's school choice in front of the class-room creation: a user whose record
// names a school goes straight on; any other searches, toggles a row and selects.
class PanelSelectSchool : public engine::Component {
public:
    // --- The hub's, given by the scene builder ---
    Web::WebAPI* webApi = nullptr;
    // A user whose record names a school needs no choice.
    const User* user = nullptr;
    // Keeps the chosen school.
    Persistence* store = nullptr;
    PopupManager* popupManager = nullptr;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::ui::InputField> keywords;
    engine::Ref<engine::GameObject> panelCreateClassRoom;
    engine::Ref<engine::GameObject> panelCreateStudent;
    engine::Ref<engine::GameObject> panelSearchSchools;
    engine::Ref<engine::GameObject> searchBarContent;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Button> SelectSchool;

    void Start() override;

    void OpenCreateClassPanel();
    // Select works once a row is toggled on, not merely once rows exist.
    void FillSchoolsItems();
    // Stores the toggled row's school and opens the class-room creation; with no row
    // toggled it does nothing.
    void ButtonSelectSchool();
    // Hides the search without a choice; the class-room form stays closed.
    void CloseSearch();
};

}  // namespace ZeltorKorvo
