// The screen UI's resource detail overlay and its popups as a signed-in student sees them on
// the 540x960 portrait screen, drawn offscreen, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "tests/screens/resource_list_screen_support.h"

namespace resourcelistscreen {
namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Follows one resource from its card into the overlay: the first card is opened, the overlay's
// title is compared with the card's own resource, then its buttons, texts and icon are checked.
// The half second stepped before the capture comes before the measurements too, so the picture
// shows the state that the checks judged.
TEST_P(ResourceListScreenShot, DetailIsLaidOutAndLegible) {
    // Registered before OpenList, so the expectation is already in place for whatever is logged
    // while the list opens as well as at the captures.
    screen.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(OpenList());
    // front() needs at least one card. OpenList ends without a fatal failure only after the list's
    // data is non-empty and another half second has been stepped.
    ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
    // The tap itself is driven in the end-to-end test of the list.
    card->OnClick();
    auto* detail = list->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([detail] { return detail->gameObject()->activeInHierarchy(); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("resource_detail_") + GetParam() + ".png"));
    // Compared with the clicked card's own record rather than a fixed title, so the check holds
    // for whichever resource each language lists first.
    EXPECT_EQ(detail->titleText->text(), card->resource.title);
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"CloseButton", "PlayButton", "Hi5Button", "DownloadButton"}) {
        controls.push_back(engine::GameObject::Find(std::string("Canvas/ResourceList/ResourceDetail/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    // The four must be real words: ExpectTextsLegible leaves out empty, hidden and glyph-only
    // texts before it counts.
    ExpectTextsLegible(detail->gameObject(), 4);
    // The game's icon stands before its name.
    ASSERT_TRUE(detail->gameIcon);
    EXPECT_TRUE(detail->gameIcon->image->isActiveAndEnabled());
    // The expected sprite is looked up by the shown resource's gameID, so an icon of another game
    // fails even though it is drawn and enabled.
    EXPECT_EQ(detail->gameIcon->image->sprite(), detail->gameIcon->icons->GetSprite(detail->resource.gameID));
    EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(detail->gameIcon->gameObject()),
                                       ScreenPlayer::ScreenRect(detail->gameText->gameObject())));
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(detail->gameObject());
    }
    // Once given, the high five's face turns blue and its label still reads.
    detail->hi5Image->SetColor(detail->hi5HighlightColor);
    // The colour was set straight on the image, so this part judges the look of the given state
    // without a click on the button. Frames have to be stepped before the capture for the new
    // colour to be drawn.
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("resource_detail_hi5_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("high five given");
        screen.ExpectContrast(engine::GameObject::Find("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    }
}

// Has two expected outcomes, chosen by whether the quiz card is in the list. With it, the popup
// must list one reflection and show at least six texts; without it, no row and at least four
// texts.
TEST_P(ResourceListScreenShot, ReflectionsPopupIsLaidOutAndLegible) {
    screen.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ResourceCard* quiz = nullptr;
    // Searches the cards now in use, not all of the list's data. quiz stays null when none has
    // this title, and that null picks the expected counts further down.
    for (ResourceCard* card : list->zeltorPooledScroll->activeElements()) {
        if (card->resource.title == "Play Quizmore 1") quiz = card;
    }
    // The Spanish list holds only the Spanish resource: its reflections are listed empty.
    ResourceCard* card = quiz != nullptr ? quiz : list->zeltorPooledScroll->activeElements().front();
    card->OnClick();
    auto* detail = list->resourceDetailScreen.Get();
    // No frame is stepped between the card's OnClick and this call, so what the popup needs from
    // the card has to be set within OnClick itself.
    detail->OnReflect();
    auto* popup = detail->reflectionsPopup.Get();
    // The count must match exactly: with the quiz card, the wait goes on at zero rows and would
    // not accept two.
    ASSERT_TRUE(WaitFor([popup, quiz] { return popup->RowCount() == (quiz != nullptr ? 1 : 0); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("reflections_popup_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"Title", "ReflectionInput", "CancelButton", "SubmitButton"}) {
        // The popup hangs directly under the Canvas, not under the detail overlay that holds the
        // reference to it, hence a path without ResourceList.
        controls.push_back(engine::GameObject::Find(std::string("Canvas/ScreenReflectionsPopup/Card/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTextsLegible(popup->gameObject(), quiz != nullptr ? 6 : 4);
}

TEST_P(ResourceListScreenShot, SubmitForApprovalPopupIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenList());
    auto* detail = list->resourceDetailScreen.Get();
    auto* popup = detail->submitForApprovalPopup.Get();
    // Opened directly with a resource id, without showing the detail overlay first. The id comes
    // from data(), the list's records, so no card is needed here.
    popup->OpenWithResourceId(list->zeltorPooledScroll->data().front().resource.id);
    // A student: the approvers are listed.
    ASSERT_TRUE(WaitFor([popup] { return popup->dropdown->gameObject()->activeInHierarchy(); }));
    // A loading popup still open would be in the capture as well, so the wait for its closing
    // comes before the picture.
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->gameObject()->activeSelf(); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("submit_for_approval_") + GetParam() + ".png"));
    // The test picks nobody in the dropdown, so the popup must be ready to submit with the choice
    // it opens with.
    EXPECT_TRUE(popup->submitButton->interactable());
    std::vector<engine::GameObject*> controls = {popup->submitToText->gameObject(), popup->dropdown->gameObject(),
                                                 engine::GameObject::Find("Canvas/ScreenSubmitForApprovalPopup/Card/CancelButton"),
                                                 popup->submitButton->gameObject()};
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTextsLegible(popup->gameObject(), 4);
}

// The student's open assignment: the shortcut lit, the badge, and in the detail the to-do
// mark and the teacher's message, all readable.
TEST_P(ResourceListScreenShot, AnAssignmentsDetailIsLaidOutAndLegible) {
    // Goes through real clicks, on the assignment toggle and then on a card, where the other tests
    // here call the handlers directly.
    screen.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/ResourceList/SearchWidget/AssignToggle")));
    // Cards from before the toggle may still be listed, so a non-empty list is not enough: the
    // first record must be an assignment. The emptiness test stands first so that front() is not
    // reached while no card is in use.
    ASSERT_TRUE(WaitFor([this] {
        return !list->zeltorPooledScroll->activeElements().empty() && list->zeltorPooledScroll->data().front().resource.isAssignment &&
               !LoadingPopup::instance->gameObject()->activeSelf();
    }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("resource_list_assigned_") + GetParam() + ".png"));
    ExpectTextsLegible(engine::GameObject::Find("Canvas/ResourceList/SearchWidget"), 5);
    ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
    ASSERT_TRUE(screen.Click(card->resourceTitle->gameObject()));
    auto* detail = list->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([detail] { return detail->gameObject()->activeInHierarchy(); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("resource_detail_assignment_") + GetParam() + ".png"));
    // Asserted before the legibility check, which skips inactive texts: a hidden mark is then
    // reported as hidden and not as a text count of zero.
    ASSERT_TRUE(detail->todoButton->gameObject()->activeInHierarchy());
    ExpectTextsLegible(detail->todoButton->gameObject(), 1);
    ExpectTextsLegible(detail->authorText->gameObject(), 1);
    // The to-do mark is measured together with the play and download buttons, as the three are on
    // the overlay at the same time.
    ScreenPlayer::ExpectLaidOut({detail->todoButton->gameObject(), engine::GameObject::Find("Canvas/ResourceList/ResourceDetail/PlayButton"),
                                 detail->downloadButton->gameObject()});
}

}  // namespace
}  // namespace resourcelistscreen
