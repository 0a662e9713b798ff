// The teacher's follow-up of a class in the window UI, against the stand-in service: spark
// and game cards per class, a card's students, and fills that a failed or outdated report
// does not block.

#include "src/classroom/teacher_spark_list_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "service/database.h"
#include "engine/media/audio_clip.h"
#include "service/media_store.h"
#include "service/media_synth.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/core/audio_manager.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/resources/approval_popup.h"
#include "src/storage/resource_service.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor::service::Database;
using zeltor::service::FaultRule;
using zeltor::service::MediaStore;

// Helpers prepare data by writing straight into the service's store, and the list learns of it
// through the replies it asks for. Rows therefore have to be written before the list is opened or
// filled, and a test that wants the saved result reads the store again rather than the screen.
class TeacherSparkListTest : public GameListTest {
protected:
    TeacherSparkListController* List() { return db().teacherSparkList->GetComponent<TeacherSparkListController>(); }
    // A window that is not filling looks the same before its fill and after it, so the wait also
    // demands a sparks report beyond the count read here. A request from an earlier opening cannot
    // satisfy it.
    bool Open() {
        ZeltorLibUI::Popups->ShowTeacherSparkList();
        const int before = RequestsTo("/api/v2/sparks_data/");
        return WaitFor([&] {
            return RequestsTo("/api/v2/sparks_data/") > before && !List()->FillingCards && !LoadingShown();
        });
    }
    // Counts no requests, unlike Open, so it relies on the fill having already raised FillingCards
    // or the loading popup when it is called. If neither were up yet, the wait could end before
    // the fill began.
    bool Filled() {
        return WaitFor([&] { return !List()->FillingCards && !LoadingShown(); });
    }
    // The child may be a path, such as "Status/Text". It has to exist and carry a Text, because
    // neither lookup is checked.
    std::string Text(engine::GameObject* row, const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<engine::ui::Text>()->text();
    }
    // The seeded student has made and handed in a game for the seeded spark.
    int64_t HandInTheSpark() {
        // Two records make a handed-in spark: a resource owned by the student with status 2, and
        // the student's assignment row, which points to that resource as its answer with score 80.
        // The card then counts the student as done, and the row shows "80%".
        int64_t made = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, language, type, status, created_at, "
                      "updated_at) VALUES (?, 'Animal spelling', 'Mine', 15, 1, 1, '2', 0, 0)",
                      server.seeded().studentId);
            // Taken right after the insert, while the last inserted row is still the new resource.
            // The same id links the answer below and goes back to the caller.
            made = store.LastInsertId();
            store.Run("UPDATE assignment_students SET answer_resource_id = ?, completed = 1, score = 80 WHERE "
                      "assignment_id = ? AND student_id = ?",
                      made, server.seeded().sparkAssignmentId, server.seeded().studentId);
        });
        return made;
    }
    // A resource of status 2 counts as a draft until it is on the teacher's review list. This row
    // puts it there, so the same game then reads "Under review" and offers approval.
    void ListForReview(int64_t resource) {
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '')", resource,
                      server.seeded().teacherId);
        });
    }
    // A resource that does not exist reads as 0, the same as a stored status of 0.
    int64_t StatusOf(int64_t resource) {
        int64_t status = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            status = store.QueryInt("SELECT status FROM resources WHERE id = ?", resource).value_or(0);
        });
        return status;
    }
    // Two questions: one with right answers R1, R2 among wrong W1, W2, a picture and a
    // sound; one without answers, with a picture.
    void AddQuestions(int64_t resource) {
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore& media) {
            const std::string picture = media.Store(zeltor::service::MakePng(8, 8, 0xff0000, 0x00ff00));
            const std::string sound = media.Store(zeltor::service::MakeWav(440.0, 0.5));
            store.Run("INSERT INTO questions(resource_id, title, ord, image, sound, created_at, updated_at) VALUES (?, "
                      "'Which ones are cats?', 0, ?, ?, '', '')",
                      resource, picture, sound);
            // Kept before the loop, since each answer inserted there becomes the last inserted row
            // in its turn.
            const int64_t first = store.LastInsertId();
            // Wrong and right answers alternate on purpose: the stored order W1, R1, W2, R2
            // differs from the order the panel shows, so a panel that merely copied the stored
            // order would be caught.
            const char* answers[][2] = {{"W1", "0"}, {"R1", "1"}, {"W2", "0"}, {"R2", "1"}};
            int order = 0;
            for (const auto& a : answers) {
                store.Run("INSERT INTO answers(question_id, text, is_correct, ord, created_at) VALUES (?, ?, ?, ?, '')",
                          first, a[0], std::stoi(a[1]), order++);
            }
            // The sound column is left out and no answers follow, so this question covers the case
            // where only the picture button may appear.
            store.Run("INSERT INTO questions(resource_id, title, ord, image, created_at, updated_at) VALUES (?, "
                      "'Spell fox', 1, ?, '', '')",
                      resource, picture);
        });
    }
    // A real click at the centre of the object.
    void Tap(engine::GameObject* object) { Ui().ClickAt(Ui().CenterOf(object)); }
    void Tap(engine::Component* component) { Tap(component->gameObject()); }
    // Opens the list and the spark card's students; the first row.
    ResourceListUserObject* OpenSparkRow() {
        // Gives null when the list does not fill, when there is not exactly one spark card, or
        // when the card has no student rows. Callers assert on the result before using it.
        if (!Open()) return nullptr;
        auto cards = List()->Cards();
        if (cards.size() != 1u) return nullptr;
        Tap(cards.front());
        const auto rows = List()->DetailRows();
        return rows.empty() ? nullptr : rows.front()->GetComponent<ResourceListUserObject>();
    }
    // Reads the label under the status badge, whose colour sits on resourceStatusUI itself, so
    // tests check wording and colour separately.
    std::string Badge(ResourceListUserObject* row) {
        return row->resourceStatusUI->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text();
    }
    ApprovalPopup* Approval() { return db().ApprovalPopup->GetComponent<ApprovalPopup>(); }
    ResourceInfoController* Details() { return List()->resourceInfoController.Get(); }
    // Waits for an exact number of question rows, so the number has to differ from what the panel
    // already shows. Otherwise the wait could pass on old content.
    bool DetailsFilled(std::size_t questions) {
        return WaitFor([&] { return Details()->Questions().size() == questions && !LoadingShown(); });
    }
    // The expected class size comes from the store and not from a fixed number, so a larger seeded
    // class does not break the card's count.
    int64_t ClassSize() {
        int64_t n = 0;
        zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
            n = store.QueryInt("SELECT count(*) FROM class_students WHERE class_id = ?", server.seeded().classIds[0])
                    .value_or(0);
        });
        return n;
    }
};

