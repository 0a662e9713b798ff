/*
 * Shows one found school on a toggle row and reports when it is ticked. SetData fills a fresh row,
 * Start and OnDestroy pair the toggle's listener, and SelectedSchool reads the choice back from
 * the group.
 */
#include "src/accounts/school_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ZeltorKorvo {

void SchoolItem::SetData(const Models::SchoolData& school, engine::ui::ToggleGroup* group) {
    schoolID = school.id;
    if (auto* text = schoolNameText.Get()) text->SetText(school.name);
    if (auto* text = schoolCityText.Get()) text->SetText(school.city);
    if (auto* text = schoolCountryText.Get()) text->SetText(school.country);
    // Looks the toggle up afresh because toggle_ is set only in Start, and a search calls this
    // right after creating the row.
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) toggle->SetGroup(group);
}

void SchoolItem::Start() {
    toggle_ = GetComponent<engine::ui::Toggle>();
    if (auto* toggle = toggle_.Get()) toggle->onValueChanged.AddListener(this, &SchoolItem::OnToggle);
}

void SchoolItem::OnDestroy() {
    if (auto* toggle = toggle_.Get()) toggle->onValueChanged.RemoveListener(this, &SchoolItem::OnToggle);
}

void SchoolItem::OnToggle(bool isSelected) {
    engine::Log::Info(std::string("SchoolItem: ") + (OnClick ? "action set" : "no action"));
    // Unticking also arrives here but does not run the action.
    if (isSelected && OnClick) OnClick();
}

int SchoolItem::SelectedSchool(const engine::ui::ToggleGroup* group) {
    if (group == nullptr) return 0;
    int id = 0;
    for (engine::ui::Toggle* toggle : group->ActiveToggles()) {
        if (auto* item = toggle->GetComponent<SchoolItem>()) id = item->schoolID;
    }
    return id;
}

}  // namespace ZeltorKorvo
