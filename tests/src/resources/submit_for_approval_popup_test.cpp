// One's own resource sent for approval from its card, against the stand-in service: a
// student picks a parent or a teacher, everyone else sends it to the administrators.

#include "src/resources/submit_for_approval_popup.h"

#include <gtest/gtest.h>

#include "service/database.h"
#include "src/data/classroom_records.h"
#include "src/resources/resource_card_container.h"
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

// Each test signs in and gets its resource through SetUpOwnResource, then drives the popup and
// reads the outcome from the service's store as well as from the screen. The resource starts with
// status 1; a student's submission moves it to 2 and a teacher's to 6.
class SubmitForApprovalTest : public GameListTest {
protected:
    SubmitForApprovalPopup* popup = nullptr;

    // Signs in and gives the user a private resource of their own.
    void SetUpOwnResource(const std::string& username, const std::string& password) {
        SignIn(username, password);
        // The row is written straight into the store, so no upload has to work first. Inside the
        // lambda db is the service's database, while db() outside it gives the UI object that
        // holds the popups. An unknown username gives owner 0, and the resource then belongs to
        // nobody signed in.
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            const int64_t owner = db.QueryInt("SELECT id FROM users WHERE username = ?", username).value_or(0);
            db.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                   "updated_at) VALUES (?, 'My own game', 'Mine', 3, 1, 1, '1', 0, 0)",
                   owner);
            resourceId = db.LastInsertId();
        });
        // A failed ASSERT leaves only this helper, not the test that called it. The callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with
        // popup still null.
        ASSERT_TRUE(db().SubmitForApprovalPopup);
        popup = db().SubmitForApprovalPopup->GetComponent<SubmitForApprovalPopup>();
    }
    // Reads who was asked to approve from the store, not from the popup. 0 means that no approval
    // was recorded for the resource.
    int64_t ApproverOf() {
        int64_t approver = 0;
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            approver = db.QueryInt("SELECT approver_id FROM approvals WHERE resource_id = ?", resourceId).value_or(0);
        });
        return approver;
    }
    // The picker's texts in the order shown, so that an index in this vector can be given to
    // SetValue as a row.
    std::vector<std::string> Choices() const {
        std::vector<std::string> out;
        for (const auto& option : popup->usersPicker->options) out.push_back(option->text);
        return out;
    }
};

TEST_F(SubmitForApprovalTest, AStudentChoosesAParentOrTeacherParentsFirst) {
    ASSERT_NO_FATAL_FAILURE(SetUpOwnResource("student.mika", "reading2020"));
    SearchFilter filter;
    filter.SearchByMyGames();
    ResourceCard* card = Card(filter);
    ASSERT_NE(card, nullptr);
    // Goes through the card, so the test also covers the card handing its resource's id to the
    // popup.
    card->OnSubmitForApproval();
    ASSERT_TRUE(db().SubmitForApprovalPopup->activeSelf());
    EXPECT_FALSE(db().ApprovalPopup->activeSelf());
    EXPECT_EQ(popup->resourceID, resourceId);
    EXPECT_EQ(popup->headerText->text(), "Send it for approval to:");
    // Nothing can be sent until the approvers are known.
    EXPECT_FALSE(popup->submitButton->IsInteractable());
    EXPECT_TRUE(popup->spinner->activeSelf());
    // The hidden spinner marks the end of the request for approvers; the picker and the button
    // become usable only with that answer.
    ASSERT_TRUE(WaitFor([&] { return !popup->spinner->activeSelf(); }));
    EXPECT_TRUE(popup->usersPicker->gameObject()->activeSelf());
    EXPECT_TRUE(popup->usersPicker->IsInteractable());
    EXPECT_TRUE(popup->submitButton->IsInteractable());
    const auto choices = Choices();
    ASSERT_GE(choices.size(), 2u);
    // Only the parent's place is fixed, at the front. The teacher may stand anywhere after it and
    // is therefore searched for.
    EXPECT_EQ(choices.front(), "parent.okafor");
    EXPECT_NE(std::find(choices.begin(), choices.end(), "teacher.rivera"), choices.end());

    // The teacher is chosen; the service records them as the approver.
    const auto teacher = std::find(choices.begin(), choices.end(), "teacher.rivera") - choices.begin();
    // The row comes from the position found in the choices. The front row would be the parent, so
    // the check of the approver below also proves that the pick was used.
    popup->usersPicker->SetValue(static_cast<int>(teacher));
    popup->OnSubmit();
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "Your game was sent for approval.");
    EXPECT_FALSE(db().SubmitForApprovalPopup->activeSelf());
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(ApproverOf(), server.seeded().teacherId);
}