// Follows one handed-in game from the card's count to the student's row and back. The game is
// written before Open, so the first report already contains it.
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
    // When it was assigned, as every date of the app reads, not the service's own text.
    EXPECT_THAT(card->descSpark->text(), ::testing::MatchesRegex("[0-9][0-9]?/[0-9][0-9]?/[0-9][0-9][0-9][0-9]"));
    // The second number is the size of the class and not the number of rows. With one game handed
    // in, a class of four would read "1 / 4" while the card holds a single user record.
    EXPECT_EQ(card->completeText->text(), "1 / " + std::to_string(ClassSize()));
    // Only the student who made something has a row.
    ASSERT_EQ(card->singleSparkCardUserData.size(), 1u);
    EXPECT_EQ(card->singleSparkCardUserData[0].resourceID, made);
    EXPECT_EQ(card->singleSparkCardUserData[0].userID, server.seeded().studentId);

    // List and details take turns in the same window: opening the card hides the list, and the
    // back button at the end has to bring it back.
    card->OnClick();
    EXPECT_TRUE(list->detailsPanel->activeSelf());
    EXPECT_FALSE(list->sparkListWindows->activeSelf());
    EXPECT_EQ(list->detailsTitle->text(), "Make a spelling game");
    const auto rows = list->DetailRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0], "Note"), "Animal spelling");
    // A spark's score is a percentage, so the stored 80 reads "80%". On the games tab scores are
    // points and have another wording.
    EXPECT_EQ(Text(rows[0], "Score"), "80%");
    // Handed in but not in the teacher's review list: a draft.
    EXPECT_EQ(Text(rows[0], "Status/Text"), "Draft");
    auto* student = rows[0]->GetComponent<ResourceListUserObject>();
    ASSERT_NE(student, nullptr);
    // Index 0 is the draft colour. Later tests find status 2 under review at index 1, status 5 at
    // index 4 and status 6 at index 5, so for those three the index is the status minus one.
    // Reordering the colours would break the badges.
    EXPECT_EQ(student->resourceStatusUI->color(), student->resourceStatusColor[0]);
    // A draft is neither approved nor sent back.
    EXPECT_FALSE(student->approveButton->gameObject()->activeSelf());
    EXPECT_TRUE(student->openButton->gameObject()->activeSelf());
    EXPECT_EQ(rows[0]->GetComponent<engine::ui::Image>()->color(), engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherSparkList/Card/Details/BackButton"));
    EXPECT_TRUE(list->sparkListWindows->activeSelf());
}

// The window opens on sparks, and asking for resources switches isSpark off and replaces the
// cards. The checks cover every card, but they need at least one, which is why an empty list fails
// first.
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
            // On this tab a row's resource is the assigned one, the same for every student of the
            // card. On a spark card it is the student's own game instead, so code handling rows
            // must not treat the two ids alike.
            EXPECT_EQ(row.resourceID, card->CardID);
            EXPECT_EQ(row.classID, server.seeded().classIds[0]);
            // The range fits the scores the seed holds and is not a cap on game points: the next
            // test stores 140 and expects it to be shown in full.
            EXPECT_GE(row.userScore, 0);
            EXPECT_LE(row.userScore, 100);
        }
    }
}

TEST_F(TeacherSparkListTest, AStudentWhoFinishedAGameShowsTheirReflectionOnIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const auto& seed = server.seeded();
    int64_t resource = 0;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        // Picks the student's first ordinary assignment in the class, leaving sparks out, because
        // only a played resource has points and a reflection to show.
        resource = store.QueryInt("SELECT a.resource_id FROM assignments a JOIN assignment_students s ON "
                                  "s.assignment_id = a.id WHERE a.is_spark = 0 AND a.class_id = ? AND s.student_id = ? "
                                  "ORDER BY a.id",
                                  seed.classIds[0], seed.studentId)
                       .value_or(0);
        // Updates each assignment of that resource for the student, so the score is 140 whichever
        // of them the report reads.
        store.Run("UPDATE assignment_students SET completed = 1, score = 140 WHERE student_id = ? AND assignment_id IN "
                  "(SELECT id FROM assignments WHERE resource_id = ?)",
                  seed.studentId, resource);
        // Another user's reflection on the same resource goes in first. A row that took the first
        // comment it found, without matching the user, would show the whales and fail.
        store.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, 'I liked the whales', '')",
                  resource, seed.parentId);
        store.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, 'Fun with sea animals', '')",
                  resource, seed.studentId);
    });
    ASSERT_NE(resource, 0);
    std::vector<std::string> logged;
    // Added before the list opens, so the messages of the whole fill and of the reflection's
    // arrival are collected. The sink writes into a local vector and must be removed before that
    // vector goes away.
    const auto sink = engine::Log::AddSink([&logged](const engine::LogEntry& e) { logged.push_back(e.message); });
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
        // Rows and user records are matched by index, so the details panel has to build one row
        // per record and in the same order. Sorting or filtering only one of them would pair
        // students with the wrong rows.
        if (card->singleSparkCardUserData[i].userID == seed.studentId) row = rows[i];
    }
    ASSERT_NE(row, nullptr);
    // A game's points are shown as points, however many; a resource row has no status badge.
    EXPECT_EQ(Text(row, "Score"), "Points: 140");
    EXPECT_FALSE(row->transform()->Find("Status")->gameObject()->activeSelf());
    // The score is there with the row, while the reflection may come later, so only the note is
    // waited for.
    ASSERT_TRUE(WaitFor([&] { return Text(row, "Note") == "Fun with sea animals"; }));
    engine::Log::RemoveSink(sink);
    std::string username;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        auto st = store.Prepare("SELECT username FROM users WHERE id = ?");
        st.BindAll(seed.studentId);
        if (st.Step()) username = st.Text(0);
    });
    // An empty name would be found at position 0 of every line, and the check below would then
    // fail for any message at all.
    ASSERT_FALSE(username.empty());
    // What the students wrote and who they are stays out of the log.
    for (const std::string& line : logged) {
        // The web client's own trace of whole replies is not the list's.
        if (line.find("Request response") != std::string::npos) continue;
        EXPECT_EQ(line.find("sea animals"), std::string::npos) << line;
        EXPECT_EQ(line.find("whales"), std::string::npos) << line;
        EXPECT_EQ(line.find(username), std::string::npos) << line;
    }
}

// A reflection longer than its line ends in an ellipsis, and a student without a picture of
// their own shows the default one, not a blank square.
TEST_F(TeacherSparkListTest, ALongReflectionEndsInAnEllipsisAndAStudentWithoutAPictureShowsTheDefaultOne) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const auto& seed = server.seeded();
    // At 106 characters this is meant to be too long for the row's line, so the text has to be
    // cut.
    const std::string said =
        "I liked the whales best of all because they sing to each other across the whole ocean and the dolphins too";
    int64_t resource = 0;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        resource = store.QueryInt("SELECT a.resource_id FROM assignments a JOIN assignment_students s ON "
                                  "s.assignment_id = a.id WHERE a.is_spark = 0 AND a.class_id = ? AND s.student_id = ? "
                                  "ORDER BY a.id",
                                  seed.classIds[0], seed.studentId)
                       .value_or(0);
        store.Run("UPDATE assignment_students SET completed = 1, score = 12 WHERE student_id = ? AND assignment_id IN "
                  "(SELECT id FROM assignments WHERE resource_id = ?)",
                  seed.studentId, resource);
        store.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, ?, '')", resource,
                  seed.studentId, said);
        store.Run("UPDATE users SET avatar = '' WHERE id = ?", seed.studentId);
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
    ResourceListUserObject* row = nullptr;
    const auto rows = list->DetailRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (card->singleSparkCardUserData[i].userID == seed.studentId) row = rows[i]->GetComponent<ResourceListUserObject>();
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ScoreText->text(), "Points: 12");
    // The ellipsis is one character but three bytes in UTF-8, and size() counts bytes. The checks
    // below therefore cut off ellipsis.size() bytes and not one.
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_TRUE(WaitFor([&] { return row->Description->text() != ""; }));
    // Any text ends the wait above, so this one asks for the start of the reflection itself. A
    // text shown meanwhile in its place does not pass.
    ASSERT_TRUE(WaitFor([&] { return row->Description->text().find("I liked") == 0; }));
    const std::string shown = row->Description->text();
    ASSERT_GT(shown.size(), ellipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    EXPECT_EQ(said.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
    EXPECT_TRUE(row->Description->layout().fits) << shown;
    // More than 20 bytes with a three-byte ellipsis leaves at least 18 bytes of the student's
    // words. Without this, a row cut down to almost nothing would pass the checks above.
    EXPECT_GT(shown.size(), 20u) << "as much as fits is kept";
    // No picture of the student's own: the default picture, drawn.
    Settle();
    // This field is filled when the student's own picture has been loaded, as the avatar test at
    // the end shows. Null here together with a sprite on Avatar means that the default picture is
    // the one drawn.
    EXPECT_EQ(row->PlaceholderSPrite, nullptr);
    ASSERT_NE(row->Avatar->sprite(), nullptr);
    EXPECT_TRUE(row->Avatar->isActiveAndEnabled());
}

TEST(TeacherSparkListStatus, AStatusOfTwoOrLessIsADraftUnlessListedForReview) {
    // The cache is static and outlives a window, so entries left by an earlier test could turn a
    // draft into a listed game. It is emptied before use and again at the end.
    TeacherSparkListController::statusCacheList.clear();
    TeacherSparkListController::statusCacheList[41] = ZeltorKorvo::Models::Resource{};
    struct Case {
        int resource;
        int status;
        const char* key;
    };
    // Only resource 41 is listed. Status 2 gives "under_review" for 41 but "draft" for 42, and 1
    // and 0 are drafts as well. From 3 upwards the status decides alone, as 41 with 6 shows, and
    // the unknown 7 gives an empty key.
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
    // Only the first report fails, so the second fill meets a working service and any block left
    // over must come from the list itself.
    failure.times = 1;
    server.faults().Add(failure);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ZeltorLibUI::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    // FillingCards has to drop on the failure path too. If it stayed set, this wait would run out
    // and later fills would find the list still busy.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/sparks_data/") == 1 && !list->FillingCards; }));
    EXPECT_TRUE(list->Cards().empty());
    // The next fill runs and fills.
    list->FillWithSparks(true);
    // The count of 2 proves that the second fill really asked the service and was not dropped as a
    // repeat.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/sparks_data/") == 2 && !list->FillingCards; }));
    EXPECT_EQ(list->Cards().size(), 1u);
}

TEST_F(TeacherSparkListTest, SwitchingTabsDuringAFillDropsTheOldReply) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    FaultRule hold;
    hold.path = "api/v2/sparks_data/*";
    // A held request reaches the service but gets no reply until Release, which keeps the spark
    // fill open for as long as the test needs.
    hold.hold = true;
    hold.times = 1;
    server.faults().Add(hold);
    ZeltorLibUI::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    // The tab is switched only once the service holds the spark request. Switching earlier might
    // mean that there was no outdated reply to drop.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("api/v2/sparks_data/*") == 1; }));
    // The games tab is asked for while the spark report is still awaited: it is filled.
    list->FillWithResources(true);
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/v2/exercise_data/") == 1; }));
    ASSERT_TRUE(Filled());
    // Counted before the release, so that cards added by the late reply show up as a difference.
    // The frames stepped afterwards give that reply time to arrive and be handled.
    const auto games = list->Cards().size();
    server.faults().Release("api/v2/sparks_data/*");
    Settle(20);
    // The late spark reply adds nothing to the games tab.
    EXPECT_EQ(list->Cards().size(), games);
    // The number alone would miss a reply that replaced the cards with as many spark cards, so
    // their kind is checked too.
    for (TeacherManagerCard* card : list->Cards()) EXPECT_FALSE(card->isSparkCard);
}

TEST_F(TeacherSparkListTest, ATeacherWithoutClassesIsToldSoAndNothingIsAsked) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        // The classes get another owner and are not deleted, so the assignments and students that
        // refer to them stay as they are.
        store.Run("UPDATE classes SET owner_id = ? WHERE owner_id = ?", server.seeded().parentId,
                  server.seeded().teacherId);
    });
    ZeltorLibUI::Popups->ShowTeacherSparkList();
    TeacherSparkListController* list = List();
    // Open cannot be used here, since it waits for a sparks report and none may be sent. The
    // approval search is the request that shows the window has started its work.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/search_approval/") >= 1 && !LoadingShown(); }));
    Settle(10);
    EXPECT_TRUE(list->classIDs.empty());
    EXPECT_TRUE(list->emptyText->gameObject()->activeSelf());
    EXPECT_EQ(list->emptyText->text(), "No class rooms found");
    EXPECT_EQ(RequestsTo("/api/v2/sparks_data/"), 0);
    // Choosing the other tab goes through its own fill, which has to stop as well when there is no
    // class to ask about.
    list->FillWithResources(true);
    EXPECT_EQ(RequestsTo("/api/v2/exercise_data/"), 0);
}

}  // namespace

// Approval runs from the row's button through the shared popup to the service and back to the row.
// Both writes come before the row is opened, so that its status is "Under review" from the start.
TEST_F(TeacherSparkListTest, AStudentGameUnderReviewIsApprovedFromItsRowWhichShowsTheNewStatus) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ListForReview(made);
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsSparkRow());
    EXPECT_TRUE(row->resourceStatusUI->gameObject()->activeSelf());
    EXPECT_EQ(Badge(row), "Under review");
    EXPECT_EQ(row->resourceStatusUI->color(), row->resourceStatusColor[1]);
    EXPECT_TRUE(row->approveButton->gameObject()->activeSelf());
    EXPECT_TRUE(row->rejectButton->gameObject()->activeSelf());

    Tap(row->approveButton.Get());
    ApprovalPopup* popup = Approval();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->resourceID, made);
    // Approve only.
    EXPECT_TRUE(popup->AproveButton->activeSelf());
    EXPECT_FALSE(popup->RejectButton->activeSelf());
    Tap(popup->AproveButton.Get());
    // A teacher's approval leads to status 6, "Admin review", and not directly to 3, "game
    // approved". The store is checked right after the row, so the row may not run ahead of the
    // service.
    ASSERT_TRUE(WaitFor([&] { return row->resourceStatus == 6; }));
    EXPECT_EQ(StatusOf(made), 6);
    EXPECT_EQ(Badge(row), "Admin review");
    EXPECT_EQ(row->resourceStatusUI->color(), row->resourceStatusColor[5]);
    // Decided: nothing more to approve or send back here.
    EXPECT_FALSE(row->approveButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->rejectButton->gameObject()->activeSelf());
}

// Sending back needs no popup: the callback posts at once. The first post fails and the second
// succeeds on the same row, which shows that a failure leaves the row usable.
TEST_F(TeacherSparkListTest, ARowSendsAGameBackStraightAwayAndAFailureChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ListForReview(made);
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);

    FaultRule failure;
    failure.path = "api/change_status_resource/*";
    failure.status = 500;
    failure.body = "{}";
    failure.times = 1;
    server.faults().Add(failure);
    h.ExpectLog(engine::LogLevel::Error, "500");
    row->callbackRejectResource();
    ASSERT_TRUE(WaitFor([&] { return db().ErrorPopup->activeSelf(); }));
    // The row's field, its badge and the store must all still say 2. Changing the badge before the
    // service has agreed would break this.
    EXPECT_EQ(row->resourceStatus, 2);
    EXPECT_EQ(Badge(row), "Under review");
    EXPECT_EQ(StatusOf(made), 2);
    db().ErrorPopup->SetActive(false);

    row->callbackRejectResource();
    ASSERT_TRUE(WaitFor([&] { return row->resourceStatus == 5; }));
    EXPECT_EQ(StatusOf(made), 5);
    EXPECT_EQ(Badge(row), "Sent back");
    EXPECT_EQ(row->resourceStatusUI->color(), row->resourceStatusColor[4]);
    std::string message;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        // The review entry was written without a message, so the text found now came with the
        // rejection. The row offers nowhere to type one and sends its fixed text.
        auto st = store.Prepare("SELECT message FROM approvals WHERE resource_id = ?");
        st.BindAll(made);
        if (st.Step()) message = st.Text(0);
    });
    EXPECT_EQ(message, ResourceListUserObject::kRejectMessage);
}

