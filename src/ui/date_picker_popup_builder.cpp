/*
 * Builds the date picker's object tree in code, as a popup or as an embedded widget. One template,
 * BuildPicker, lays out the card from top to bottom, stores the lists, display, input and toggle
 * template in the picker's fields, and binds the buttons to it. The lists are left empty, to be
 * filled by the picker from the toggle template, and the whole tree is returned inactive.
 * Positions are distances from the card's top left corner.
 */
#include "src/ui/date_picker_popup_builder.h"

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "src/core/localized_text.h"
#include "src/core/on_click.h"
#include "src/ui/ui_layout.h"
#include "src/ui/widgets/date_picker_popup.h"

namespace ZeltorKorvo::UI {

namespace {

using engine::Color;
using engine::ui::TextAnchor;

constexpr float kCardWidth = 500.0f;
constexpr float kCardHeight = 900.0f;
constexpr float kInset = 20.0f;
constexpr float kInner = kCardWidth - 2 * kInset;
const Color kCell{0.93f, 0.94f, 0.96f, 1.0f};
const Color kChosen{0.72f, 0.86f, 0.74f, 1.0f};

// The name matters beyond display: DatePickerCore compares it with "years", "months" and "days" to
// choose what a click sets.
engine::ui::ToggleGroup* Grid(const std::string& name, engine::Transform* card, float y, float h, int columns,
                              float cellHeight) {
    auto* rt = UiLayout::Place(name, card, kInset, y, kInner, h);
    auto* grid = rt->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    grid->spacing = engine::Vector2(6.0f, 6.0f);
    // Cells and the 6 unit gaps between them fill the width exactly: 7 columns give (460 - 36) /
    // 7, about 60.6 each.
    grid->cellSize = engine::Vector2((kInner - 6.0f * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                                     cellHeight);
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return rt->gameObject()->AddComponent<engine::ui::ToggleGroup>();
}

// Its parent must not be one of the grids: filling a group removes all its children, and the
// template would go with them.
engine::GameObject* DateElementTemplate(engine::Transform* parent) {
    auto* rt = UiLayout::Place("DateElement", parent, 0.0f, 0.0f, 60.0f, 48.0f);
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    auto* face = go->AddComponent<engine::ui::Image>();
    face->SetColor(kCell);
    auto* chosen = UiLayout::Panel("Chosen", rt, kChosen);
    // The overlay covers the face, so it lets touches through to it.
    chosen->raycastTarget = false;
    auto* toggle = go->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = chosen;
    UiLayout::AddText(UiLayout::Fill("Label", rt), "", 20, TextAnchor::MiddleCenter, UiLayout::kDark);
    go->AddComponent<OnClick>();
    return go;
}

// The card and its lists, fields and confirm button, for either picker; `popup` adds the
// dimmer and the close button of the window UI's popup.
template <class Picker>
Picker* BuildPicker(engine::Transform* parent, const std::string& name, float width, float height, bool popup) {
    auto* rt = UiLayout::Fill(name, parent);
    engine::GameObject* go = rt->gameObject();
    // Switched off before the picker component is added, and left off: the caller decides when it
    // is shown.
    go->SetActive(false);
    // Added before the card, so it is drawn behind it.
    if (popup) UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.5f));
    // Centres the card in the given area: a width of 720 puts its left edge at (720 - 500) / 2 =
    // 110.
    auto* card = UiLayout::Place("Card", rt, (width - kCardWidth) / 2, (height - kCardHeight) / 2, kCardWidth, kCardHeight);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* picker = go->AddComponent<Picker>();

