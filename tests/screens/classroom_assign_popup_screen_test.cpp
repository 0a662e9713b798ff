// The screen UI's class-room screens and popups as a teacher sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language: every
// named control on screen and apart from the others, every text fitting and legible.
// The popup that assigns a resource or a spark to a class room's students.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/core/localization_manger.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/classroom_screens_support.h"

namespace classroomscreens {
namespace {

using zeltor_screens::ScreenPlayer;
using namespace ZeltorKorvoGames::UI::Screens;
using Name = ClassroomScreenName;

// Opens the assign popup for a known resource and feeds it one room by hand, so the student rows
// don't depend on what a service returns. In this mode the resource settles the title and the
// game: the title input group stays off and the game dropdown is shown but locked.
TEST_P(ClassroomScreensScreen, AssignPopupInResourceMode) {
    Reveal(Name::ClassroomDetails);
    auto* popup = manager->GetScreen<ClassroomDetails>()->assignPopup.Get();
    ASSERT_NE(popup, nullptr);
    ZeltorKorvoGames::Core::Resource resource;
    resource.id = 77;
    resource.title = Spanish() ? "Animales del bosque" : "Forest animals";
    resource.gameID = GameID::quizmore;
    popup->OpenForResource(resource);
    // The opening may have raised the shared confirmation question. It is switched off when there
    // is one, so that it does not end up in the capture.
    if (auto* question = ClassroomPopups::confirmation.Get()) question->Popup->SetActive(false);
    ClassInfo room;
    room.classID = 0;
    room.className = "Room 4 Readers";
    auto mika = Kid("Mika", 40, 1);
    // Only Mika gets a picture; Leonardo goes without, so the list holds a row of each kind.
    mika.avatar = WritePicture(Media(), "mika.png", 90, 200, 120);
    room.students = {mika, Kid("Leonardo", 10, 2)};
    // The rows are looked up by position after this call: Mika is first in the room and becomes
    // SelectableStudentItem0.
    popup->RefreshStudentslList({room});
    auto* avatar = Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0")->GetComponent<RemotePicture>();
    // The avatar arrives over several frames, so frames run until it reports loaded. If it never
    // does, the test stops here instead of capturing an unfinished row.
    ASSERT_TRUE(screen.RunUntil([&] { return avatar->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(popup->gameObject(), "assign_popup_resource",
                   {"Card/Title", "Card/ClassDropdown", "Card/GamesDropdown", "Card/MessageInput", "Card/DueDateLabel",
                    "Card/EarlierDate", "Card/DateButton", "Card/LaterDate", "Card/StudentList", "Card/SelectAllButton",
                    "Card/SelectedCount", "Card/CloseButton", "Card/AssignButton"});
    EXPECT_FALSE(Child(popup->gameObject(), "Card/TitleGroup")->activeSelf());
    // The localized prefix and the resource's title are joined with nothing between them, so any
    // space has to be part of the translation. In Spanish the title ends in "Animales del bosque".
    EXPECT_EQ(popup->title->text(), LocalizationManger::Localize("assigning_for") + resource.title);
    // The resource already carries its game, quizmore here, so the teacher must not be able to
    // pick another.
    EXPECT_FALSE(popup->gamesDropdown->interactable());
    ScreenPlayer::ExpectLaidOut({Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/Box"),
                                 Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/Avatar"),
                                 Child(popup->gameObject(), "Card/StudentList/Content/SelectableStudentItem0/StudentName")});
}

// Opens the same popup for a spark, where the teacher types a title and picks a game. Beyond the
// layout it checks the date label, the selection count and the icons of the game dropdown, both
// closed and open.
TEST_P(ClassroomScreensScreen, AssignPopupInSparkMode) {
    Reveal(Name::ClassroomDetails);
    auto* popup = manager->GetScreen<ClassroomDetails>()->assignPopup.Get();
    ASSERT_NE(popup, nullptr);
    // The mode flag is set first, so that it is already in place when the popup opens.
    popup->isAssignSparkPopup = true;
    popup->OpenAssignPopup();
    // The offline question of the opening is not what this shot shows.
    if (auto* question = ClassroomPopups::confirmation.Get()) question->Popup->SetActive(false);
    ClassInfo room;
    room.classID = 0;
    room.className = "Room 4 Readers";
    room.students = {Kid("Mika", 40, 1), Kid("Leonardo", 10, 2)};
    popup->RefreshStudentslList({room});
    // Selecting both students gives the count label something to show: it must read "2 " followed
    // by the localized word for students.
    popup->SelectALlStudents(true);
    // The widest due date: two-digit month and day.
    popup->assignmentDate = *engine::text::DateTime::FromParts(2026, 12, 28);
    // A shift by zero keeps the date just assigned and makes the popup write it to its label,
    // which then reads 12/28/2026.
    popup->ShiftDate(0);
    screen.StepFrames(10);
    // The month comes first in both languages; the expected text does not depend on the test's
    // parameter.
    EXPECT_EQ(popup->dateText->text(), "12/28/2026");
    ExpectReadable(popup->gameObject(), "assign_popup",
                   {"Card/Title", "Card/ClassDropdown", "Card/GamesDropdown", "Card/TitleGroup/TitleInput",
                    "Card/MessageInput", "Card/DueDateLabel", "Card/EarlierDate", "Card/DateButton", "Card/LaterDate",
                    "Card/StudentList", "Card/SelectAllButton", "Card/SelectedCount", "Card/CloseButton",
                    "Card/AssignButton"});
    EXPECT_EQ(popup->selectedStudentsCount->text(), "2 " + LocalizationManger::Localize("students"));
    // The test picks no game itself, so 1 is the entry the popup starts with in spark mode. The
    // icon check below ties that entry to Kartlane.
    EXPECT_EQ(popup->gamesDropdown->value(), 1);
    // The chosen game shows its icon before its name, and so does each game of the open list.
    auto* icon = popup->gamesDropdown->captionImage.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isActiveAndEnabled());
    EXPECT_EQ(icon->sprite(), popup->gameIcons->GetSprite(GameID::Kartlane));
    // The icon's rectangle is held against the drawn ink of the caption, not the caption's own
    // rectangle, since only glyphs running into the icon would be a visible clash.
    EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(icon->gameObject()),
                                       ScreenPlayer::InkBox(popup->gamesDropdown->captionText.Get())));
    // The open list is looked up only after Show and two frames, which leave time for it to be
    // laid out and drawn.
    popup->gamesDropdown->Show();
    screen.StepFrames(2);
    ASSERT_NE(popup->gamesDropdown->list(), nullptr);
    // An item's name joins its index and its caption, so this lookup also pins Gulpfin to index 2,
    // right after the preselected game.
    auto* item = popup->gamesDropdown->list()->transform()->Find("Content/Item 2: Gulpfin");
    ASSERT_NE(item, nullptr);
    auto* picture = item->Find("Item Image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->gameObject()->GetComponent<engine::ui::Image>()->sprite(),
              popup->gameIcons->GetSprite(GameID::Gulpfin));
    // The language goes into the file name, as in classroom_assign_popup_games_es.png, so the two
    // runs do not overwrite each other's picture.
    ASSERT_TRUE(screen.Capture(std::string("classroom_assign_popup_games_") + GetParam() + ".png"));
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.checkBehind = false;
    auto* label = item->Find("Item Label")->gameObject()->GetComponent<engine::ui::Text>();
    screen.ExpectLegible(label, rules);
    EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(picture->gameObject()), ScreenPlayer::InkBox(label)));
    popup->gamesDropdown->Hide();
}

}  // namespace
}  // namespace classroomscreens