TEST_F(TeacherSparkListTest, AResourceRowOffersNoApprovalForTheAssignedResource) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    ASSERT_TRUE(Open());
    TeacherSparkListController* list = List();
    list->FillWithResources(true);
    ASSERT_TRUE(Filled());
    TeacherManagerCard* card = nullptr;
    for (TeacherManagerCard* c : list->Cards()) {
        // A card nobody has a record for opens no rows, so one with at least one record is needed
        // for the checks below.
        if (!c->singleSparkCardUserData.empty()) card = c;
    }
    ASSERT_NE(card, nullptr);
    Tap(card);
    const auto rows = list->DetailRows();
    ASSERT_FALSE(rows.empty());
    auto* row = rows.front()->GetComponent<ResourceListUserObject>();
    EXPECT_FALSE(row->IsSparkRow());
    EXPECT_EQ(row->classID, server.seeded().classIds[0]);
    EXPECT_FALSE(row->resourceStatusUI->gameObject()->activeSelf());
    EXPECT_FALSE(row->approveButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->rejectButton->gameObject()->activeSelf());
    // Request count and status are both noted before the direct calls. Hidden buttons alone would
    // not be enough: the row's methods have to refuse a resource row themselves, or a teacher
    // could change the status of the shared resource.
    const int before = RequestsTo("/api/change_status_resource/");
    const int64_t status = StatusOf(card->CardID);
    // Even called directly, nothing is sent about the assigned resource.
    row->AproveResource();
    EXPECT_FALSE(db().ApprovalPopup->activeSelf());
    row->callbackAproveResource();
    row->callbackRejectResource();
    Settle(10);
    EXPECT_EQ(RequestsTo("/api/change_status_resource/"), before);
    EXPECT_EQ(StatusOf(card->CardID), status);
}

