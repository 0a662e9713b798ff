// A student's spark task on the screen UI's list of assignments, by clicks against the
// stand-in service: every control of its card leads to making the game for that task,
// and none of them starts a game or asks the service for a resource the task does not have.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/data/screen_search_filter.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

class SparkTaskCardRoadTest : public zeltor_test::ClassroomScreensRoad,
                              public ::testing::WithParamInterface<const char*> {
protected:
    ResourceListScreen* List() { return manager->GetScreen<ResourceListScreen>(); }

    // Signed in as the seeded student, on Letterhive's list of open assignments.
    void OpenLetterhiveAssignments() {
        ASSERT_NO_FATAL_FAILURE(SignIn("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Letterhive"));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        ASSERT_TRUE(WaitFor([this] { return SpinnerHidden() && List()->presenter()->GetFilter().has_value(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/AssignToggle"));
        ASSERT_TRUE(WaitFor([this] {
            return SpinnerHidden() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyAssignments &&
                   !List()->zeltorPooledScroll->activeElements().empty();
        }));
        Settle(5);
    }

    ResourceCard* SparkCard() {
        for (ResourceCard* card : List()->zeltorPooledScroll->activeElements()) {
            if (card->resource.isSparkAssignment) return card;
        }
        return nullptr;
    }
};

// The play control, the plus mark on the picture and the title: each opens the editor for
// a new game that answers the task, on the menu scene, with no request for resource 0.
TEST_P(SparkTaskCardRoadTest, EveryControlOfTheCardOpensTheEditorForTheTask) {
    ASSERT_NO_FATAL_FAILURE(OpenLetterhiveAssignments());
    ResourceCard* card = SparkCard();
    ASSERT_NE(card, nullptr);
    const int sparkId = card->resource.sparkID;
    ASSERT_GT(sparkId, 0);
    engine::Transform* control = card->transform()->Find(GetParam());
    ASSERT_NE(control, nullptr) << GetParam();
    ASSERT_TRUE(control->gameObject()->activeInHierarchy()) << GetParam();

    Ui().ClickAt(Ui().CenterOf(control->gameObject()));
    ASSERT_TRUE(Lands(CreateResourceScreen::kName)) << GetParam();
    // The game saved from there answers the task.
    EXPECT_EQ(Screen<CreateResourceScreen>()->presenter()->sparkId, sparkId);
    // Past the card's play delay: no game is started behind the editor.
    h.StepSeconds(ResourceCard::kPlayDelaySeconds + 0.5f);
    EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    Settle(10);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "NewStart");
    EXPECT_TRUE(Shows(CreateResourceScreen::kName));
    EXPECT_EQ(RequestsTo("api/resources_info/0/"), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, SparkTaskCardRoadTest, ::testing::Values("PlayButton", "Plus", "Title"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
