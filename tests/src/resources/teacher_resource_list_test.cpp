// The screen UI's resource list for a signed-in teacher against the stand-in service:
// deleting a draft of one's own, a refused delete, the author's picture on the detail,
// a draft sent to the administrators' review, and back without the network.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/src/resources/resource_list_screen_fixture.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceDetailScreen;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;
using resourcelistscreentest::ResourceListScreenTest;

// Every test starts with the app booted and the teacher signed in. If either step fails, the
// ASSERT in SetUp makes googletest skip the test body. Checks are made on both sides: on the
// screens, reached by real clicks on object paths, and in the service's store and its count of
// requests.
class TeacherResourceListTest : public ResourceListScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
    }

    // A draft of the teacher's own, opened from the teacher's games by a tap on its card.
    ResourceDetailScreen* OpenOwnDraft(std::int64_t* id) {
        // Returns null on any failure, because ASSERT cannot be used in a function that returns a
        // value; the callers assert on the result. The id is written as soon as the row exists,
        // before the list is opened, so the list's search can already find the draft.
        const auto& seed = server.seeded();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                   "status, image, sound, views, created_at, updated_at) VALUES (?, 'Draft to delete', 'Mine', 3, 1, 8, "
                   "1, '5', 1, '', '', 0, 0, 0)",
                   seed.teacherId);
            *id = db.LastInsertId();
        });
        ResourceListScreen* screen = OpenList();
        if (screen == nullptr) return nullptr;
        // A copy of the filter in use with only the search kind changed, so the list keeps its
        // other settings when it searches the teacher's own resources.
        ZeltorKorvoGames::UI::Screens::SearchFilter mine = *screen->presenter()->GetFilter();
        mine.setSearchBy(SearchFilterBy::searchMyResources);
        screen->SetSearchFilter(mine);
        ResourceCard* card = nullptr;
        const bool shown = WaitFor([&] {
            // Cleared on every poll: the cards are pooled, and one that showed the draft a moment
            // ago may since have been given another resource or been put away.
            card = nullptr;
            for (ResourceCard* c : screen->zeltorPooledScroll->activeElements()) {
                if (c->resource.title == "Draft to delete") card = c;
            }
            // Finding the card is not enough. The loading popup must be gone as well, so that the
            // tap below lands on the card.
            return card != nullptr && !LoadingPopup::instance->gameObject()->activeSelf();
        });
        if (!shown) return nullptr;
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
        // An open detail could still show some other resource, so its id must match the inserted
        // row.
        return detail->gameObject()->activeSelf() && detail->resource.id == *id ? detail : nullptr;
    }

    // Deleting sets a flag and leaves the row in place: 0 is a kept resource and 1 a deleted one.
    // -1 means that no value was found, which matches neither expectation of the tests.
    std::int64_t Deleted(std::int64_t id) {
        std::int64_t deleted = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            deleted = db.QueryInt("SELECT deleted FROM resources WHERE id = ?", id).value_or(-1);
        });
        return deleted;
    }
};

// Delete asks first; "No" sends nothing, "Yes" deletes on the service and the list no
// longer holds the resource.
TEST_F(TeacherResourceListTest, DeleteAsksFirstAndDeletesOnlyAfterYes) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    auto* question = detail->confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    // The question's buttons are addressed below its own object, whose name is read here and not
    // written out, so the path stays right if the popup is renamed.
    const std::string card = "Canvas/" + question->gameObject()->name + "/Panel/Card/";
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(question->Popup->activeInHierarchy());
    EXPECT_EQ(question->popupTitle->text(), "Delete Resource");
    EXPECT_EQ(question->PopupBody->text(), "Are you sure you want to delte this resource permanently?");
    EXPECT_EQ(question->yesText->text(), "Yes");
    EXPECT_EQ(question->noText->text(), "No");
    EXPECT_EQ(RequestsTo("api/delete_resource/"), 0);
    ASSERT_TRUE(Ui().Click(card + "NoButton"));
    // A request sent by mistake would not have to appear in the same frame as the click. Waiting
    // first gives the zero below its meaning.
    Settle(30);
    EXPECT_EQ(RequestsTo("api/delete_resource/"), 0);
    EXPECT_EQ(Deleted(id), 0);
    EXPECT_TRUE(detail->gameObject()->activeSelf());

    // The question is opened a second time, which also shows that "No" leaves the menu and the
    // popup usable.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(Ui().Click(card + "YesButton"));
    // The effects come one after the other and are awaited in that order: the service marks the
    // row, the detail closes, and the list is loaded again.
    ASSERT_TRUE(WaitFor([&] { return Deleted(id) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return !detail->gameObject()->activeSelf(); }));
    ResourceListScreen* screen = App::reference->Part<AppScreens>().screenManager->GetScreen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] {
        // While loading, the list's data may be empty or old, and an empty list would pass the
        // search for the id at once. Hence nothing is judged until the loading popup has closed.
        if (LoadingPopup::instance->gameObject()->activeSelf()) return false;
        // Looks through the list's data and not its active cards, since a resource scrolled out of
        // view has no card but would still be in the list.
        for (const auto& item : screen->zeltorPooledScroll->data()) {
            if (item.resource.id == id) return false;
        }
        return true;
    }));
}

