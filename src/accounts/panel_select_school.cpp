/*
 * Leads to the class-room form, through a school search where the user has no school yet.
 * OpenCreateClassPanel picks the road, FillSchoolsItems lists the matches, and ButtonSelectSchool
 * stores the toggled one and opens the form. The select button is disabled before each search and
 * enabled again by a click on a row.
 */
#include "src/accounts/panel_select_school.h"

#include "src/accounts/school_item.h"
#include "src/accounts/school_search.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

void PanelSelectSchool::Start() {
    if (popupManager == nullptr) popupManager = ZeltorLibUI::Popups;
}

void PanelSelectSchool::OpenCreateClassPanel() {
    // A school id of 12 opens the form at once; 0, or a user without data, opens the search with
    // its old rows removed.
    if (user != nullptr && user->HasData() && user->SchoolID() > 0) {
        if (auto* panel = panelCreateClassRoom.Get()) panel->SetActive(true);
        return;
    }
    if (auto* content = searchBarContent.Get()) {
        for (engine::Transform* child : content->transform()->children()) engine::Object::Destroy(child->gameObject());
    }
    if (auto* button = SelectSchool.Get()) button->SetInteractable(false);
    if (auto* panel = panelSearchSchools.Get()) panel->SetActive(true);
}

void PanelSelectSchool::FillSchoolsItems() {
    // Repeats the fallback from Start, so the empty-result notice has its popups even if Start has
    // not run.
    if (popupManager == nullptr) popupManager = ZeltorLibUI::Popups;
    if (auto* button = SelectSchool.Get()) button->SetInteractable(false);
    // The callbacks capture these two copies and not the panel itself, so they do not depend on
    // its lifetime.
    engine::Ref<engine::ui::Button> select = SelectSchool;
    PopupManager* popups = popupManager;
    SchoolSearch::Fill(
        webApi, keywords ? keywords->text() : std::string(), itemPrefab.Get(),
        searchBarContent ? searchBarContent->transform() : nullptr, toggleGroup.Get(),
        [popups] {
            if (popups != nullptr) popups->ShowNotificationMessage(LocalizationManger::Localize("school_search_empty"));
        },
        [select](SchoolItem& item) {
            item.OnClick = [select] {
                if (auto* button = select.Get()) button->SetInteractable(true);
            };
        });
}

void PanelSelectSchool::ButtonSelectSchool() {
    const int id = SchoolItem::SelectedSchool(toggleGroup.Get());
    // Zero or less means no choice, the same bound as in OpenCreateClassPanel; the search then
    // stays open.
    if (id <= 0) return;
    if (store != nullptr) store->SaveSchoolID(id);
    CloseSearch();
    if (auto* panel = panelCreateClassRoom.Get()) panel->SetActive(true);
}

void PanelSelectSchool::CloseSearch() {
    if (auto* panel = panelSearchSchools.Get()) panel->SetActive(false);
}

}  // namespace ZeltorKorvo
