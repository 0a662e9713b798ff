/*
 * Builds the search panel's object tree under the canvas and connects it to a SearchPanel
 * component. The component is created first, so that the controls can be stored in its fields and
 * the listeners can refer to it; two helpers make the category toggles and the dropdowns. Controls
 * sit at fixed offsets within the card, the last ending at 616 of its 640 height. The game
 * dropdown gets its options from SearchPanel::Awake, and onSearchFilter is left for the caller to
 * set.
 */
#include "src/resources/screens/search_panel_builder.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/core/i_localization.h"
#include "src/data/grade_converter.h"
#include "src/resources/screens/search_panel.h"
#include "src/ui/popup_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

// The card is 40 narrower than the layout and its content 40 narrower again, which matches the x
// of 20 used for both below.
constexpr float kCardW = UiLayout::kWidth - 40.0f;
constexpr float kInnerW = kCardW - 40.0f;
constexpr float kRow = 60.0f;
const Color kChosen{0.12f, 0.32f, 0.66f, 1.0f};

// The name matters beyond the object: SearchPanel::OnSearch compares it to tell the categories
// apart. The label takes the upper 50 of the 60 high row, and the bar sits below it at 50 to 56.
engine::ui::Toggle* Category(const std::string& name, Transform* parent, float x, float w, const std::string& key,
                             engine::ui::ToggleGroup* group) {
    auto* rt = UiLayout::Place(name, parent, x, 0.0f, w, kRow);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(PopupLayout::kNeutral);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    // The mark of the chosen category: a bar under its label.
    auto* mark = UiLayout::Place("Checkmark", rt, 8.0f, kRow - 10.0f, w - 16.0f, 6.0f);
    auto* bar = mark->gameObject()->AddComponent<engine::ui::Image>();
    bar->SetColor(kChosen);
    // The bar is decoration and must not catch taps meant for the toggle.
    bar->raycastTarget = false;
    toggle->graphic = bar;
    PopupLayout::Label("Label", rt, 4.0f, 0.0f, w - 8.0f, kRow - 10.0f, key, 20, TextAnchor::MiddleCenter);
    toggle->SetGroup(group);
    return toggle;
}

// The options may be empty here and added later. The caption is inset by 12 on both sides.
engine::ui::Dropdown* Choice(const std::string& name, Transform* parent, float y, const std::vector<std::string>& options) {
    auto* rt = UiLayout::Place(name, parent, 20.0f, y, kInnerW, kRow);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(PopupLayout::kNeutral);
    auto* dropdown = rt->gameObject()->AddComponent<engine::ui::Dropdown>();
    dropdown->targetGraphic = face;
    dropdown->captionText = UiLayout::AddText(UiLayout::Place("Label", rt, 12.0f, 0.0f, kInnerW - 24.0f, kRow), "", 22,
                                              TextAnchor::MiddleLeft, PopupLayout::kDark);
    dropdown->AddOptions(options);
    return dropdown;
}

}  // namespace

SearchPanel* SearchPanelBuilder::Build(Transform* canvas, const ResourceScreenServices& services) {
    engine::GameObject* go = PopupLayout::Overlay("SearchPanel", canvas);
    auto* panel = go->AddComponent<SearchPanel>(services);
    Ref<SearchPanel> self(panel);
    auto* card = PopupLayout::Card("MainPanel", go->transform(), 20.0f, 150.0f, kCardW, 640.0f);
    panel->mainPanel = card->gameObject();
    PopupLayout::Label("Title", card, 20.0f, 14.0f, kInnerW, 50.0f, "search_button", 28, TextAnchor::MiddleCenter);

    auto* row = UiLayout::Place("Categories", card, 20.0f, 76.0f, kInnerW, kRow);
    auto* group = row->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    panel->categorytoggleGroup = group;
    // Three equal widths with two gaps of 8: an inner width of 616 would give 200 each, at 0, 208
    // and 416.
    const float third = (kInnerW - 16.0f) / 3;
    panel->allGamesToggle = Category("AllGames", row, 0.0f, third, "all_games", group);
    panel->myGamesToggle = Category("MyGames", row, third + 8.0f, third, "my_games", group);
    panel->favoriteToggle = Category("Favorites", row, 2 * (third + 8.0f), third, "favorites", group);
    panel->allGamesToggle->SetIsOnWithoutNotify(true);

    panel->gamesDropdown = Choice("GameDropdown", card, 152.0f, {});
    std::vector<std::string> grades;
    // TakeGameAndGrade later turns these names back into ids by their text, so a changed label
    // must still be one GradeConverter can read. The list needs at least one grade, since front()
    // on an empty vector is undefined.
    for (const auto& grade : GradeConverter::GetListOfGrades()) grades.push_back(GradeConverter::GetGradeNameByID2(grade.old_id));
    // The "all" row: a label the grade table does not know reads as every grade.
    grades.front() = services.localization ? services.localization->GetText("all_grade_bar") : "All";
    panel->gradesDropdown = Choice("GradeDropdown", card, 228.0f, grades);
    panel->searchInputField = PopupLayout::MakeInput("Keyword", card, 20.0f, 304.0f, kInnerW, kRow, "search_keyword", false);
    // This listener is how the keyword reaches the filter; OnSearch does not read the box.
    panel->searchInputField->onValueChanged.AddPersistentListener(
        self, [](SearchPanel* p, const std::string& text) { p->OnKeywordChange(text); });

    // Two columns with a gap of 16: the right one starts at 20 + half + 16, hence 36 + half, and
    // ends level with the full-width rows.
    const float half = (kInnerW - 16.0f) / 2;
    PopupLayout::MakeButton("AssignedButton", card, 20.0f, 384.0f, half, 64.0f, "assigned", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SearchPanel::OnAssignedClicked);
    PopupLayout::MakeButton("OfflineButton", card, 36.0f + half, 384.0f, half, 64.0f, "offline", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SearchPanel::OnOfflineClicked);
    PopupLayout::MakeButton("ClearButton", card, 20.0f, 464.0f, half, 64.0f, "search_clear", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SearchPanel::OnClear);
    PopupLayout::MakeButton("SearchButton", card, 36.0f + half, 464.0f, half, 64.0f, "search_button", PopupLayout::kPrimary)
        ->onClick.AddPersistentListener(self, &SearchPanel::OnSearch);
    PopupLayout::MakeButton("CloseButton", card, 20.0f, 552.0f, kInnerW, 64.0f, "cancel", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SearchPanel::Close);
    return panel;
}

}  // namespace ZeltorKorvoGames::UI::Screens
