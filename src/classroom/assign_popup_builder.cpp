/*
 * Lays out the assignment wizard in code: a header, three tabs, three panels in one shared
 * rectangle, the buttons below them and a separate date picker. The AssignPopup component receives
 * the services first, then references to the widgets it works with later. Control passes to it
 * through listeners: a tab that turns on calls ChangeUITabTo, and a button calls the matching
 * popup method. Positions are worked out from a few constants, and siblings made later lie in
 * front, so both the numbers and the order of creation matter.
 */
#include "src/classroom/assign_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/classroom_popup_layout.h"
#include "src/classroom/classroom_window_services.h"
#include "src/classroom/kid_item.h"
#include "src/core/localized_text.h"
#include "src/ui/date_picker_popup.h"
#include "src/ui/date_picker_popup_builder.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

using P = ClassroomPopupLayout;

// Makes the one row that the popup keeps as studentTemplate. The services pointer and the child
// widgets are stored in the row's KidItem, so whoever fills a row needs no lookup by name.
KidItem* StudentRowTemplate(engine::Transform* parent, const ClassroomWindowServices& services) {
    auto* rt = UiLayout::Place("StudentRow", parent, 0.0f, 0.0f, P::kInner, P::kRow);
    // States the row height to a layout group as well, since the list column does not stretch its
    // children.
    rt->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(P::kRow);
    auto* row = rt->gameObject()->AddComponent<KidItem>();
    row->webAPI = services.webAPI;
    auto* toggle = P::CheckBox("Toggle", rt, 0.0f, 0.0f, 60.0f, "");
    row->toggle = toggle;
    auto* icon =
        UiLayout::Place("UserIcon", rt, 64.0f, 4.0f, 48.0f, 48.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    icon->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "kid_avatar_default"));
    row->userIcon = icon;
    // The name starts 12 units right of the picture, which ends at 64 + 48 = 112, and takes the
    // rest of the row. The start offset and the amount taken off the width have to stay equal.
    row->usernameText = P::Text("Username", rt, 124.0f, 0.0f, P::kInner - 124.0f, P::kRow, "", 22);
    // Uses the picture's own columns, 64 to 112, so the dots stand where the picture will be.
    auto* spinner = P::Text("Spinner", rt, 64.0f, 0.0f, 48.0f, P::kRow, "", 18, TextAnchor::MiddleCenter);
    spinner->SetText("...");
    spinner->gameObject()->SetActive(false);
    row->spinner = spinner->gameObject();
    // Left inactive so that the template does not show up as a row without a student.
    rt->gameObject()->SetActive(false);
    return row;
}

}  // namespace

