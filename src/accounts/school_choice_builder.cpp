/*
 * Builds the widget tree for finding and picking a school, once as a popup over the canvas and
 * once as a layer inside another form. Both hosts use the same steps: BuildSearch lays out the
 * controls for a given size and returns them in SearchParts, then Wire stores them in the host
 * component and connects the buttons. The builder does no searching itself; the controls call the
 * host's own methods. Services are read from the hub once, at build time, and copied into the host
 * before it is wired.
 */
#include "src/accounts/school_choice_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/accounts/panel_select_school.h"
#include "src/accounts/school_item.h"
#include "src/accounts/select_school_popup.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::PopupLayout;
using UI::UiLayout;

constexpr float kPad = 20.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kButtonHeight = 60.0f;
// The popup's card on the 540x960 menu.
constexpr float kCardX = 20.0f;
// 110 above and 740 of card leave 110 below on a height of 960, so the card sits in the middle.
constexpr float kCardY = 110.0f;
// On a width of 540 this gives 500, with 20 free on each side.
constexpr float kCardWidth = UiLayout::kWidth - 2 * kCardX;
constexpr float kCardHeight = 740.0f;

// The controls both choices are made of.
struct SearchParts {
    // Plain pointers that own nothing; they only carry the controls from BuildSearch to Wire
    // within one build call.
    engine::GameObject* rowTemplate = nullptr;
    engine::ui::InputField* keywords = nullptr;
    engine::ui::Button* search = nullptr;
    engine::ui::RectTransform* content = nullptr;
    engine::ui::ToggleGroup* group = nullptr;
    engine::ui::Button* select = nullptr;
    engine::ui::Button* close = nullptr;
};

// One found school: a tick box, the name on top, city and country below; the whole row is
// the toggle. Built inactive under an inactive holder, so a search's copies are the only
// rows in the list.
engine::GameObject* RowTemplate(Transform* parent, float width) {
    auto* holder = UiLayout::Place("SchoolTemplates", parent, 0.0f, 0.0f, 0.0f, 0.0f);
    // The row's own active flag is not touched here; it is the holder that hides it. A copy placed
    // under the visible list is therefore not held back by this object.
    holder->gameObject()->SetActive(false);
    auto* rt = UiLayout::Place("SchoolItem", holder, 0.0f, 0.0f, width, kRowHeight);
    rt->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kRowHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    // A box of 40 in a row of 76 leaves 18 above and below, which centres it.
    auto* box = UiLayout::Place("Box", rt, 10.0f, 18.0f, 40.0f, 40.0f);
    auto* boxFace = box->gameObject()->AddComponent<engine::ui::Image>();
    boxFace->SetColor(PopupLayout::kNeutral);
    // The box, the tick and the three texts are taken out of hit testing, so a tap on them reaches
    // the row's face and with it the toggle.
    boxFace->raycastTarget = false;
    auto* tick = UiLayout::Panel("Checkmark", box, UiLayout::kPrimary);
    tick->raycastTarget = false;
    toggle->graphic = tick;
    auto* item = rt->gameObject()->AddComponent<SchoolItem>();
    const float textX = 62.0f;
    // The text starts 12 after the box, which ends at 50, and stops 8 before the row's end. In the
    // popup the row is 448 wide, so the text gets 448 - 62 - 8 = 378.
    const float textW = width - textX - 8.0f;
    item->schoolNameText = PopupLayout::Label("Name", rt, textX, 4.0f, textW, 36.0f, "", 22, TextAnchor::MiddleLeft);
    // City and country share the second line, apart enough to read as two words.
    const float half = textW * 0.45f;
    // Each half takes 45% of the text width, which leaves a tenth as the gap. With 378 the city
    // ends at about 232 and the country starts at about 270.
    item->schoolCityText = PopupLayout::Label("City", rt, textX, 40.0f, half, 32.0f, "", 18, TextAnchor::MiddleLeft);
    item->schoolCountryText =
        PopupLayout::Label("Country", rt, textX + textW - half, 40.0f, half, 32.0f, "", 18, TextAnchor::MiddleLeft);
    for (auto* text : {item->schoolNameText.Get(), item->schoolCityText.Get(), item->schoolCountryText.Get()}) {
        text->raycastTarget = false;
    }
    return rt->gameObject();
}