// The panel gets the game and its status from the row that opens it, and reports the decision back
// to that row. The questions have to be stored before the panel opens, as it loads them then.
TEST_F(TeacherSparkListTest, TheDetailsPanelShowsQuestionsRightAnswersFirstAndApprovesForTheRow) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ListForReview(made);
    AddQuestions(made);
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    Tap(row->openButton.Get());
    ResourceInfoController* panel = Details();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(DetailsFilled(2));
    EXPECT_EQ(panel->currentResourceID, made);
    EXPECT_EQ(panel->Title->text(), "Animal spelling");
    EXPECT_EQ(panel->Description->text(), "Mine");
    EXPECT_TRUE(panel->playButton->interactable());
    EXPECT_TRUE(panel->approveButton->interactable());
    EXPECT_TRUE(panel->rejectButton->interactable());

    auto questions = panel->Questions();
    QuestionObject* cats = questions[0];
    QuestionObject* fox = questions[1];
    EXPECT_EQ(cats->questionText->text(), "Which ones are cats?");
    engine::Transform* items = cats->transform()->Find("Header/Answeritems");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> order;
    for (int i = 0; i < items->childCount(); ++i) {
        engine::GameObject* answer = items->GetChild(i)->gameObject();
        // The answers are still folded at this point, so their texts are read from the rows
        // without opening them.
        const std::string text = answer->GetComponentInChildren<engine::ui::Text>(true)->text();
        order.push_back(text);
        SCOPED_TRACE(text);
        // The first item colour marks right answers and the second wrong ones, told apart here by
        // the first letter of the text.
        EXPECT_EQ(answer->GetComponent<engine::ui::Image>()->color(), cats->itemsColors[text[0] == 'R' ? 0 : 1]);
    }
    // The order is what comes of going through the stored answers, putting each right one in front
    // and each wrong one at the end: W1, then R1 W1, then R1 W1 W2, then R2 R1 W1 W2. Right
    // answers thus appear in reverse.
    EXPECT_EQ(order, (std::vector<std::string>{"R2", "R1", "W1", "W2"}));
    EXPECT_TRUE(cats->showAnswerButton->gameObject()->activeSelf());
    EXPECT_FALSE(fox->showAnswerButton->gameObject()->activeSelf());
    // Picture and sound are offered once downloaded; the answerless question keeps its picture.
    ASSERT_TRUE(WaitFor([&] {
        return cats->playAudioButton->gameObject()->activeSelf() && cats->showPictureButton->gameObject()->activeSelf() &&
               fox->showPictureButton->gameObject()->activeSelf();
    }));
    // Checked after the wait for the media, when a sound button would have had its chance to
    // appear.
    EXPECT_FALSE(fox->playAudioButton->gameObject()->activeSelf());

    // Expanding adds one answer row's height per answer; again folds back.
    const float folded = cats->originalSizeDelta.y;
    const float answerHeight = cats->questionItem->sizeDelta().y;
    Tap(cats->showAnswerButton.Get());
    EXPECT_TRUE(cats->AnswerItemsParent->activeSelf());
    // All four answers count, right and wrong. If the folded question were 50 high and an answer
    // 30, it would grow to 170, and the second tap has to return to exactly 50, or the height
    // would creep up with each use.
    EXPECT_FLOAT_EQ(cats->thisRectransform->sizeDelta().y, folded + 4 * answerHeight);
    Tap(cats->showAnswerButton.Get());
    EXPECT_FALSE(cats->AnswerItemsParent->activeSelf());
    EXPECT_FLOAT_EQ(cats->thisRectransform->sizeDelta().y, folded);

    Tap(fox->showPictureButton.Get());
    // The viewer is a static member shared by the panels, so it is checked for existence before
    // use. It shows the sprite the question already holds.
    ASSERT_TRUE(ResourceInfoController::pictureViewer);
    EXPECT_TRUE(ResourceInfoController::pictureViewer->gameObject()->activeSelf());
    EXPECT_EQ(ResourceInfoController::pictureViewer->popupImage->sprite(), fox->questionTexture);
    // Closed before going on, because the next taps are real clicks at screen positions and an
    // open picture could catch them.
    ResourceInfoController::pictureViewer->OnClose();

    // Approving here shows on the row that opened the panel.
    Tap(panel->approveButton.Get());
    ASSERT_TRUE(Approval()->gameObject()->activeSelf());
    EXPECT_EQ(Approval()->resourceID, made);
    Tap(Approval()->AproveButton.Get());
    // Both places have to follow one decision: the row takes the new status, and the panel's own
    // approve button goes dead, so the same game cannot be approved twice from here.
    ASSERT_TRUE(WaitFor([&] { return row->resourceStatus == 6; }));
    EXPECT_EQ(Badge(row), "Admin review");
    EXPECT_EQ(StatusOf(made), 6);
    EXPECT_FALSE(panel->approveButton->interactable());
}

// The stored status stays 2 throughout, while Init is given 2, 3, 1, 6 and 0 in turn. The buttons
// follow the value passed in, so the caller must hand over the current status.
TEST_F(TeacherSparkListTest, TheDetailsPanelOffersApprovalOnlyForAGameUnderReview) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    ResourceInfoController* panel = Details();
    struct Case {
        int status;
        bool review;
    };
    for (const Case c : {Case{2, true}, Case{3, false}, Case{1, false}, Case{6, false}, Case{0, false}}) {
        SCOPED_TRACE(c.status);
        panel->Init(static_cast<int>(made), c.status, {});
        // Init has to disable Play at once, until the resource is loaded. This also gives the wait
        // below its meaning: without it, the state left by the previous case would satisfy the
        // wait immediately.
        EXPECT_FALSE(panel->playButton->interactable());
        ASSERT_TRUE(WaitFor([&] { return panel->playButton->interactable() && !LoadingShown(); }));
        EXPECT_EQ(panel->approveButton->interactable(), c.review);
        EXPECT_EQ(panel->rejectButton->interactable(), c.review);
    }
    // Play hands the shown resource to the game loader.
    auto previous = ZeltorLib::ResourceService().OnSelectResource;
    int selected = 0;
    ZeltorLib::ResourceService().OnSelectResource = [&selected](int id) { selected = id; };
    Tap(panel->playButton.Get());
    ZeltorLib::ResourceService().OnSelectResource = previous;
    EXPECT_EQ(selected, made);
}