AssignPopup* AssignPopupBuilder::Build(engine::Transform* canvas, const ClassroomWindowServices& services) {
    constexpr float kCardHeight = 820.0f;
    auto* card = P::Card("AssignPopup", canvas, 70.0f, kCardHeight);
    // The component sits on the card's parent, so switching that object off or removing it takes
    // the whole card along.
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<AssignPopup>();
    popup->webService = services.service;
    popup->webAPI = services.webAPI;
    popup->uiDatabase = services.uiDatabase;
    popup->user = services.user;
    popup->appSettings = services.appSettings;
    // Target of every listener bound below. The lambdas get the popup as their argument, so they
    // capture nothing.
    engine::Ref<AssignPopup> self(popup);

    auto* icon =
        UiLayout::Place("GameIcon", card, P::kInset, 16.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    popup->GameIcon = icon;
    // The 64 wide icon plus a gap of 12 gives the 76 that moves the title right and narrows it by
    // the same amount.
    popup->title = P::Text("Title", card, P::kInset + 76.0f, 16.0f, P::kInner - 76.0f, 64.0f, "", 24);

    auto* tabs = UiLayout::Place("Tabs", card, P::kInset, 96.0f, P::kInner, P::kRow);
    // Three tabs with two gaps of 8 fill the row: the last one starts at 2 * (tabWidth + 8) and
    // ends at 3 * tabWidth + 16, which is kInner.
    const float tabWidth = (P::kInner - 16.0f) / 3;
    engine::ui::Text* recipientsLabel = nullptr;
    popup->dateTab = P::Tab("DateTab", tabs, 0.0f, tabWidth, "assign_tab_date", nullptr);
    popup->recipientsTab = P::Tab("RecipientsTab", tabs, tabWidth + 8.0f, tabWidth, "student", &recipientsLabel);
    popup->recipientsTabText = recipientsLabel;
    // The label follows the user's group, so it is not bound to one key.
    recipientsLabel->gameObject()->GetComponent<LocalizedText>()->SetEnabled(false);
    popup->messageTab = P::Tab("MessageTab", tabs, 2 * (tabWidth + 8.0f), tabWidth, "assign_tab_message", nullptr);
    // A tab also reports when it is switched off, so only the one turning on may change the page.
    // The other two tabs follow the same rule.
    popup->dateTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::dateTabString);
    });
    popup->recipientsTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::recipientsTabString);
    });
    popup->messageTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::messageTabString);
    });

    // All three panels take this rectangle, from 168 down to 648, so one covers another unless it
    // is hidden.
    constexpr float kPanelsY = 168.0f;
    constexpr float kPanelsH = 480.0f;
    // Recipients first, so that the date panel starts in front.
    engine::GameObject* recipients = P::TabPanel("RecipientsPanel", card, kPanelsY, kPanelsH);
    popup->recipientsObject = recipients;
    popup->assignSelf = P::CheckBox("AssignSelf", recipients->transform(), P::kInset, 0.0f, P::kInner, "assign_to_myself");
    auto* picker = UiLayout::Place("ClassPicker", recipients->transform(), P::kInset, 64.0f, P::kInner, P::kRow);
    // Kept as one object, so the arrows and the class name can be hidden together.
    popup->classPickerObject = picker->gameObject();
    auto* previous = UiLayout::GlyphButton("PreviousClass", picker, 0.0f, 0.0f, "<");
    // Both arrows become squares of kRow, the size that the width of the class name counts on.
    P::Fit(previous, 0.0f, 0.0f, P::kRow, P::kRow);
    auto* next = UiLayout::GlyphButton("NextClass", picker, P::kInner - P::kRow, 0.0f, ">");
    P::Fit(next, P::kInner - P::kRow, 0.0f, P::kRow, P::kRow);
    // Leaves kRow + 8 free on each side for the arrows, hence the 2 * kRow + 16 taken off the
    // width.
    popup->classNameText = P::Text("ClassName", picker, P::kRow + 8.0f, 0.0f, P::kInner - 2 * P::kRow - 16.0f, P::kRow, "", 24,
                                   TextAnchor::MiddleCenter);
    previous->onClick.AddPersistentListener(self, &AssignPopup::PreviousClass);
    next->onClick.AddPersistentListener(self, &AssignPopup::NextClass);
    popup->selectAllToggle = P::CheckBox("SelectAll", recipients->transform(), P::kInset, 128.0f, P::kInner, "select_all");
    popup->selectAllToggle->onValueChanged.AddPersistentListener(self, &AssignPopup::UserSelectionToggle);
    // Starts at 192 and is 480 - 200 = 280 high, so it ends at 472, 8 units above the bottom of
    // the panel.
    auto* area = UiLayout::Place("UserAssignment", recipients->transform(), P::kInset, 192.0f, P::kInner, kPanelsH - 200.0f);
    popup->userAssignment = area->gameObject();
    auto* list = UiLayout::Place("Content", area, 0.0f, 0.0f, P::kInner, kPanelsH - 200.0f);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 4.0f;
    // Rows keep their own height and stay packed at the top instead of spreading over the 280
    // units.
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    popup->content = list;
    // Placed next to the content column and not inside it, so work on the column's children leaves
    // the template alone.
    popup->studentTemplate = StudentRowTemplate(area, services);
    // Lies over the first row of the list area, so it belongs on screen only while the list is
    // empty.
    popup->noStudentsObject =
        P::Text("NoStudents", area, 0.0f, 0.0f, P::kInner, P::kRow, "no_students", 22, TextAnchor::MiddleCenter)
            ->gameObject();

    engine::GameObject* message = P::TabPanel("MessagePanel", card, kPanelsY, kPanelsH);
    popup->messageObject = message;
    popup->titleField = P::Input("TitleField", message->transform(), P::kInset, 0.0f, P::kInner, "assign_spark_title");
    popup->messageField = P::Input("MessageField", message->transform(), P::kInset, 72.0f, P::kInner, "assign_message_hint");

    engine::GameObject* date = P::TabPanel("DatePanel", card, kPanelsY, kPanelsH);
    popup->dateObject = date;
    P::Text("DueDateLabel", date->transform(), P::kInset, 0.0f, P::kInner, P::kRow, "assign_due_date", 24);
    auto* dateButton = P::Button("DatePickerButton", date->transform(), P::kInset, 64.0f, P::kInner, "", UiLayout::kNeutral,
                                 UiLayout::kDark);
    popup->datePickerButton = dateButton;
    // P::Button returns only the button, so its label has to be looked up among the children.
    popup->datePickerText = dateButton->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    // The label carries the chosen date and not a translation; an active LocalizedText could write
    // over it.
    if (auto* key = dateButton->gameObject()->GetComponentInChildren<LocalizedText>(true)) key->SetEnabled(false);

    const float half = (P::kInner - 16.0f) / 2;
    // 168 + 480 + 16 = 664. The button rows follow the panels, so a taller panel also needs a
    // taller card.
    const float buttonsY = kPanelsY + kPanelsH + 16.0f;
    // Next and Assign take the same left half, so showing one means hiding the other.
    popup->nextButton = P::Button("NextButton", card, P::kInset, buttonsY, half, "next", UiLayout::kSecondary);
    popup->assignButton = P::Button("AssignButton", card, P::kInset, buttonsY, half, "assign", UiLayout::kPrimary);
    auto* close = P::Button("CloseButton", card, P::kInset + half + 16.0f, buttonsY, half, "close", UiLayout::kNeutral,
                            UiLayout::kDark);
    popup->createNewButton = P::Button("CreateNewButton", card, P::kInset, buttonsY + P::kRow + 16.0f, P::kInner,
                                       "assign_create_new", UiLayout::kNeutral, UiLayout::kDark);
    popup->nextButton->onClick.AddPersistentListener(self, &AssignPopup::NextTab);
    popup->assignButton->onClick.AddPersistentListener(self, &AssignPopup::Assign);
    close->onClick.AddPersistentListener(self, &AssignPopup::Close);
    popup->createNewButton->onClick.AddPersistentListener(self, &AssignPopup::OpenCreationWindows);

    // The due-date picker opens over the wizard.
    ZeltorKorvo::DatePickerPopup* picker2 =
        ZeltorKorvo::UI::DatePickerPopupBuilder::Build(canvas, UiLayout::kWidth, UiLayout::kHeight);
    // Built on the canvas and not inside the card, so the picker is an object of its own beside
    // the wizard.
    popup->datePickerPopup = picker2;
    engine::Ref<ZeltorKorvo::DatePickerPopup> pickerRef(picker2);
    dateButton->onClick.AddPersistentListener(self, [](AssignPopup* p) {
        // Tested on every click, because the picker can be destroyed separately from the wizard.
        if (!p->datePickerPopup) return;
        p->DatePicker();
        p->datePickerPopup->gameObject()->SetActive(true);
        // The last sibling is drawn on top. Without this, anything added to the canvas after the
        // picker would cover it.
        p->datePickerPopup->transform()->SetAsLastSibling();
    });
    return popup;
}
