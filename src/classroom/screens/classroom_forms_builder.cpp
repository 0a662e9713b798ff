/*
 * Builds two input forms on the same pattern: a bar with a back button and title, two text inputs,
 * a dropdown with a notice below it, and a create button. The builders only place widgets and
 * store them in the screen's fields; filling the dropdown and reading the inputs is left to the
 * screen, whose create method runs on the button's click. Each form is registered last, with its
 * fields already set.
 */
#include "src/classroom/screens/classroom_forms_builder.h"

#include <string>

#include "engine/ui/input_field.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/ui/popup_layout.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

using P = ClassroomScreenLayout;

}  // namespace

// Widgets share a margin of 40 on both sides, hence the width kW - 80. They are stacked by fixed
// offsets, so making one taller means moving those below it.
void ClassroomFormsBuilder::BuildCreateClassroom(Transform* canvas, ScreenManager& manager,
                                                 const ClassroomServices& services) {
    Transform* bar = nullptr;
    auto* screen = P::MakeScreen<CreateClassroom>("CreateClassroom", canvas, &bar, services);
    P::BackGlyph(bar, screen, &CreateClassroom::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, "create_classroom_button", 30,
                       TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->classroomName = UiLayout::MakeInput("ClassroomName", root, 150.0f, "classroom_name_hint", false);
    screen->classroomDescription =
        UiLayout::MakeInput("ClassroomDescription", root, 240.0f, "classroom_description_hint", false);
    // Ends at 330 + 40 = 370, just above the dropdown at 374.
    PopupLayout::Label("TypeLabel", root, 40.0f, 330.0f, P::kW - 80.0f, 40.0f, "class_type_label", 22,
                       TextAnchor::MiddleLeft);
    screen->classesType = UiLayout::MakeDropdown("ClassType", root, 374.0f);
    // The wording is fixed by its key, so the screen only has to decide whether the notice is
    // visible; it is not hidden here.
    auto* hint = PopupLayout::Label("NoTypesText", root, 40.0f, 456.0f, P::kW - 80.0f, 60.0f, "create_class_no_type", 20,
                                    TextAnchor::MiddleLeft, P::kMuted);
    screen->noTypesText = hint;
    screen->createButton = P::Button("CreateButton", root, 40.0f, 530.0f, P::kW - 80.0f, 72.0f, "create", P::kGo, screen,
                                     &CreateClassroom::OnCreateClass);
    // Copies the field set just above, so createButton has to be assigned first.
    screen->defaultButton = screen->createButton;
    P::Register(manager, ClassroomScreenName::CreateClassroom, screen);
}

// Uses the same offsets as the class room form, so a layout change in one usually belongs in the
// other too.
void ClassroomFormsBuilder::BuildCreateStudent(Transform* canvas, ScreenManager& manager,
                                               const ClassroomServices& services) {
    Transform* bar = nullptr;
    auto* screen = P::MakeScreen<CreateStudent>("CreateStudent", canvas, &bar, services);
    P::BackGlyph(bar, screen, &CreateStudent::NavigateBack);
    PopupLayout::Label("Title", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, "create_student_button", 30,
                       TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->studentName = UiLayout::MakeInput("FirstName", root, 150.0f, "first_name_hint", false);
    screen->studentLastname = UiLayout::MakeInput("LastName", root, 240.0f, "last_name_hint", false);
    PopupLayout::Label("GradeLabel", root, 40.0f, 330.0f, P::kW - 80.0f, 40.0f, "grade_label", 22, TextAnchor::MiddleLeft);
    screen->grades = UiLayout::MakeDropdown("Grade", root, 374.0f);
    // Made without a text key, unlike the notice for missing class types, so the screen has to set
    // the words itself before showing it.
    screen->noGradesText =
        P::Plain("NoGradesText", root, 40.0f, 456.0f, P::kW - 80.0f, 60.0f, 20, TextAnchor::MiddleLeft, P::kMuted);
    screen->createButton = P::Button("CreateButton", root, 40.0f, 530.0f, P::kW - 80.0f, 72.0f, "create", P::kGo, screen,
                                     &CreateStudent::OnCreateStudent);
    screen->defaultButton = screen->createButton;
    P::Register(manager, ClassroomScreenName::CreateStudent, screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
