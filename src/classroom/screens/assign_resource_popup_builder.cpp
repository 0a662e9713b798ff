/*
 * Lays out the assign popup in code: an overlay with one card of controls, then the date picker
 * and the closing animation. Controls go into the popup's public fields and their events are bound
 * to its methods, so the popup must exist before the first control is wired. Student rows are not
 * made here; the popup only receives a factory for them. Positions are fixed numbers that run down
 * the card, from the title at 10 to the bottom buttons at 826, so changing one block's height
 * means moving those below it.
 */
#include "src/classroom/screens/assign_resource_popup_builder.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/classroom/screens/student_item.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/ui/date_picker_popup_builder.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

using P = ClassroomScreenLayout;

// The item, the toggle and the toggle's target image all sit on the row object itself, so the
// whole row stands for the choice and the small box only displays it.
Popups::SelectableStudentItem* MakeSelectableRow(Transform* parent, const ClassroomServices& services) {
    auto* rt = P::Row("SelectableStudentItem", parent, 60.0f);
    auto* item = rt->gameObject()->AddComponent<Popups::SelectableStudentItem>();
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    // The margins centre the parts: the box takes 12 + 36 + 12 = 60 of the row's height, the check
    // 6 + 24 + 6 = 36 of the box, and the avatar 6 + 48 + 6 = 60 of the row.
    auto* box = UiLayout::Place("Box", rt, 12.0f, 12.0f, 36.0f, 36.0f);
    box->gameObject()->AddComponent<engine::ui::Image>()->SetColor(PopupLayout::kNeutral);
    auto* mark = UiLayout::Place("Check", box, 6.0f, 6.0f, 24.0f, 24.0f);
    auto* check = mark->gameObject()->AddComponent<engine::ui::Image>();
    check->SetColor(P::kGo);
    // The check is attached before the state is set, so the toggle already has its graphic when it
    // starts off. Setting the state without notifying keeps a new row from reporting a choice
    // nobody made.
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    item->toggle = toggle;
    item->studentAvatar = P::PictureAt("Avatar", rt, 58.0f, 6.0f, 48.0f, 48.0f, services);
    // The avatar ends at 58 + 48 = 106, so the name starts 14 after it and stops 20 before the
    // row's right edge.
    item->studentName = P::Plain("StudentName", rt, 120.0f, 0.0f, P::kRowW - 140.0f, 60.0f, 22, TextAnchor::MiddleLeft);
    return item;
}

}  // namespace

