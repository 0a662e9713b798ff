/*
 * Reads and edits the service's store directly for the game tests: it counts questions and score
 * rows, and makes or empties resources. The reading helpers go through Query, whose -1 for "no
 * value" reaches their callers unchanged. Scores are those of the seeded student, so a game has to
 * be played under that account to be seen here.
 */
#include "tests/src/games/game_road.h"

#include "service/api_service.h"
#include "service/database.h"

namespace game_roads {

long long RoadApp::Query(const std::string& sql, int64_t first) {
    long long n = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        n = store.QueryInt(sql, first).value_or(-1);
    });
    return n;
}

long long RoadApp::Query(const std::string& sql, int64_t first, int64_t second) {
    long long n = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        n = store.QueryInt(sql, first, second).value_or(-1);
    });
    return n;
}

long long RoadApp::QuestionsOf(int64_t resource) {
    return Query("SELECT count(*) FROM questions WHERE resource_id = ?", resource);
}

// The newest row, by highest id. The three queries share one condition and so read the same row as
// long as no score is posted in between; with no row at all, the three fields are -1.
Posted RoadApp::LastPosted(int64_t resource) {
    const std::string where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
    const auto student = static_cast<int64_t>(server.seeded().studentId);
    return {Query("SELECT score" + where, resource, student),
            Query("SELECT number_of_questions" + where, resource, student),
            Query("SELECT number_of_correct_answers" + where, resource, student)};
}

// Counts the student's rows for the resource over all games played, so compare with an earlier
// count to see whether one game posted.
long long RoadApp::PostedRows(int64_t resource) {
    return Query("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ?", resource,
                 static_cast<int64_t>(server.seeded().studentId));
}

// Makes a resource of the given game, owned by the teacher, without adding questions, so
// QuestionsOf returns 0 for its id.
int64_t RoadApp::NewEmptyResource(int game) {
    int64_t id = 0;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                  "status, image, sound, views, created_at, updated_at) VALUES (?, 'Nothing to play', 'Nothing here', "
                  "?, 1, 7, 1, '5', 4, '', '', 0, '2024-01-01', '2024-01-01')",
                  static_cast<int64_t>(server.seeded().teacherId), static_cast<int64_t>(game));
        id = store.LastInsertId();
    });
    return id;
}

void RoadApp::RemoveQuestions(int64_t resource) {
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Answers go first, because they are found through their questions; with the order
        // reversed, the subquery would find nothing to match them by.
        store.Run("DELETE FROM answers WHERE question_id IN (SELECT id FROM questions WHERE resource_id = ?)", resource);
        store.Run("DELETE FROM questions WHERE resource_id = ?", resource);
    });
}

}  // namespace game_roads
