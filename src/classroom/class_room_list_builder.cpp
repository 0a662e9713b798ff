/*
 * Builds the class-room popup as a tree of widgets and wires it to a ClassRoomList component on
 * its root. Shared layout helpers place the widgets, the component's public fields get the ones it
 * has to read or change, and the buttons' clicks call its methods. Build calls none of those
 * methods itself. The list and the two creation forms share one card: each form lies in its own
 * layer, and activating that layer covers the list.
 */
#include "src/classroom/class_room_list_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/classroom_popup_layout.h"
#include "src/classroom/classroom_window_services.h"
#include "src/core/localized_text.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

using P = ClassroomPopupLayout;

}  // namespace

// Returns the component with its popup still inactive, so the caller has to activate the object to
// show it. The card height also places the bottom buttons of the list and of both forms: 560 - 56
// - 20 puts them at y 484, which leaves 20 below them.
ClassRoomList* ClassRoomListBuilder::Build(engine::Transform* canvas, const ClassroomWindowServices& services) {
    constexpr float kCardHeight = 560.0f;
    auto* card = P::Card("ClassRoomList", canvas, 160.0f, kCardHeight);
    // Card returns the inner white card, whose parent is the popup's root. The component belongs
    // on that root, so that its gameObject() stands for the whole popup, dimmer included.
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<ClassRoomList>();
    // These are plain pointers that the popup does not own, so the services have to outlive it.
    // They can be null when there is no hub.
    popup->webService = services.service;
    popup->webAPI = services.webAPI;
    popup->uiDatabase = services.uiDatabase;
    popup->user = services.user;
    popup->store = services.store;
    popup->appSettings = services.appSettings;
    engine::Ref<ClassRoomList> self(popup);

    auto* icon =
        UiLayout::Place("GameIcon", card, P::kInset, 16.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    popup->gameIcon = icon;
    // The title starts 76 past the inset, which is the 64-wide icon plus a gap of 12, and gives up
    // the same 76 in width to end at the right inset.
    P::Text("Title", card, P::kInset + 76.0f, 16.0f, P::kInner - 76.0f, 64.0f, "class_rooms_title", 28);

    auto* recipient = UiLayout::Place("Recipients", card, P::kInset, 100.0f, P::kInner, 200.0f);
    popup->recipientObject = recipient->gameObject();
    auto* assignment = UiLayout::Place("UserAssignment", recipient, 0.0f, 0.0f, P::kInner, P::kRow);
    popup->userAssignment = assignment->gameObject();
    auto* previous = UiLayout::GlyphButton("PreviousClass", assignment, 0.0f, 0.0f, "<");
    P::Fit(previous, 0.0f, 0.0f, P::kRow, P::kRow);
    // The arrows sit at the two ends of the row. With an inner width of 460 this one starts at
    // 404, and the name between them runs from 64 to 396, 8 clear of each arrow.
    auto* next = UiLayout::GlyphButton("NextClass", assignment, P::kInner - P::kRow, 0.0f, ">");
    P::Fit(next, P::kInner - P::kRow, 0.0f, P::kRow, P::kRow);
    popup->classroomName = P::Text("ClassroomName", assignment, P::kRow + 8.0f, 0.0f, P::kInner - 2 * P::kRow - 16.0f, P::kRow,
                                   "no_classes_found", 24, TextAnchor::MiddleCenter);
    // The key supplies only the first words. With its LocalizedText left on, the label could be
    // set back to that key's words over a class room's name.
    popup->classroomName->gameObject()->GetComponent<LocalizedText>()->SetEnabled(false);
    previous->onClick.AddPersistentListener(self, &ClassRoomList::PreviousClass);
    next->onClick.AddPersistentListener(self, &ClassRoomList::NextClass);
    auto* addStudent =
        P::Button("AddStudentButton", recipient, 0.0f, 80.0f, P::kInner, "create_student_button", UiLayout::kSecondary);
    auto* addClass = P::Button("AddClassroomButton", recipient, 0.0f, 144.0f, P::kInner, "create_classroom_button",
                               UiLayout::kSecondary);
    addStudent->onClick.AddPersistentListener(self, &ClassRoomList::ShowCreateStudent);
    // This goes through OnAddClassroom and not straight to ShowCreateClassroom, which would bypass
    // openClassroomForm when the scene has set it.
    addClass->onClick.AddPersistentListener(self, &ClassRoomList::OnAddClassroom);
    auto* close = P::Button("CloseButton", card, P::kInset, kCardHeight - P::kRow - 20.0f, P::kInner, "close",
                            UiLayout::kNeutral, UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &ClassRoomList::Close);

    // Each creation form is a layer over the card, hidden until its button opens it.
    auto makeLayer = [&](const std::string& name) {
        // The opaque layer is as large as the card, so the list does not show through. It is made
        // after the list's widgets because it has to lie over them.
        auto* layer = UiLayout::Place(name + "Layer", card, 0.0f, 0.0f, P::kCardWidth, kCardHeight);
        layer->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
        auto* panel = UiLayout::Place(name, layer, 0.0f, 0.0f, P::kCardWidth, kCardHeight);
        // Only the layer is switched off; the panel inside keeps its own active flag. To show a
        // form, activate the panel's parent, since activating the returned panel alone changes
        // nothing on screen.
        layer->gameObject()->SetActive(false);
        return panel;
    };
    auto* students = makeLayer("PanelCreateStudents");
    popup->panelCreateStudents = students->gameObject();
    P::Text("Heading", students, P::kInset, 16.0f, P::kInner, P::kRow, "create_student_button", 26);
    popup->studentFirstname = P::Input("StudentFirstname", students, P::kInset, 88.0f, P::kInner, "first_name_hint");
    popup->studentLastName = P::Input("StudentLastName", students, P::kInset, 160.0f, P::kInner, "last_name_hint");
    P::Text("ClassLabel", students, P::kInset, 228.0f, P::kInner, 36.0f, "class_room_label", 20);
    popup->classDropDown = P::Dropdown("ClassDropDown", students, P::kInset, 264.0f, P::kInner);
    P::Text("GradeLabel", students, P::kInset, 328.0f, P::kInner, 36.0f, "grade_label", 20);
    popup->gradeDropDown = P::Dropdown("GradeDropDown", students, P::kInset, 364.0f, P::kInner);
    // Two buttons with a gap of 16 fill the inner width: (460 - 16) / 2 = 222 each, so the second
    // starts at 20 + 222 + 16 = 258 and ends at 480, the right inset.
    const float half = (P::kInner - 16.0f) / 2;
    const float formButtonsY = kCardHeight - P::kRow - 20.0f;
    auto* createStudent =
        P::Button("CreateStudentButton", students, P::kInset, formButtonsY, half, "create", UiLayout::kPrimary);
    auto* cancelStudent = P::Button("CancelButton", students, P::kInset + half + 16.0f, formButtonsY, half, "cancel",
                                    UiLayout::kNeutral, UiLayout::kDark);
    createStudent->onClick.AddPersistentListener(self, &ClassRoomList::CreateStudent);
    cancelStudent->onClick.AddPersistentListener(self, &ClassRoomList::HidePanels);
    // While a form is open, Enter creates and Escape cancels it, not the list below.
    ZeltorKorvo::UI::DialogKeys::Ensure(students->gameObject())->defaultButton = createStudent;

    auto* rooms = makeLayer("PanelCreateClassroom");
    popup->panelCreateClassroom = rooms->gameObject();
    P::Text("Heading", rooms, P::kInset, 16.0f, P::kInner, P::kRow, "create_classroom_button", 26);
    popup->createClassroomName = P::Input("ClassroomName", rooms, P::kInset, 88.0f, P::kInner, "classroom_name_hint");
    popup->classRoomDescription =
        P::Input("ClassroomDescription", rooms, P::kInset, 160.0f, P::kInner, "classroom_description_hint");
    P::Text("TypeLabel", rooms, P::kInset, 228.0f, P::kInner, 36.0f, "class_type_label", 20);
    popup->classesTypesDropdown = P::Dropdown("ClassesTypesDropdown", rooms, P::kInset, 264.0f, P::kInner);
    auto* createRoom =
        P::Button("CreateClassroomButton", rooms, P::kInset, formButtonsY, half, "create", UiLayout::kPrimary);
    auto* cancelRoom = P::Button("CancelButton", rooms, P::kInset + half + 16.0f, formButtonsY, half, "cancel",
                                 UiLayout::kNeutral, UiLayout::kDark);
    createRoom->onClick.AddPersistentListener(self, &ClassRoomList::CreateClassroom);
    cancelRoom->onClick.AddPersistentListener(self, &ClassRoomList::HidePanels);
    // The keys are tied to this form's own panel, as for the student form, so Enter presses the
    // create button of whichever form is open.
    ZeltorKorvo::UI::DialogKeys::Ensure(rooms->gameObject())->defaultButton = createRoom;
    return popup;
}
