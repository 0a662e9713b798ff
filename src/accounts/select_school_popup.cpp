/*
 * Lets a user search for a school, toggle a row and store the choice. FillSchoolsItems hands the
 * keywords to the search, whose rows enable the select button when clicked; ButtonSelectSchool
 * then reads the toggle group and saves the id. A school id above 0 counts as a real choice
 * throughout.
 */
#include "src/accounts/select_school_popup.h"

#include "engine/core/log.h"
#include "src/accounts/school_item.h"
#include "src/accounts/school_search.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

void SelectSchoolPopup::OpenPanel() {
    gameObject()->SetActive(true);
    if (auto* panel = panelSearchSchools.Get()) panel->SetActive(true);
    // A row still toggled from an earlier opening keeps the button usable; with none it starts
    // disabled.
    if (auto* button = selectSchool.Get()) button->SetInteractable(SchoolItem::SelectedSchool(toggleGroup.Get()) > 0);
}

bool SelectSchoolPopup::IsUserInSchool(Persistence& store) {
    const int id = store.GetSchoolID();
    engine::Log::Info("isInSchool: " + std::to_string(id));
    return id > 0;
}

void SelectSchoolPopup::FillSchoolsItems() {
    // A new search withdraws the earlier choice until a row is clicked.
    if (auto* button = selectSchool.Get()) button->SetInteractable(false);
    // The row handlers copy this reference instead of capturing the popup, and test it on each
    // click.
    engine::Ref<engine::ui::Button> select = selectSchool;
    SchoolSearch::Fill(
        webApi, keywords ? keywords->text() : std::string(), itemPrefab.Get(),
        searchBarContent ? searchBarContent->transform() : nullptr, toggleGroup.Get(),
        [] {
            if (auto* popup = SimplePopup::instance.Get()) {
                popup->PopupMessage(LocalizationManger::Localize("school_no_search_term_title"),
                                   LocalizationManger::Localize("school_no_search_term"));
            }
        },
        [select](SchoolItem& item) {
            item.OnClick = [select] {
                if (auto* button = select.Get()) button->SetInteractable(true);
            };
        });
}

void SelectSchoolPopup::ButtonSelectSchool() {
    const int id = SchoolItem::SelectedSchool(toggleGroup.Get());
    // With no row toggled nothing is saved, and the popup still closes.
    if (id > 0 && store != nullptr) store->SaveSchoolID(id);
    ClosePanel();
}

void SelectSchoolPopup::ClosePanel() {
    if (auto* panel = panelSearchSchools.Get()) panel->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo
