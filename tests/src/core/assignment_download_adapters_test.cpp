// What was assigned to a class room, as the screen UI's class-room screens read it
// through the registry's two downloaders, against the stand-in service's seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "service/database.h"
#include "src/core/app.h"
#include "src/data/assigned_item_data.h"
#include "src/data/resource_report.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvoGames::Core::Models::AssignedItemData;
using ZeltorKorvoGames::Core::Models::AssignedStudentData;
using Rows = std::shared_ptr<std::vector<AssignedItemData>>;

// Each test starts from a booted app signed in as the teacher. Both downloaders are asserted
// non-null in SetUp because the test bodies dereference them straight from the registry.
class AssignmentDownloadAdaptersTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
        ASSERT_TRUE(App::reference->sparkDownloaderAdapter);
        ASSERT_TRUE(App::reference->resourceDownloaderAdapter);
    }

    // The rows of one downloader for a class room, or nullopt when it never answered.
    std::optional<Rows> Load(ZeltorKorvoGames::Core::Models::IGetAssignmentService& service, int classId) {
        // Two kinds of nothing are kept apart here: an empty optional means the callback never
        // ran, while an optional holding a null pointer means the downloader answered without
        // rows. Tests therefore check has_value() first and the pointer second.
        std::optional<Rows> rows;
        service.GetAssignmentData(classId, [&](Rows r) { rows = std::move(r); }, {});
        if (!WaitFor([&] { return rows.has_value(); })) return std::nullopt;
        return rows;
    }

    // Writes a class straight into the service's store, owned by the seeded teacher and with no
    // assignment rows added, and returns its id. The owner is the one bound parameter; the other
    // values are literals in the statement.
    int EmptyClass() {
        int id = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            db.Run("INSERT INTO classes(owner_id, name, description, type_id, icon, school_id, created_at, updated_at) "
                   "VALUES (?, 'Empty', 'Nobody here', 1, '', 1, 0, 0)",
                   server.seeded().teacherId);
            // Read inside the same store callback, right after the insert, so the id is that of
            // the class just added.
            id = static_cast<int>(db.LastInsertId());
        });
        return id;
    }
};

TEST_F(AssignmentDownloadAdaptersTest, TheSparkReportGivesARowPerSparkWithItsStudents) {
    auto& sparks = *App::reference->sparkDownloaderAdapter;
    const int classId = static_cast<int>(server.seeded().classIds.at(0));
    auto rows = Load(sparks, classId);
    ASSERT_TRUE(rows.has_value());
    ASSERT_TRUE(*rows);
    ASSERT_EQ((*rows)->size(), 1u);
    const AssignedItemData& row = (*rows)->front();
    EXPECT_EQ(row.title, "Make a spelling game");
    EXPECT_EQ(row.description, "Use five animal words");
    // Counts and keys travel as text in these rows, so the expected values are strings: "2" here,
    // and the assignment's id turned into digits below.
    EXPECT_EQ(row.totalStudents, "2");
    EXPECT_EQ(row.resourceKey, std::to_string(server.seeded().sparkAssignmentId));
    ASSERT_EQ(row.GetUsers().size(), 2u);
    // A student belongs to a row through an equal resourceKey, so each one must carry the row's
    // key as well as the assignment's title.
    for (const auto& student : row.GetUsers()) {
        EXPECT_EQ(student->resourceKey, row.resourceKey);
        EXPECT_EQ(student->assignment_title, "Make a spelling game");
        EXPECT_GT(student->user, 0);
    }
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "CLASS_ID: " + std::to_string(classId)));
    // Sparks keep no resource report.
    EXPECT_EQ(sparks.GetResourceData(), nullptr);
}

