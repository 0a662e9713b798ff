#pragma once

// The start scene's windows on the screen player, booted from "Boot" with settings that
// send no request, up to the start window.

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/web_settings.h"
#include "tests/src/core/app_test_support.h"
#include "src/core/ui_database.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

inline void BootToStartWindow(ScreenPlayer& screen) {
    ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings());
    ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
    ASSERT_TRUE(screen.RunUntil([] {
        auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
        return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && db->Start &&
               db->Start->activeInHierarchy();
    }));
}

}  // namespace zeltor_screens
