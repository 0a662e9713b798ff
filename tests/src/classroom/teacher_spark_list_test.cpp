// The teacher's follow-up of a class in the window UI, against the stand-in service: spark
// and game cards per class, a card's students, and fills that a failed or outdated report
// does not block.

#include "src/classroom/teacher_spark_list_controller.h"

#include <gtest/gtest.h>

#include "service/database.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/ui/popup_manager.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ZeltorLib;
using zeltor::service::Database;
using zeltor::service::FaultRule;
using zeltor::service::MediaStore;

class TeacherSparkListTest : public GameListTest {
protected:
    TeacherSparkListController* List() { return db().teacherSparkList->GetComponent<TeacherSparkListController>(); }
    bool Open() {
        ZeltorLib::Popups->ShowTeacherSparkList();
        const int before = RequestsTo("/api/v2/sparks_data/");
        return WaitFor([&] {
            return RequestsTo("/api/v2/sparks_data/") > before && !List()->FillingCards && !LoadingShown();
        });
    }
    bool Filled() {
        return WaitFor([&] { return !List()->FillingCards && !LoadingShown(); });
    }
    std::string Text(engine::GameObject* row, const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<engine::ui::Text>()->text();
    }
    // The seeded student has made and handed in a game for the seeded spark.
    int64_t HandInTheSpark() {
        int64_t made = 0;
        server.api().WithStore([&](Database& store, MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                      "updated_at) VALUES (?, 'Animal spelling', 'Mine', 15, 1, 1, '2', 0, 0)",
                      server.seeded().studentId);
            made = store.LastInsertId();
            store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                      "assignment_id = ? AND student_id = ?",
                      made, server.seeded().sparkAssignmentId, server.seeded().studentId);
        });
        return made;
    }
    int64_t ClassSize() {
        int64_t n = 0;
        server.api().WithStore([&](Database& store, MediaStore&) {
            n = store.QueryInt("SELECT count(*) FROM class_students WHERE class_id = ?", server.seeded().classIds[0])
                    .value_or(0);
        });
        return n;
    }
};

TEST_F(TeacherSparkListTest, TheSparkCardCountsTheHandedInGamesAndOpensItsStudents) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ASSERT_TRUE(Open());
    TeacherSparkListController* list = List();
    EXPECT_EQ(list->classIDs.front(), server.seeded().classIds[0]);
    EXPECT_TRUE(list->isSpark);
    auto cards = list->Cards();
    ASSERT_EQ(cards.size(), 1u);
    TeacherManagerCard* card = cards.front();
    EXPECT_TRUE(card->sparkBody->activeSelf());
    EXPECT_FALSE(card->resourceBody->activeSelf());
    EXPECT_EQ(card->sparkTitle->text(), "Make a spelling game");
    EXPECT_EQ(card->sparkDescription, "Use five animal words");
    EXPECT_EQ(card->completeText->text(), "1 / " + std::to_string(ClassSize()));
    // Only the student who made something has a row.
    ASSERT_EQ(card->singleSparkCardUserData.size(), 1u);
    EXPECT_EQ(card->singleSparkCardUserData[0].resourceID, made);
    EXPECT_EQ(card->singleSparkCardUserData[0].userID, server.seeded().studentId);

    card->OnClick();
    EXPECT_TRUE(list->detailsPanel->activeSelf());
    EXPECT_FALSE(list->sparkListWindows->activeSelf());
    EXPECT_EQ(list->detailsTitle->text(), "Make a spelling game");
    const auto rows = list->DetailRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0], "Note"), "Animal spelling");
    EXPECT_EQ(Text(rows[0], "Score"), "80%");
    // Handed in but not in the teacher's review list: a draft.
    EXPECT_EQ(Text(rows[0], "Status"), "Draft");
    EXPECT_EQ(rows[0]->GetComponent<engine::ui::Image>()->color(), engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherSparkList/Card/Details/BackButton"));
    EXPECT_TRUE(list->sparkListWindows->activeSelf());
}

TEST_F(TeacherSparkListTest, TheGamesTabShowsTheResourcesAssignedToTheClass) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_TRUE(Open());
    TeacherSparkListController* list = List();
    list->FillWithResources(true);
    ASSERT_TRUE(Filled());
    EXPECT_FALSE(list->isSpark);
    const auto cards = list->Cards();
    ASSERT_FALSE(cards.empty());
    for (TeacherManagerCard* card : cards) {
        SCOPED_TRACE(card->CardID);
        EXPECT_TRUE(card->resourceBody->activeSelf());
        EXPECT_FALSE(card->resourceTitle->text().empty());
        for (const auto& row : card->singleSparkCardUserData) {
            EXPECT_EQ(row.resourceID, card->CardID);
            EXPECT_EQ(row.classID, server.seeded().classIds[0]);
            EXPECT_GE(row.userScore, 0);
            EXPECT_LE(row.userScore, 100);
        }
    }
}