TEST_F(AssignmentDownloadAdaptersTest, TheResourceReportGivesScoresAndFillsInEachStudentsReflection) {
    auto& resources = *App::reference->resourceDownloaderAdapter;
    const int classId = static_cast<int>(server.seeded().classIds.at(0));
    auto rows = Load(resources, classId);
    ASSERT_TRUE(rows.has_value());
    ASSERT_TRUE(*rows);
    // Unlike the spark downloader, this one still holds its report after the rows have been
    // delivered.
    ASSERT_NE(resources.GetResourceData(), nullptr);
    const int quiz = static_cast<int>(server.seeded().resourcesByGame.at(3).front());
    // Points into the vector that `rows` owns, so it stays valid as long as `rows` is held and the
    // vector is not changed.
    const AssignedItemData* quizRow = nullptr;
    for (const auto& row : **rows) {
        EXPECT_EQ(row.resourceKey, std::to_string(row.resourceID));
        EXPECT_EQ(row.totalStudents, std::to_string(row.GetUsers().size()));
        EXPECT_EQ(row.dueDate, "");
        if (row.resourceID == quiz) quizRow = &row;
    }
    ASSERT_NE(quizRow, nullptr);
    // Shares the student object with the row instead of copying it. That is what lets the wait
    // below see a message written after the rows were delivered.
    std::shared_ptr<AssignedStudentData> mika;
    for (const auto& student : quizRow->GetUsers()) {
        // The resource report gives no class or assignment type for a student, and both fields
        // read -1.
        EXPECT_EQ(student->myclass, -1);
        EXPECT_EQ(student->assignment_type_id, -1);
        if (student->user == server.seeded().studentId) mika = student;
    }
    ASSERT_NE(mika, nullptr);
    EXPECT_EQ(mika->user_obj.firstname, "Mika");
    // The reflection arrives after the rows, into the row the caller holds.
    ASSERT_TRUE(WaitFor([&] { return !mika->message.empty(); }));
    EXPECT_EQ(mika->message, "I liked the addition questions.");
}

// What the students wrote, and who they are, reaches the screen but no line the terminal
// shows, and no line of the downloader's own: only the web layer's record of a reply
// (with its address) carries it, to the log file.
TEST_F(AssignmentDownloadAdaptersTest, TheResourceReportLogsNoReflectionOrUserName) {
    std::vector<engine::LogEntry> logged;
    // Added before the load starts, so lines written while the request is sent and answered are
    // captured too.
    const auto sink = engine::Log::AddSink([&logged](const engine::LogEntry& e) { logged.push_back(e); });
    auto& resources = *App::reference->resourceDownloaderAdapter;
    auto rows = Load(resources, static_cast<int>(server.seeded().classIds.at(0)));
    ASSERT_TRUE(rows.has_value() && *rows);
    std::shared_ptr<AssignedStudentData> filled;
    const int quiz = static_cast<int>(server.seeded().resourcesByGame.at(3).front());
    for (const auto& row : **rows) {
        if (row.resourceID != quiz) continue;
        for (const auto& student : row.GetUsers()) {
            if (student->user == server.seeded().studentId) filled = student;
        }
    }
    ASSERT_NE(filled, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !filled->message.empty(); }));
    // A few more steps after the reflection has arrived let lines logged just behind it reach the
    // sink before it is removed.
    Settle(5);
    // From here on nothing is appended to `logged`, so the loop below walks a vector that no
    // longer changes.
    engine::Log::RemoveSink(sink);
    const std::string username = server.config().seedAccounts.at("student").username;
    const std::string reply = server.baseUrl() + "api/";
    for (const engine::LogEntry& entry : logged) {
        const std::string& line = entry.message;
        // A line counts as content when it holds the reflection's text or the student's user name;
        // other lines are skipped. A line that counts must be at Info level and contain the
        // service's base address followed by "api/".
        const bool content = line.find(filled->message) != std::string::npos || line.find(username) != std::string::npos;
        if (!content) continue;
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << line;
        EXPECT_NE(line.find(reply), std::string::npos) << "not the web layer's record of a reply: " << line;
    }
}

// The answer still comes, but as a null pointer and not as an empty vector, so a caller has to
// test the pointer before reading rows. Both downloaders keep to this.
TEST_F(AssignmentDownloadAdaptersTest, AClassRoomWithNothingAssignedGivesNoRows) {
    const int empty = EmptyClass();
    for (auto* service : {App::reference->sparkDownloaderAdapter.get(), App::reference->resourceDownloaderAdapter.get()}) {
        auto rows = Load(*service, empty);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, nullptr);
    }
}

// Keys are compared as whole text, not as numbers or prefixes. With the row's key "012", the
// student keyed "12" is left out although the number is equal, "0120" although it starts the same,
// and "" as well, so one of the four joins.
TEST(AssignedItemData, AStudentJoinsOnlyTheRowOfItsKey) {
    AssignedItemData row;
    row.resourceKey = "012";
    for (const char* key : {"12", "012", "0120", ""}) {
        auto student = std::make_shared<AssignedStudentData>();
        student->resourceKey = key;
        row.AddStudent(student);
    }
    ASSERT_EQ(row.GetUsers().size(), 1u);
    EXPECT_EQ(row.GetUsers()[0]->resourceKey, "012");
    // A null student is ignored: the count stays at 1.
    row.AddStudent(nullptr);
    EXPECT_EQ(row.GetUsers().size(), 1u);
}

}  // namespace
