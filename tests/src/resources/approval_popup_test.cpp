// A reviewer approves or rejects a resource from its card, against the stand-in service.

#include "src/resources/approval_popup.h"

#include <gtest/gtest.h>

#include "service/database.h"
#include "src/resources/approval_popup_builder.h"
#include "src/resources/resource_card_container.h"
#include "src/resources/resource_window_services.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ResourceCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Models::Resource;
using zeltor::service::Database;
using zeltor::service::MediaStore;

// The popup stays null until SetUpReview has run, so each test calls that first. GameListTest
// supplies the running service and the helpers for cards, notices and the resource's status.
class ApprovalPopupTest : public GameListTest {
protected:
    ApprovalPopup* popup = nullptr;

    // Signs in as the teacher, makes them the reviewer of a seeded game and puts the
    // approval popup into the scene.
    void SetUpReview() {
        SignIn("teacher.rivera", "lessons2468");
        resourceId = server.seeded().resourcesByGame.at(4)[0];
        // The review is assigned by writing to the service's own store. The teacher's id is looked
        // up by user name, so the row does not depend on the order in which users were seeded.
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            const int64_t teacher = db.QueryInt("SELECT id FROM users WHERE username = ?", "teacher.rivera").value_or(0);
            db.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2025-01-01')",
                   resourceId, teacher);
        });
        // The built object is registered in db(), where the card's buttons find the popup to open.
        // The component is then taken from that same object, so the tests and the card work on one
        // popup.
        db().ApprovalPopup =
            ZeltorKorvo::ApprovalPopupBuilder::Build(engine::GameObject::Find("Canvas")->transform(), 540, 960,
                                                     ZeltorKorvo::ResourceWindowServices::FromHub());
        popup = db().ApprovalPopup->GetComponent<ApprovalPopup>();
    }
};

TEST_F(ApprovalPopupTest, TheReviewButtonApprovesAndAnnouncesTheSubmitButtonRejectsWithoutAnAction) {
    SetUpReview();
    SearchFilter filter;
    filter.SearchByReview();
    ResourceCard* card = Card(filter);
    ASSERT_NE(card, nullptr);
    int announced = 0;
    // The handler holds a reference to the local counter, so it is removed by its token at the
    // end, before the counter goes out of scope.
    auto token = ZeltorLib::Events().OnResourceApprovedOrRejected.Add([&] { ++announced; });

    card->OnReviewButtonSelected();
    ASSERT_TRUE(db().ApprovalPopup->activeSelf());
    EXPECT_TRUE(popup->AproveButton->activeSelf());
    EXPECT_TRUE(popup->RejectButton->activeSelf());
    EXPECT_EQ(popup->resourceID, resourceId);
    popup->message->SetText("Nice work");
    popup->OnApprove();
    EXPECT_FALSE(db().ApprovalPopup->activeSelf());  // closed before the reply
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "The game was approved.");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Status(), 6);
    std::string kept;
    // Read from the service's store, so the message is known to have arrived and not merely to
    // have been typed into the popup.
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        kept = db.QueryText("SELECT message FROM approvals WHERE resource_id = ?", resourceId).value_or("");
    });
    EXPECT_EQ(kept, "Nice work");
    // Hidden again because the wait after the rejection looks for the same popup, and would
    // otherwise succeed at once on the old notice.
    db().NotificationPopup->SetActive(false);

    // The review tab's submit button opens the same popup with no action of its own: the
    // review button's action must not run again, and the message starts empty.
    card->OnSubmitForApproval();
    ASSERT_TRUE(db().ApprovalPopup->activeSelf());
    EXPECT_EQ(popup->message->text(), "");
    popup->OnReject();
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "The game was rejected.");
    // Still 1: the rejection went through, as the status shows, but the approval's action was not
    // run a second time.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Status(), 5);
    ZeltorLib::Events().OnResourceApprovedOrRejected.Remove(token);
}

TEST_F(ApprovalPopupTest, ModesChooseTheButtonsAndAnUnknownModeKeepsThem) {
    SetUpReview();
    struct Step {
        int mode;
        bool approve, reject;
    };
    // Modes 1 and 3 leave only the approve button, 2 only the reject button and 0 shows both. The
    // order matters for -1: it follows mode 2 and must keep that state, approve hidden and reject
    // shown.
    for (const Step& step : {Step{1, true, false}, Step{3, true, false}, Step{2, false, true}, Step{-1, false, true},
                             Step{0, true, true}}) {
        // Added anew in each pass, because the Close at the end of the previous one took the popup
        // away.
        ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().ApprovalPopup.Get()), nullptr);
        popup->Initialize(step.mode);
        EXPECT_EQ(popup->AproveButton->activeSelf(), step.approve) << step.mode;
        EXPECT_EQ(popup->RejectButton->activeSelf(), step.reject) << step.mode;
        popup->Close();
    }
}

TEST_F(ApprovalPopupTest, ARefusedReviewSaysSoAndRunsNoAction) {
    SetUpReview();
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().ApprovalPopup.Get()), nullptr);
    popup->Initialize(0);
    // No card opens the popup here, so the test itself has to say which resource is under review.
    popup->SetResourceID(static_cast<int>(resourceId));
    const int64_t before = Status();
    bool ran = false;
    popup->onAnyButtonSelected = [&] { ran = true; };
    zeltor::service::FaultRule rule;
    // The next request that matches this path gets one 500 reply; later ones would be answered as
    // usual.
    rule.path = "api/change_status_resource/*";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    // The refusal is logged as an error, so it is announced before the request is sent.
    h.ExpectLog(engine::LogLevel::Error, "500");
    popup->OnApprove();
    ASSERT_TRUE(WaitFor([&] { return db().ErrorPopup->activeSelf(); }));
    EXPECT_EQ(db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "The review could not be sent. Try again.");
    // The action belongs to a successful review, so after a refusal it must not run and the stored
    // status must be the one read before.
    EXPECT_FALSE(ran);
    EXPECT_EQ(Status(), before);
}

}  // namespace
