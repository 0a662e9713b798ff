// A student's spark assignment card in the window UI's list of own assignments, against the
// stand-in service: its actions work on the game the student made for it, never on a
// resource that merely shares the assignment's number.

#include "src/classroom/assing_spark_card.h"

#include <gtest/gtest.h>

#include "service/database.h"
#include "src/classroom/assign_popup.h"
#include "src/resources/approval_popup.h"
#include "src/storage/resource_service.h"
#include "src/ui/notification_popup.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::AssingSparkCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using zeltor::service::Database;
using zeltor::service::MediaStore;

// Matches the game value 15 in the row that GiveTheStudentAGameForTheSpark inserts, so the game
// picked in the window and the student's own resource agree.
constexpr int kLetterhive = 15;

class SparkCardTest : public GameListTest {
protected:
    // Stays 0 until GiveTheStudentAGameForTheSpark runs. A card also reports 0 from
    // StudentResourceId when the student has no game.
    int64_t ownResource = 0;

    // The student has made a game for the seeded spark assignment (not yet handed in).
    void GiveTheStudentAGameForTheSpark() {
        // Writes straight to the service's store, so nothing in the app knows of the game until
        // the next fetch. The test therefore calls this before ListTheSpark.
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                      "updated_at) VALUES (?, 'My spelling game', 'Mine', 15, 1, 1, '1', 0, 0)",
                      server.seeded().studentId);
            ownResource = store.LastInsertId();
            // The resource row alone is not enough: this link ties it to the assignment. Both ids
            // are in the condition, so other students' rows for the same assignment keep their
            // answers.
            store.Run("UPDATE assignment_students SET answer_resource_id = ? WHERE assignment_id = ? AND student_id = ?",
                      ownResource, server.seeded().sparkAssignmentId, server.seeded().studentId);
        });
    }
    std::vector<AssingSparkCard*> SparkCards() {
        std::vector<AssingSparkCard*> out;
        for (auto* card : Panel()->listContainer->gameObject()->GetComponentsInChildren<AssingSparkCard>()) {
            // Skips cards that are switched off, themselves or through a parent, so the result is
            // what the student can see.
            if (card->gameObject()->activeInHierarchy()) out.push_back(card);
        }
        return out;
    }
    // Returns the card only if the fetch succeeds and exactly one card is shown; none or two both
    // give nullptr, so callers assert before using it. The caller owns the filter, which therefore
    // outlives this call.
    AssingSparkCard* ListTheSpark(SearchFilter& filter) {
        SelectGame(kLetterhive);
        ActivePanel();
        filter.SearchByMyAssignments();
        if (!Fetch(filter)) return nullptr;
        auto cards = SparkCards();
        return cards.size() == 1 ? cards.front() : nullptr;
    }
    // Reads the flag on the row, since a deleted resource keeps its row. A missing row becomes -1
    // and so counts as not deleted.
    bool Deleted(int64_t id) {
        int64_t deleted = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            deleted = store.QueryInt("SELECT deleted FROM resources WHERE id = ?", id).value_or(-1);
        });
        return deleted == 1;
    }
    std::string Notice() {
        return db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }
};

TEST_F(SparkCardTest, TheListShowsTheSparkAssignmentAsACard) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student.mika", "reading2020"));
    SearchFilter filter;
    AssingSparkCard* card = ListTheSpark(filter);
    ASSERT_NE(card, nullptr);
    // The card's resource carries the assignment's id, not the id of a game. That is why acting on
    // resource.id could hit an unrelated resource.
    EXPECT_EQ(card->resource.id, server.seeded().sparkAssignmentId);
    EXPECT_EQ(card->title->text(), "Make a spelling game");
    EXPECT_EQ(card->content->text(), "Use five animal words");
    // The service's due date, as the app writes dates.
    EXPECT_EQ(card->resource.date, "2030/07/15");
    // The stored date has the year first and padded numbers; the label puts the month first and
    // drops the padding, so 07 becomes 7.
    EXPECT_EQ(card->dueDateText->text(), "7/15/2030");
    EXPECT_EQ(card->user->text(), "teacher.rivera");
    EXPECT_EQ(card->fromAssignerText->text(), "teacher.rivera");
    // Both pictures come from the service: the cover by its whole address, the assigner's
    // picture under the base address.
    ASSERT_TRUE(WaitFor([&] { return card->IsImageLoaded(); }));
    EXPECT_TRUE(card->coverTexture);
    EXPECT_EQ(card->coverImage->sprite()->texture(), card->coverTexture);
    // The avatar address may be empty, and then there is no picture to wait for.
    if (!card->resource.assigned_by_user.avatar.empty()) {
        ASSERT_TRUE(WaitFor([&] { return card->avatarTexture != nullptr; }));
    }
    // After disposal the card must be able to fetch its cover again; the reload finishes later,
    // hence the wait.
    card->DisposeTexture();
    EXPECT_FALSE(card->coverTexture);
    card->ReloadTexture();
    ASSERT_TRUE(WaitFor([&] { return card->coverTexture != nullptr; }));
}