TEST_F(TeacherSparkListTest, AQuestionSoundPausesTheMusicUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    AddQuestions(made);
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    Tap(row->openButton.Get());
    ASSERT_TRUE(DetailsFilled(2));
    QuestionObject* cats = Details()->Questions()[0];
    ASSERT_TRUE(WaitFor([&] { return cats->playAudioButton->gameObject()->activeSelf(); }));
    ZeltorKorvo::AudioManager* audio = &ZeltorLib::AudioManager();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->musicPlayer);
    // 8000 * 60 samples at 8000 per second make a minute of music, long enough that it does not
    // end by itself during the test. Any stop seen below is then due to the question's sound.
    audio->musicPlayer->SetClip(engine::media::AudioClip::Create("music", 8000 * 60, 1, 8000));
    audio->musicPlayer->Play();
    // Without music playing beforehand, the later check that it is silent would prove nothing.
    ASSERT_TRUE(audio->musicPlayer->isPlaying());

    Tap(cats->playAudioButton.Get());
    EXPECT_TRUE(cats->AudioPlaying());
    EXPECT_FALSE(audio->musicPlayer->isPlaying());
    // A second tap while it plays is ignored.
    Tap(cats->playAudioButton.Get());
    // A tap during playback must not act as a stop button: the sound goes on, and the music stays
    // paused until it ends.
    EXPECT_TRUE(cats->AudioPlaying());
    ASSERT_TRUE(WaitFor([&] { return !cats->AudioPlaying(); }));
    EXPECT_TRUE(audio->musicPlayer->isPlaying());
    // The minute of music would otherwise still be playing when the test ends.
    audio->musicPlayer->Stop();
}

// The typed 150 goes through the box's clamp, is sent as 100, and comes back to the row as "100%",
// replacing the 80 the student's game started with.
TEST_F(TeacherSparkListTest, TheScoreBoxClampsTheScoreAndTheRowShowsWhatWasSaved) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    const int64_t made = HandInTheSpark();
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    Tap(row->scoreButton.Get());
    PostResourceScore* box = List()->postScorePopup.Get();
    ASSERT_TRUE(box->gameObject()->activeInHierarchy());
    EXPECT_EQ(box->resourceID, made);
    box->scoreInput->SetText("150");
    const int before = RequestsTo("/api/v2/sparks_score/");
    Tap(box->transform()->Find("Box/SubmitButton")->gameObject());
    // The box forgets its resource and closes on submitting, before the reply is in. The row has
    // to take the result by itself and cannot rely on the box still holding the id.
    EXPECT_EQ(box->resourceID, 0);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    ASSERT_TRUE(WaitFor([&] { return row->ScoreText->text() == "100%"; }));
    EXPECT_EQ(RequestsTo("/api/v2/sparks_score/"), before + 1);
    // The record behind the row is updated along with its label, so the two do not drift apart.
    EXPECT_EQ(row->userData->userScore, 100);
    int64_t stored = 0;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        stored = store.QueryInt("SELECT score FROM assignment_students WHERE answer_resource_id = ?", made).value_or(-1);
    });
    EXPECT_EQ(stored, 100);
}

TEST(PostResourceScoreParse, AWholeNumberIsClampedAndAnythingElseSendsNothing) {
    struct Case {
        const char* text;
        std::optional<int> score;
    };
    // Spaces around a number are accepted, so " 42 " gives 42, but "12.5" is not whole and gives
    // nothing. The twenty-digit number is too large for a 64-bit integer and still gives 100, so
    // overflow has to count as a high score and not as bad input.
    const Case cases[] = {
        {"85", 85},  {"150", 100}, {"-20", 0},         {"0", 0},          {"100", 100},
        {" 42 ", 42}, {"", std::nullopt}, {"abc", std::nullopt}, {"12.5", std::nullopt}, {"99999999999999999999", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PostResourceScore::ParseScore(c.text), c.score);
    }
}

TEST_F(TeacherSparkListTest, ARowShowsTheStudentsAvatarFromTheServicesAddress) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
    HandInTheSpark();
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore& media) {
        // The picture goes into the media store first, and what Store returns becomes the avatar.
        // This happens before the list opens, so the report already carries it.
        store.Run("UPDATE users SET avatar = ? WHERE id = ?", media.Store(zeltor::service::MakePng(4, 4, 0x0000ff, 0xffffff)),
                  server.seeded().studentId);
    });
    ResourceListUserObject* row = OpenSparkRow();
    ASSERT_NE(row, nullptr);
    // The report gives the picture below the service's address.
    EXPECT_FALSE(row->avatarURL.empty());
    // The address must not begin with "http": it is relative, and the row has to put the service's
    // address in front before loading.
    EXPECT_NE(row->avatarURL.rfind("http", 0), 0u);
    // The picture arrives after the row is built, so this field stays null until the download is
    // done. Only then can Avatar be compared with it.
    ASSERT_TRUE(WaitFor([&] { return row->PlaceholderSPrite != nullptr; }));
    EXPECT_EQ(row->Avatar->sprite(), row->PlaceholderSPrite);
}
