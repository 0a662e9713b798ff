// A resource made on the device goes to the service from its detail: the upload button,
// then the message, and the list switches to the user's own games.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/zeltor_lib.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/storage/local_storage.h"
#include "src/storage/offline_resource_creation.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"
#include "tests/src/classroom/classroom_screens_road.h"
#include "tests/src/storage/storage_test_support.h"

namespace {

using ZeltorKorvoGames::Core::ResourceCreationStatus;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

// The fixture adds no members of its own. The harness, the service, the sign-in and the screen
// manager used below are all reached through ClassroomScreensRoad.
class ResourceUploadRoadTest : public zeltor_test::ClassroomScreensRoad {};

TEST_F(ResourceUploadRoadTest, AResourceMadeOnTheDeviceIsUploadedFromItsDetail) {
    // Set before the sign-in, so that the expectation is already in place when the screens begin
    // to change.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    // A fatal assertion inside a helper only leaves that helper; the wrapper makes the test itself
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    // Made on the device, as the editor does without a connection.
    ZeltorKorvo::OfflineResourceCreation& creation = *ZeltorKorvo::ZeltorLib::localStorage().offlineResourceCreation;
    ZeltorKorvo::Web::GameData form;
    form.resourceID = -1;
    form.title = "Made on the device";
    form.description = "No network";
    form.appTypeID = "5";
    form.gameID = 3;
    form.languageID = 1;
    form.subjectID = 2;
    form.gradeID = 8;
    // The picture, the form and the questions go in through separate setters, so all three calls
    // must come before Save.
    creation.SetImageTexture(storagetest::MakeTexture(8, 8, {200, 0, 0, 255}));
    creation.SetGamedata(form);
    ZeltorKorvo::Web::QuestionData question;
    question.title = "One";
    question.order = 0;
    question.correctAnswers = {{{"text", "yes"}}};
    question.incorrectAnswers = {{{"text", "no"}}};
    creation.SetQuestions({question});
    // Save's result may be empty. Taking that as 0 lets one check reject both a missing id and one
    // that is not positive.
    ASSERT_GT(creation.Save().value_or(0), 0);

    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->Popup->activeInHierarchy(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/AssignResourceButton"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = manager->GetScreen<ResourceListScreen>();
    // The list's game is Quizmore, the device's copy among its offline resources.
    ZeltorKorvoGames::UI::Screens::SearchFilter filter = *list->presenter()->GetFilter();
    // This changes a copy of the presenter's filter; the list learns of it only through
    // SetSearchFilter.
    filter.gameID = ZeltorKorvoGames::UI::Screens::GameID::quizmore;
    list->SetSearchFilter(filter);
    // A hidden spinner could also mean that loading has not begun, so the presenter must hold the
    // new game too.
    ASSERT_TRUE(WaitFor([&] { return SpinnerHidden() && list->presenter()->GetFilter()->gameID == filter.gameID; }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/OfflineToggle"));
    ResourceCard* card = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        // Cleared on each poll, because the scroll reuses its cards and one found in an earlier
        // frame may show another resource by now.
        card = nullptr;
        for (ResourceCard* c : list->zeltorPooledScroll->activeElements()) {
            if (c->resource.title == "Made on the device") card = c;
        }
        return card != nullptr && SpinnerHidden();
    }));
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = list->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
    // The status tells a device-made resource from a downloaded one, and upload is offered here
    // instead of download.
    ASSERT_EQ(detail->resource.creationStatus, ResourceCreationStatus::LocalCreated);
    ASSERT_TRUE(detail->uploadButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(detail->downloadButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/UploadButton"));
    // If the wait runs out, the failure prints the text that the message holds instead.
    ASSERT_TRUE(WaitFor([] { return MessageShows("Resource uploaded successfully"); }, 3000)) << MessageBody();
    // On the service, and the list shows the user's own games.
    std::int64_t uploaded = 0;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Counting rows instead of looking for one also catches a double upload, which would give
        // 2. Deleted rows are left out, and a query without a result counts as 0.
        uploaded = store.QueryInt("SELECT count(*) FROM resources WHERE title = 'Made on the device' AND deleted = 0").value_or(0);
    });
    EXPECT_EQ(uploaded, 1);
    // Waited for, since the list may switch some frames after the message appears.
    ASSERT_TRUE(WaitFor([&] { return list->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyResources; }));
}

}  // namespace