TEST_F(TeacherResourceListTest, ARefusedDeleteSaysSoAndTheDetailStays) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Error, "500");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    // Added after the draft is open and only for the delete path, so signing in, listing and
    // opening the detail run undisturbed.
    zeltor::service::FaultRule refuse;
    refuse.path = "api/delete_resource/*";
    refuse.status = 500;
    refuse.body = "{\"detail\":\"down\"}";
    server.faults().Add(refuse);
    auto* question = detail->confirmationPopup.Get();
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(Ui().Click("Canvas/" + question->gameObject()->name + "/Panel/Card/YesButton"));
    // SimplePopup is one shared instance and may still hold an earlier message, so it has to be
    // both visible and carrying this text.
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance->Popup->activeInHierarchy() && SimplePopup::instance->PopupBody->text() == "Can't delete resource";
    }));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Error");
    EXPECT_EQ(Deleted(id), 0);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
}

// The author's picture: the placeholder at once, the avatar once it has arrived.
TEST_F(TeacherResourceListTest, TheDetailShowsTheAuthorsPicture) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    // The wait below recognises the avatar by its not being this sprite. Without a placeholder
    // that comparison would say nothing.
    ASSERT_NE(detail->defaultSprite, nullptr);
    ASSERT_TRUE(detail->authorIcon);
    EXPECT_TRUE(detail->authorIcon->gameObject()->activeInHierarchy());
    // Null is ruled out too, since an icon emptied between placeholder and avatar also differs
    // from the default sprite.
    ASSERT_TRUE(WaitFor([&] { return detail->authorIcon->sprite() != detail->defaultSprite && detail->authorIcon->sprite() != nullptr; }));
    // The seeded teacher's avatar is the service's 64x64 face.
    EXPECT_EQ(detail->authorIcon->sprite()->texture()->Width(), 64);
}

TEST_F(TeacherResourceListTest, ADraftOfMyOwnGoesToTheAdministratorsReview) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const auto& seed = server.seeded();
    std::int64_t draft = 0;
    // Inserted with status 1, a draft. The detail offers the approval control for it, and the
    // submission must take it to 6.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, status, "
               "image, sound, views, created_at, updated_at) VALUES (?, 'My draft quiz', 'Not yet public', 3, 1, 8, 1, "
               "'5', 1, '', '', 0, 0, 0)",
               seed.teacherId);
        draft = db.LastInsertId();
    });
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ZeltorKorvoGames::UI::Screens::SearchFilter mine = *screen->presenter()->GetFilter();
    mine.setSearchBy(SearchFilterBy::searchMyResources);
    screen->SetSearchFilter(mine);
    // Waits in two steps, first for the draft in the list's data and then for the loading popup to
    // close. Only after that are the active cards searched, because the tap needs a card that is
    // really on screen.
    ASSERT_TRUE(WaitFor([screen] {
        for (const auto& item : screen->zeltorPooledScroll->data()) {
            if (item.resource.title == "My draft quiz") return true;
        }
        return false;
    }));
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->gameObject()->activeSelf(); }));
    ResourceCard* card = nullptr;
    for (ResourceCard* shown : screen->zeltorPooledScroll->activeElements()) {
        if (shown->resource.title == "My draft quiz") card = shown;
    }
    ASSERT_NE(card, nullptr);
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->resource.id, draft);
    // A draft: the more menu with the approval control.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/ApprovalButton"));
    auto* popup = detail->submitForApprovalPopup.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // A teacher sees the text about the administrators in place of the approver dropdown, so there
    // is nothing to pick before submitting.
    EXPECT_TRUE(popup->submitToAdminText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->dropdown->gameObject()->activeInHierarchy()) << "no approver to choose for a teacher";
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ScreenSubmitForApprovalPopup/Card/SubmitButton"));
    // Exactly one request: a submission sent twice before the poll sees it would never satisfy
    // this wait. The short settling after it leaves time for the answer to become the message.
    ASSERT_TRUE(WaitFor([this] { return RequestsTo("api/change_status_resource/") == 1; }));
    Settle(5);
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your game was sent for approval.");
    std::optional<std::int64_t> status;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        status = db.QueryInt("SELECT status FROM resources WHERE id = ?", draft);
    });
    EXPECT_EQ(status, 6);
    // The popup may stay open for a while after the message is set, so its closing is checked only
    // after a longer wait.
    Settle(30);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TeacherResourceListTest, BackWithoutTheNetworkSaysWhyAndStays) {
    // Back forgets the list's history entry.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    // Set only once the list is open, because loading it needs the service. It is switched back
    // before the checks, since the flag sits on the API object shared by the whole app.
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    Settle(30);
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = false;
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "This needs an internet connection.");
    // The screen manager and the object are both checked: the list must still be the current
    // screen and must not have been hidden on the way.
    EXPECT_EQ(App::reference->Part<AppScreens>().screenManager->GetCurrentScreen(), screen);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

}  // namespace