TEST_F(TeacherSparkListTest, AStudentWhoFinishedAGameShowsTheirReflectionOnIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const auto& seed = server.seeded();
    int64_t resource = 0;
    server.api().WithStore([&](Database& store, MediaStore&) {
        resource = store.QueryInt("SELECT a.resource_id FROM assignments a JOIN assignment_students s ON "
                                  "s.assignment_id = a.id WHERE a.is_spark = 0 AND a.class_id = ? AND s.student_id = ? "
                                  "ORDER BY a.id",
                                  seed.classIds[0], seed.studentId)
                       .value_or(0);
        store.Run("UPDATE assignment_students SET completed = 1, score = 140 WHERE student_id = ? AND assignment_id IN "
                  "(SELECT id FROM assignments WHERE resource_id = ?)",
                  seed.studentId, resource);
        store.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, 'I liked the whales', '')",
                  resource, seed.parentId);
        store.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, 'Fun with sea animals', '')",
                  resource, seed.studentId);
    });
    ASSERT_NE(resource, 0);
    ASSERT_TRUE(Open());
    TeacherSparkListController* list = List();
    list->FillWithResources(true);
    ASSERT_TRUE(Filled());
    TeacherManagerCard* card = nullptr;
    for (TeacherManagerCard* c : list->Cards()) {
        if (c->CardID == resource) card = c;
    }
    ASSERT_NE(card, nullptr);
    card->OnClick();
    engine::GameObject* row = nullptr;
    const auto rows = list->DetailRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (card->singleSparkCardUserData[i].userID == seed.studentId) row = rows[i];
    }
    ASSERT_NE(row, nullptr);
    // A score above 100 shows as 100; a resource row has no status badge.
    EXPECT_EQ(Text(row, "Score"), "100%");
    EXPECT_FALSE(row->transform()->Find("Status")->gameObject()->activeSelf());
    ASSERT_TRUE(WaitFor([&] { return Text(row, "Note") == "Fun with sea animals"; }));
}

TEST(TeacherSparkListStatus, AStatusOfTwoOrLessIsADraftUnlessListedForReview) {
    TeacherSparkListController::statusCacheList.clear();
    TeacherSparkListController::statusCacheList[41] = ZeltorKorvo::Models::Resource{};
    struct Case {
        int resource;
        int status;
        const char* key;
    };
    const Case cases[] = {
        {41, 2, "under_review"}, {42, 2, "draft"}, {42, 1, "draft"}, {42, 0, "draft"},   {42, 3, "game_approved"},
        {42, 4, "public"},       {42, 5, "rejected"}, {41, 6, "admin_review"}, {42, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resource) + "/" + std::to_string(c.status));
        AssignmentSparkUserData record;
        record.resourceID = c.resource;
        record.resourceStatus = c.status;
        EXPECT_EQ(TeacherSparkListController::StatusKey(TeacherSparkListController::ShownStatus(record)), c.key);
    }
    TeacherSparkListController::statusCacheList.clear();
}

TEST_F(TeacherSparkListTest, AFailedReportDoesNotBlockTheNextFill) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    FaultRule failure;
    failure.path = "api/v2/sparks_data/*";
    failure.status = 500;
    failure.body = "{}";
    failure.times = 1;
    server.faults().Add(failure);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ZeltorLib::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/sparks_data/") == 1 && !list->FillingCards; }));
    EXPECT_TRUE(list->Cards().empty());
    // The next fill runs and fills.
    list->FillWithSparks(true);
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/sparks_data/") == 2 && !list->FillingCards; }));
    EXPECT_EQ(list->Cards().size(), 1u);
}

TEST_F(TeacherSparkListTest, SwitchingTabsDuringAFillDropsTheOldReply) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    FaultRule hold;
    hold.path = "api/v2/sparks_data/*";
    hold.hold = true;
    hold.times = 1;
    server.faults().Add(hold);
    ZeltorLib::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("api/v2/sparks_data/*") == 1; }));
    // The games tab is asked for while the spark report is still awaited: it is filled.
    list->FillWithResources(true);
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/exercise_data/") == 1; }));
    ASSERT_TRUE(Filled());
    const auto games = list->Cards().size();
    server.faults().Release("api/v2/sparks_data/*");
    Settle(20);
    // The late spark reply adds nothing to the games tab.
    EXPECT_EQ(list->Cards().size(), games);
    for (TeacherManagerCard* card : list->Cards()) EXPECT_FALSE(card->isSparkCard);
}

TEST_F(TeacherSparkListTest, ATeacherWithoutClassesIsToldSoAndNothingIsAsked) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    server.api().WithStore([&](Database& store, MediaStore&) {
        store.Run("UPDATE classes SET owner_id = ? WHERE owner_id = ?", server.seeded().parentId,
                  server.seeded().teacherId);
    });
    ZeltorLib::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/search_approval/") >= 1 && !LoadingShown(); }));
    Settle(10);
    EXPECT_TRUE(list->classIDs.empty());
    EXPECT_TRUE(list->emptyText->gameObject()->activeSelf());
    EXPECT_EQ(list->emptyText->text(), "No class rooms found");
    EXPECT_EQ(RequestsTo("/api/v2/sparks_data/"), 0);
    list->FillWithResources(true);
    EXPECT_EQ(RequestsTo("/api/v2/exercise_data/"), 0);
}

}  // namespace