    auto* title = UiLayout::AddText(UiLayout::Place("Title", card, kInset, 16.0f, kInner, 44.0f), "choose_due_date", 28,
                                    TextAnchor::MiddleCenter, UiLayout::kDark);
    title->gameObject()->AddComponent<LocalizedText>()->key = "choose_due_date";
    picker->dateDisplay = UiLayout::AddText(UiLayout::Place("DateDisplay", card, kInset, 64.0f, kInner, 44.0f), "", 30,
                                            TextAnchor::MiddleCenter, UiLayout::kPrimary);
    picker->yearPicker = Grid("years", card, 120.0f, 56.0f, 5, 50.0f);
    // Twelve months in 3 columns make 4 rows of 50 plus a gap of 6, 224 in all; the list ends at
    // 412, above the days at 424.
    picker->monthPicker = Grid("months", card, 188.0f, 4 * 56.0f, 3, 50.0f);
    // Up to 31 days in 7 columns need 5 rows: 5 × 44 and 4 gaps of 6 make 244, within the 250
    // given, and the area ends at 674, above the input.
    picker->dayPicker = Grid("days", card, 424.0f, 5 * 50.0f, 7, 44.0f);
    picker->dateElementTemplate = DateElementTemplate(card);

    auto* input = UiLayout::MakeInput("DateInput", card, 688.0f, "type_date_hint", false);
    auto* inputRect = engine::ui::RectTransform::Cast(input->transform());
    // Size and position are set again here to fit the field to the card's inner width.
    inputRect->SetSizeDelta(engine::Vector2(kInner, UiLayout::kControlHeight));
    inputRect->SetAnchoredPosition(engine::Vector2(kInset, -688.0f));
    picker->dateInput = input;
    // The field stands out from the white card.
    input->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);

    const float buttonsY = kCardHeight - 20.0f - UiLayout::kControlHeight;
    // Two buttons share the width with a gap of 20: 220 each, the confirm button running from 260
    // to 480. A lone button takes all 460.
    const float buttonWidth = popup ? (kInner - 20.0f) / 2 : kInner;
    const auto place = [&](engine::ui::Button* button, float x) {
        auto* buttonRect = engine::ui::RectTransform::Cast(button->transform());
        buttonRect->SetSizeDelta(engine::Vector2(buttonWidth, UiLayout::kControlHeight));
        buttonRect->SetAnchoredPosition(engine::Vector2(x, -buttonsY));
    };
    auto* confirm = UiLayout::MakeButton("ConfirmButton", card, buttonsY, "choose_date", UiLayout::kPrimary);
    place(confirm, popup ? kInset + buttonWidth + 20.0f : kInset);
    engine::Ref<Picker> self(picker);
    confirm->onClick.AddPersistentListener(self, [](Picker* p) {
        // The date is handed on before the picker closes, and it closes even when PickDate had
        // nothing to hand on.
        p->PickDate();
        p->Close();
    });
    if (popup) {
        auto* closeButton =
            UiLayout::MakeButton("CloseButton", card, buttonsY, "close", UiLayout::kNeutral, UiLayout::kDark);
        place(closeButton, kInset);
        // Closes without PickDate, so the caller receives no date.
        closeButton->onClick.AddPersistentListener(self, &Picker::Close);
    }
    // The text argument is left unused, as OnDateInputEndEdit reads the field through dateInput,
    // set above.
    input->onEndEdit.AddPersistentListener(self, [](Picker* p, const std::string&) { p->OnDateInputEndEdit(); });
    return picker;
}

}  // namespace

DatePickerPopup* DatePickerPopupBuilder::Build(engine::Transform* canvas, float width, float height) {
    return BuildPicker<DatePickerPopup>(canvas, "DatePickerPopup", width, height, true);
}

// Same card without dimmer and close button, so confirming is the only way to close it that is
// built here.
ZeltorKorvoGames::UI::Widgets::DatePickerPopup* DatePickerPopupBuilder::BuildWidget(engine::Transform* parent, float width,
                                                                                    float height) {
    return BuildPicker<ZeltorKorvoGames::UI::Widgets::DatePickerPopup>(parent, "DatePicker", width, height, false);
}

}  // namespace ZeltorKorvo::UI
