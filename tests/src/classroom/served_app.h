#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/core/ui_database.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app_support.h"

namespace zeltor_test {

// The whole app booted against the in-process stand-in service with its seed content,
// stepped until the start window shows. Frames move the real clock by 2 ms, so even a long
// wait for a loaded service costs little of a 10-second window.
struct ServedApp {
    static constexpr float kFrame = 0.002f;

    // Declared first so that it stops last: the player closes its connections first, and
    // the service then has no kept-alive connection to wait for.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;

    [[nodiscard]] bool Boot() {
        if (!BootServed(h, server)) return false;
        return WaitFor([] { return ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr && db().Start->activeSelf(); });
    }

    // Steps short frames until pred holds, giving the loopback service a moment between them.
    bool WaitFor(const std::function<bool()>& pred, int maxFrames = 2000) {
        return WaitForServed(h, pred, maxFrames, kFrame);
    }

    // Signs in with a seeded account ("student", "teacher", ...) through the session
    // service, as the login window does, and waits for the game picker.
    [[nodiscard]] bool SignIn(const std::string& account) {
        const auto& accounts = server.config().seedAccounts;
        auto found = accounts.find(account);
        if (found == accounts.end()) {
            ADD_FAILURE() << "no seeded account " << account;
            return false;
        }
        ZeltorKorvo::ZeltorLib::Service->Login(found->second.username, found->second.password, {});
        return WaitFor([] {
            return ZeltorKorvo::ZeltorLib::User->HasData() && db().GameSelectionWindow->activeSelf();
        });
    }

    [[nodiscard]] bool SignInAsGuest() {
        ZeltorKorvo::ZeltorLib::Service->GuestLogin({});
        return WaitFor([] { return ZeltorKorvo::ZeltorLib::User->isGuest() && db().GameSelectionWindow->activeSelf(); });
    }

    // Requests for open assignments that reached the service so far.
    int AssignmentRequests() const {
        int n = 0;
        for (const auto& line : server.logLines()) {
            if (line.find("/api/v2/assignment_list/") != std::string::npos) ++n;
        }
        return n;
    }

    // The service's number of open assignments of a game for a user, read from its store.
    int OpenAssignments(std::int64_t userId, int game) {
        int count = 0;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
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
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, "
                      "due_date, created_at) VALUES (?, ?, ?, 0, ?, 'One more', 'Today', '2030/06/30', 0)",
                      seed.teacherId, seed.classIds.at(0), resource, game);
            store.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)",
                      store.LastInsertId(), seed.studentId);
        });
    }

    static ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }
};

}  // namespace zeltor_test
