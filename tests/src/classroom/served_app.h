#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "service/database.h"
#include "tests/src/core/served_app.h"

namespace zeltor_test {

// The served app with the seeded classroom's helpers. Frames move the real clock by 2 ms,
// so even a long wait for a loaded service costs little of a 10-second window.
struct ClassroomApp : ServedApp {
    static constexpr float kFrame = 0.002f;

    ClassroomApp() { waitFrame = kFrame; }

    bool WaitFor(const std::function<bool()>& pred, int maxFrames = 2000) { return ServedApp::WaitFor(pred, maxFrames); }

    // Requests for open assignments that reached the service so far.
    int AssignmentRequests() const {
        return RequestsTo("/api/v2/assignment_list/");
    }

    // The service's number of open assignments of a game for a user, read from its store.
    int OpenAssignments(std::int64_t userId, int game) {
        int count = 0;
        WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            count = static_cast<int>(store.QueryInt("SELECT COUNT(*) FROM assignments a JOIN assignment_students s ON "
                                                    "s.assignment_id = a.id WHERE s.student_id = ? AND a.game = ? AND "
                                                    "s.completed = 0",
                                                    userId, game)
                                         .value_or(-1));
        });
        return count;
    }

    // Assigns one more resource of the game to the seeded student, as a teacher would.
    void AssignAnother(int game) {
        const auto& seed = server.seeded();
        const std::int64_t resource = seed.resourcesByGame.at(game).back();
        WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, "
                      "due_date, created_at) VALUES (?, ?, ?, 0, ?, 'One more', 'Today', '2030/06/30', 0)",
                      seed.teacherId, seed.classIds.at(0), resource, game);
            store.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)",
                      store.LastInsertId(), seed.studentId);
        });
    }
};

}  // namespace zeltor_test
