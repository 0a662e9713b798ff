#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/core/ui_database.h"
#include "tests/src/core/served_app.h"

namespace zeltor_test {

// The whole app booted against the in-process service, with a small game scene whose
// end-of-game popups come from GameScenePopups::Build.
struct EndGameApp : ServedApp {
    static constexpr const char* kScene = "EndGame_Test";

    // The player's input until the harness shuts down, so it must outlive that shutdown.
    engine::testing::UiDriver& ui{Ui()};

    // Boots to the menu scene "Start" with its windows linked.
    bool Boot();

    // Signs in as the seeded student, or as the guest.
    bool SignIn(bool guest);

    // Loads the test game scene and waits until its linker handed over the popups.
    bool EnterGame();

    // After Boot: signs in, enters the game and makes the service's record of `resourceId`
    // (as the signed-in user sees it) the resource just played.
    bool Play(bool guest, int resourceId) {
        if (!SignIn(guest) || !EnterGame()) return false;
        return LoadResource(resourceId);
    }

    bool LoadResource(int resourceId);

    ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // The first column of the service store's first row (-1 for none).
    long long Query(const std::string& sql, int64_t first);
    long long Query(const std::string& sql, int64_t first, int64_t second);

    // Requests the service saw whose log line starts with `prefix` ("GET /api/scores/").
    int Requests(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : server.logLines()) {
            if (line.rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }

    static std::string Localized(const std::string& key);
};

}  // namespace zeltor_test