TEST_F(SparkCardTest, WithoutTheStudentsOwnGameNothingActsOnAResource) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student.mika", "reading2020"));
    SearchFilter filter;
    AssingSparkCard* card = ListTheSpark(filter);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->StudentResourceId(), 0);
    for (auto* button : {card->playButton.Get(), card->reviewButton.Get(), card->deleteButton.Get(),
                         card->assignButton.Get()}) {
        SCOPED_TRACE(button->gameObject()->name);
        EXPECT_FALSE(button->IsInteractable());
    }
    // Starts at -1 rather than 0, so that a play call made with the empty id 0 would also be
    // noticed.
    int played = -1;
    ZeltorLib::ResourceService().OnSelectResource = [&played](int id) { played = id; };
    // The handlers are called directly because the buttons are disabled: each handler has to
    // refuse by itself, not only rely on its button.
    card->OnPlay();
    card->OnDelete();
    card->OnReviewButtonSelected();
    EXPECT_EQ(played, -1);
    EXPECT_FALSE(db().ConfirmationPopup->activeSelf());
    EXPECT_FALSE(db().ApprovalPopup->activeSelf());
}

TEST_F(SparkCardTest, PlayAssignReviewAndDeleteUseTheStudentsOwnGame) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student.mika", "reading2020"));
    GiveTheStudentAGameForTheSpark();
    // If the two ids were equal, the checks below could not tell the student's game from the
    // resource sharing the assignment's number.
    ASSERT_NE(ownResource, server.seeded().sparkAssignmentId);
    SearchFilter filter;
    AssingSparkCard* card = ListTheSpark(filter);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->StudentResourceId(), ownResource);
    EXPECT_TRUE(card->playButton->IsInteractable());
    EXPECT_TRUE(card->deleteButton->IsInteractable());

    int played = 0;
    ZeltorLib::ResourceService().OnSelectResource = [&played](int id) { played = id; };
    card->OnPlay();
    EXPECT_EQ(played, ownResource);

    card->OnAssign();
    ASSERT_TRUE(db().AssignPopup->activeSelf());
    auto* wizard = db().AssignPopup->GetComponent<AssignPopup>();
    EXPECT_EQ(wizard->resourceID, ownResource);
    // The wizard opens for an ordinary resource, the student's finished game, although its title
    // still comes from the spark assignment.
    EXPECT_FALSE(wizard->isAssignSparkPopup);
    EXPECT_EQ(wizard->title->text(), "Assigning: Make a spelling game");
    wizard->Close();

    card->OnReviewButtonSelected();
    ASSERT_TRUE(db().ApprovalPopup->activeSelf());
    EXPECT_EQ(db().ApprovalPopup->GetComponent<ApprovalPopup>()->resourceID, ownResource);
    db().ApprovalPopup->GetComponent<ApprovalPopup>()->Close();

    // A resource that has the assignment's number stays.
    const int64_t namesake = server.seeded().sparkAssignmentId;
    // Compared before and after rather than expected to be false, so the check holds whatever the
    // seeded data has under this number.
    const bool namesakeDeletedBefore = Deleted(namesake);
    // The search bar reloads the list after a deletion, and says so in the log.
    h.ExpectLog(engine::LogLevel::Error, "REFRESH CURRENT");
    // Only opens the confirmation; the deletion is sent by the click on ConfirmButton below.
    card->OnDelete();
    ASSERT_TRUE(db().ConfirmationPopup->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Card/ConfirmButton"));
    // The service marks the row first and the app hears of it afterwards, so the two results are
    // awaited one after the other.
    ASSERT_TRUE(WaitFor([&] { return Deleted(ownResource); }));
    ASSERT_TRUE(WaitFor([&] { return db().NotificationPopup->activeSelf(); }));
    EXPECT_EQ(Notice(), "The game was deleted.");
    EXPECT_EQ(Deleted(namesake), namesakeDeletedBefore);
    Settle(3);
    EXPECT_TRUE(SparkCards().empty());
}

}  // namespace
