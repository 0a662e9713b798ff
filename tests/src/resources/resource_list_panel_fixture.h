/*
 * Gives the list panel tests direct access to the service's store and to the offline switches.
 * Titles are read from the store rather than written into the tests, so expectations follow the
 * seed and whatever a test adds or changes first.
 */
#pragma once

// The resource list panel of the home window, signed in against the seeded service, with
// helpers that read and add the service's public resources.

#include <cstdint>
#include <string>
#include <vector>

#include "service/database.h"
#include "src/web/web_api.h"
#include "tests/src/resources/game_list_test_support.h"

namespace resourcelisttest {

inline constexpr int kQuizmore = 3;

using zeltor::service::Database;
using zeltor::service::MediaStore;
using ZeltorKorvo::ZeltorLib;

class ResourceListPanelTest : public gamelisttest::GameListTest {
protected:
    // An unknown id gives an empty title, not a failure. The result leaves the store callback
    // through the captured local.
    std::string TitleOf(int64_t id) {
        std::string title;
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            title = db.QueryText("SELECT title FROM resources WHERE id = ?", id).value_or("");
        });
        return title;
    }

    // Public English resources of a game, newest first, as the search lists them.
    std::vector<std::string> PublicTitles(int game) {
        std::vector<std::string> out;
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            auto st = db.Prepare(
                "SELECT title FROM resources WHERE game = ? AND status = 4 AND language = 1 AND deleted = 0 ORDER BY "
                "id DESC");
            st.BindAll(game);
            while (st.Step()) out.push_back(st.Text(0));
        });
        return out;
    }

    // Status 4 and language 1 match the filter in PublicTitles, so the new rows show up there.
    // With newest first, a count of 3 lists "Extra 3", "Extra 2", "Extra 1" ahead of the seeded
    // ones.
    void AddPublicResources(int game, int count) {
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            for (int i = 0; i < count; ++i) {
                db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, "
                       "type, status, image, sound, views, created_at, updated_at) VALUES (?, ?, 'More', ?, 1, 7, 1, "
                       "'5', 4, '', '', 0, '2030-01-01', '2030-01-01')",
                       server.seeded().teacherId, "Extra " + std::to_string(i + 1), game);
            }
        });
    }

    ZeltorKorvo::Web::WebAPI& Api() { return ZeltorLib::WebAPI(); }

    // isOffline is set by hand too, so it reads true at once, before any request has been tried.
    void GoOffline() {
        Api().forceOffline = true;
        Api().isOffline = true;
    }
};

}  // namespace resourcelisttest