// A teacher has no approver to load, so the button is expected to work as soon as the popup opens,
// with no wait before the checks.
TEST_F(SubmitForApprovalTest, ATeacherSendsItToTheAdministratorsWithoutChoosing) {
    ASSERT_NO_FATAL_FAILURE(SetUpOwnResource("teacher.rivera", "lessons2468"));
    SearchFilter filter;
    filter.SearchByMyGames();
    Card(filter)->OnSubmitForApproval();
    ASSERT_TRUE(db().SubmitForApprovalPopup->activeSelf());
    EXPECT_EQ(popup->headerText->text(), "Send this game to be reviewed before it is published?");
    EXPECT_FALSE(popup->usersPicker->gameObject()->activeSelf());
    EXPECT_FALSE(popup->spinner->activeSelf());
    EXPECT_TRUE(popup->submitButton->IsInteractable());
    popup->OnSubmit();
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "Your game was sent for approval.");
    EXPECT_EQ(Status(), 6);
}

TEST_F(SubmitForApprovalTest, AStudentWithNobodyLinkedCannotSubmitAndIsToldWhy) {
    ASSERT_NO_FATAL_FAILURE(SetUpOwnResource("student.mika", "reading2020"));
    // Both links have to go: with either one left the service could still offer a parent or a
    // teacher. This happens before SetResourceID, after which the popup waits for its approvers.
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        db.Run("DELETE FROM parent_children");
        db.Run("DELETE FROM class_students");
    });
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().SubmitForApprovalPopup.Get()), nullptr);
    popup->SetResourceID(static_cast<int>(resourceId));
    ASSERT_TRUE(WaitFor([&] { return !popup->spinner->activeSelf(); }));
    EXPECT_FALSE(popup->usersPicker->gameObject()->activeSelf());
    EXPECT_FALSE(popup->submitButton->IsInteractable());
    // The hidden picker still holds one row with this text, which is no user. The disabled button
    // is what keeps it from being submitted.
    EXPECT_EQ(Choices(), std::vector<std::string>{"No user to submit to."});
    EXPECT_EQ(popup->headerText->text(),
              "No parent or teacher is linked to you yet: nobody can approve this game.");
    popup->OnCancel();
    EXPECT_FALSE(db().SubmitForApprovalPopup->activeSelf());
}

TEST_F(SubmitForApprovalTest, ARefusedSubmissionSaysSoAndThePopupStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(SetUpOwnResource("student.mika", "reading2020"));
    ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().SubmitForApprovalPopup.Get()), nullptr);
    popup->SetResourceID(static_cast<int>(resourceId));
    // An interactable button means the approvers have arrived. The fault is added only after that,
    // and for one request, so the refusal is left for the submission itself.
    ASSERT_TRUE(WaitFor([&] { return popup->submitButton->IsInteractable(); }));
    zeltor::service::FaultRule rule;
    rule.path = "api/approval/";
    rule.status = 400;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "400");
    popup->OnSubmit();
    ASSERT_TRUE(WaitFor([&] { return db().ErrorPopup->activeSelf(); }));
    // The refusal appears in the error popup, not in the notification popup that reports a
    // success.
    EXPECT_EQ(db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "This game could not be sent for approval.");
    EXPECT_TRUE(db().SubmitForApprovalPopup->activeSelf());
    // Still the status the row was inserted with, so the refused request changed nothing and the
    // user can submit again from the open popup.
    EXPECT_EQ(Status(), 1);
}

}  // namespace