// The returned popup lives on the overlay object under the canvas, so the caller gets a pointer to
// use, not an object to delete.
Popups::AssignResourcePopup* AssignResourcePopupBuilder::Build(Transform* canvas, const ClassroomServices& services) {
    using Popup = Popups::AssignResourcePopup;
    GameObject* go = PopupLayout::Overlay("AssignResourcePopup", canvas);
    auto* popup = go->AddComponent<Popup>(services);
    // Each step takes 20 off both sides: with a kW of 540 the card is 500 wide and its content
    // 460. The x of 20 used for the card and its controls relies on this.
    const float cardW = P::kW - 40.0f;
    const float innerW = cardW - 40.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 24.0f, cardW, 912.0f);
    popup->title = P::Plain("Title", card, 20.0f, 10.0f, innerW, 50.0f, 26, TextAnchor::MiddleCenter);
    // Captures the locals by reference, which holds only because the helper is used inside this
    // call and never stored.
    auto dropdown = [&](const std::string& name, float y) {
        auto* rt = UiLayout::Place(name, card, 20.0f, y, innerW, 56.0f);
        auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(PopupLayout::kNeutral);
        auto* d = rt->gameObject()->AddComponent<engine::ui::Dropdown>();
        d->targetGraphic = face;
        d->captionText = P::Plain("Label", rt, 14.0f, 0.0f, innerW - 28.0f, 56.0f, 22, TextAnchor::MiddleLeft);
        return d;
    };
    popup->classDropdown = dropdown("ClassDropdown", 66.0f);
    // The class dropdown needs a listener because another class means other students. The games
    // dropdown gets none here, as its value is read on assigning.
    popup->classDropdown->onValueChanged.AddPersistentListener(Ref<Popup>(popup), &Popup::OnClaseChanged);
    popup->gamesDropdown = dropdown("GamesDropdown", 130.0f);
    // The chosen game's icon before its name ("choose a game" has none).
    popup->gameIcons = Widgets::GamesIconsAsset::Painted();
    {
        auto* games = popup->gamesDropdown.Get();
        auto* icon = UiLayout::Place("Icon", games->transform(), 10.0f, 6.0f, 44.0f, 44.0f)
                         ->gameObject()
                         ->AddComponent<engine::ui::Image>();
        // The icon lies on top of the dropdown, so it must not catch taps meant for it. It starts
        // disabled because no game is chosen yet.
        icon->raycastTarget = false;
        icon->SetEnabled(false);
        games->captionImage = icon;
        // The icon ends at 10 + 44 = 54, so the caption moves from 14 to 62. Its width shrinks to
        // innerW - 76 to keep the right edge at innerW - 14, as in the class dropdown.
        auto* label = engine::ui::RectTransform::Cast(games->captionText->transform());
        label->SetAnchoredPosition(engine::Vector2(62.0f, 0.0f));
        label->SetSizeDelta(engine::Vector2(innerW - 76.0f, 56.0f));
    }
    // The input sits in a group of its own so that it can be shown or hidden as one object. The
    // message keeps its fixed place at 262 either way.
    auto* titleGroup = UiLayout::Place("TitleGroup", card, 20.0f, 194.0f, innerW, 60.0f);
    popup->titleGroup = titleGroup->gameObject();
    popup->titleField =
        PopupLayout::MakeInput("TitleInput", titleGroup, 0.0f, 0.0f, innerW, 60.0f, "assign_spark_title", false);
    popup->assignmentMessage =
        PopupLayout::MakeInput("MessageInput", card, 20.0f, 262.0f, innerW, 100.0f, "assign_message_hint", true);
    PopupLayout::Label("DueDateLabel", card, 20.0f, 372.0f, 180.0f, 56.0f, "assign_due_date", 22,
                       TextAnchor::MiddleLeft);
    UiLayout::GlyphButton("EarlierDate", card, 206.0f, 368.0f, "<")
        ->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::OnEarlierDate);
    // All the room between the two arrows: a date of two-digit month and day keeps to one line.
    {
        // A tap on the date opens the picker.
        auto* dateButton = UiLayout::Place("DateButton", card, 272.0f, 368.0f, innerW - 320.0f, 64.0f);
        // The button runs from 272 to innerW - 48, which leaves 4 before the later arrow at innerW
        // - 44.
        auto* face = dateButton->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(PopupLayout::kNeutral);
        auto* open = dateButton->gameObject()->AddComponent<engine::ui::Button>();
        open->targetGraphic = face;
        open->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::DatePicker);
        popup->dateText =
            P::Plain("DateText", dateButton, 0.0f, 4.0f, innerW - 320.0f, 56.0f, 22, TextAnchor::MiddleCenter);
        // The text covers most of the button, so it lets taps through to the button's face.
        popup->dateText->raycastTarget = false;
    }
    UiLayout::GlyphButton("LaterDate", card, innerW - 44.0f, 368.0f, ">")
        ->onClick.AddPersistentListener(Ref<Popup>(popup), &Popup::OnLaterDate);
    popup->studentsListParent = PopupLayout::ScrollList("StudentList", card, 20.0f, 444.0f, innerW, 294.0f, 6.0f);
    // The services are captured by value because the factory outlives this call, while the
    // parameter is only a reference.
    popup->studentRowPrefab = [services](Transform* parent) { return MakeSelectableRow(parent, services); };
    // Two columns with a gap of 16: the right one starts at 20 + half + 16 = 36 + half and ends at
    // 20 + innerW, level with the full-width controls.
    const float half = (innerW - 16.0f) / 2;
    auto* all = PopupLayout::MakeButton("SelectAllButton", card, 20.0f, 748.0f, half, 60.0f, "select_all",
                                        PopupLayout::kNeutral, PopupLayout::kDark);
    all->onClick.AddPersistentListener(Ref<Popup>(popup), [](Popup* p) { p->SelectALlStudents(true); });
    popup->selectedStudentsCount =
        P::Plain("SelectedCount", card, 36.0f + half, 748.0f, half, 60.0f, 22, TextAnchor::MiddleCenter);
    P::Button("CloseButton", card, 20.0f, 826.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup, &Popup::Close,
              PopupLayout::kDark);
    P::Button("AssignButton", card, 36.0f + half, 826.0f, half, 68.0f, "assign", P::kGo, popup,
              &Popup::OnAssignButtonPressed);
    // The picker hangs on the overlay, not on the card, so it can span the full screen and is not
    // scaled by the card's clips.
    popup->datePicker = ZeltorKorvo::UI::DatePickerPopupBuilder::BuildWidget(go->transform(), P::kW, UiLayout::kHeight);
    // Closing shrinks the card away before the popup switches off.
    auto shrink = [card](const char* name, float length, float from, float to) {
        // Two keys, one at each end of the clip, scale x and y alike and leave z at 1.
        auto clip = std::make_shared<engine::anim::AnimationClip>(name, length);
        clip->AddLocalScaleTrack(card,
                                 {{0.0f, engine::Vector3(from, from, 1.0f)}, {length, engine::Vector3(to, to, 1.0f)}});
        return clip;
    };
    auto* animator = go->AddComponent<engine::anim::Animator>();
    // Both keys hold scale 1, so playing this state restores the full size after an exit clip has
    // left the card at 0.8.
    animator->AddState(Popup::kShownState, shrink("assign_popup_shown", 0.01f, 1.0f, 1.0f));
    // The clip's length is the same constant as the popup's closing delay; a longer clip would be
    // cut off when the popup switches off.
    animator->AddState(ZeltorScreen::kExitState, shrink("assign_popup_exit", Popup::kCloseSeconds, 1.0f, 0.8f));
    animator->SetDefaultState(Popup::kShownState);
    popup->animator = animator;
    return popup;
}

}  // namespace ZeltorKorvoGames::UI::Screens