// Title, hint, keyword field, search button, the result list and the two buttons, laid out
// top-down on `panel` (`width` x `height`); the list takes the height left over.
SearchParts BuildSearch(Transform* panel, float width, float height) {
    SearchParts parts;
    const float inner = width - 2 * kPad;
    PopupLayout::Label("Title", panel, kPad, 14.0f, inner, 48.0f, "school_choice_title", 28, TextAnchor::MiddleLeft);
    PopupLayout::Label("Hint", panel, kPad, 62.0f, inner, 50.0f, "school_choice_hint", 19, TextAnchor::MiddleLeft);
    parts.keywords = PopupLayout::MakeInput("Keywords", panel, kPad, 118.0f, inner, kButtonHeight,
                                            "school_choice_keyword", false);
    parts.search = PopupLayout::MakeButton("SearchButton", panel, kPad, 188.0f, inner, kButtonHeight, "search_button",
                                           UiLayout::kSecondary);
    // The search button ends at 188 + 60 = 248, so the list starts 14 below it, the same gap it
    // keeps above the bottom buttons.
    const float listY = 262.0f;
    // The buttons hang from the bottom edge and the list fills the rest. At a height of 740 they
    // start at 660 and the list gets 660 - 14 - 262 = 384; a height of 356 or less would leave no
    // list at all.
    const float buttonsY = height - kButtonHeight - kPad;
    parts.content = PopupLayout::ScrollList("SchoolList", panel, kPad, listY, inner, buttonsY - 14.0f - listY, 6.0f);
    parts.group = parts.content->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    // Lets the user untick the chosen row, so the group can have no active toggle and
    // SchoolItem::SelectedSchool can return 0.
    parts.group->allowSwitchOff = true;
    // Two equal buttons with 16 between them: an inner width of 460 gives 222 each, and Close
    // starts at 258 and ends at 480, 20 before the card's edge.
    const float half = (inner - 16.0f) / 2;
    parts.select = PopupLayout::MakeButton("SelectButton", panel, kPad, buttonsY, half, kButtonHeight,
                                           "school_choice_select", UiLayout::kPrimary);
    // Nothing is ticked yet, so Select starts disabled. The builder does not enable it later; that
    // is left to the host.
    parts.select->SetInteractable(false);
    parts.close = PopupLayout::MakeButton("CloseButton", panel, kPad + half + 16.0f, buttonsY, half, kButtonHeight,
                                          "close", PopupLayout::kNeutral, PopupLayout::kDark);
    parts.rowTemplate = RowTemplate(panel, inner - 12.0f);
    return parts;
}

// Hands the parts to a choice (the popup or the panel, whose select buttons go by
// different names) and binds its controls: search (also on Enter), select and close.
template <class TChoice>
void Wire(TChoice* choice, const SearchParts& parts, engine::GameObject* searchPanel,
          engine::Ref<engine::ui::Button> TChoice::*select, void (TChoice::*close)()) {
    // Both host types must offer these members under the same names, since the template sets them
    // directly; only the select button and the close method are passed as member pointers.
    choice->itemPrefab = parts.rowTemplate;
    choice->keywords = parts.keywords;
    choice->panelSearchSchools = searchPanel;
    choice->searchBarContent = parts.content->gameObject();
    choice->toggleGroup = parts.group;
    choice->*select = parts.select;
    engine::Ref<TChoice> self(choice);
    parts.search->onClick.AddPersistentListener(self, &TChoice::FillSchoolsItems);
    // onSubmit hands over the field's text but FillSchoolsItems takes no argument, so this lambda
    // drops it.
    parts.keywords->onSubmit.AddPersistentListener(self, [](TChoice* p, const std::string&) { p->FillSchoolsItems(); });
    parts.select->onClick.AddPersistentListener(self, &TChoice::ButtonSelectSchool);
    parts.close->onClick.AddPersistentListener(self, close);
}

}  // namespace

SelectSchoolPopup* SchoolChoiceBuilder::BuildPopup(Transform* canvas) {
    engine::GameObject* overlay = PopupLayout::Overlay("SelectSchoolPopup", canvas);
    auto* card = PopupLayout::Card("PanelSearchSchools", overlay->transform(), kCardX, kCardY, kCardWidth, kCardHeight);
    const SearchParts parts = BuildSearch(card, kCardWidth, kCardHeight);
    // The component sits on the overlay, while the card inside it is what the popup receives as
    // its search panel.
    auto* popup = overlay->AddComponent<SelectSchoolPopup>();
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    popup->webApi = services.webAPI;
    popup->store = services.store;
    Wire(popup, parts, card->gameObject(), &SelectSchoolPopup::selectSchool, &SelectSchoolPopup::ClosePanel);
    // The instance exists while the popup is still hidden.
    popup->InitSingleton();
    return popup;
}

PanelSelectSchool* SchoolChoiceBuilder::BuildPanel(Transform* parent, float width, float height) {
    auto* holder = UiLayout::Place("PanelSelectSchool", parent, 0.0f, 0.0f, width, height);
    auto* layer = UiLayout::Fill("PanelSearchSchools", holder);
    layer->gameObject()->AddComponent<engine::ui::Image>()->SetColor(PopupLayout::kCard);
    const SearchParts parts = BuildSearch(layer, width, height);
    layer->gameObject()->SetActive(false);
    // The component goes on the holder rather than on the layer, so hiding the layer does not
    // switch the panel itself off. The panel reaches the layer through panelSearchSchools.
    auto* panel = holder->gameObject()->AddComponent<PanelSelectSchool>();
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    panel->webApi = services.webAPI;
    panel->user = services.user;
    panel->store = services.store;
    Wire(panel, parts, layer->gameObject(), &PanelSelectSchool::SelectSchool, &PanelSelectSchool::CloseSearch);
    return panel;
}

}  // namespace ZeltorKorvo
