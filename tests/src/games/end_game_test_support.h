#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/core/ui_database.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app.h"

namespace zeltor_test {

// The whole app booted against the in-process service, with a small game scene whose
// end-of-game popups come from GameScenePopups::Build.
struct EndGameApp : ServedApp {
    static constexpr const char* kScene = "EndGame_Test";

    // The player's input until the harness shuts down, so it must outlive that shutdown.
    engine::testing::UiDriver& ui{Ui()};

    // Boots to the menu scene "Start" with its windows linked.
    bool Boot() {
        engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
            auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
            auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
            canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
            canvas->referenceResolution = engine::Vector2(960.0f, 540.0f);
            canvas->matchWidthOrHeight = 0.5f;
            engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
            ZeltorKorvo::GameScenePopups::Build(canvasObject->transform());
        });
        return ServedApp::Boot();
    }

    // Signs in as the seeded student, or as the guest.
    bool SignIn(bool guest) {
        bool done = false;
        auto* service = &ZeltorKorvo::ZeltorLib::Service();
        // The menu's after-login step (game selection, assignment lists) is not part of
        // the end of a game; its requests would still be running when the game starts.
        service->OnLoginCompleteCallback = nullptr;
        if (guest) {
            service->GuestLogin([&done] { done = true; });
        } else {
            const auto& account = server.config().seedAccounts.at("student");
            service->Login(account.username, account.password, [&done] { done = true; });
        }
        return WaitFor([&] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); });
    }

    // Loads the test game scene and waits until its linker handed over the popups.
    bool EnterGame() {
        // Game scenes are played in landscape, as the life cycle turns the screen.
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        engine::SceneManager::LoadScene(kScene);
        return WaitFor([] {
            auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
            return engine::SceneManager::activeSceneName() == kScene && db != nullptr && db->LeaderboardPopup;
        });
    }

    // After Boot: signs in, enters the game and makes the service's record of `resourceId`
    // (as the signed-in user sees it) the resource just played.
    bool Play(bool guest, int resourceId) {
        if (!SignIn(guest) || !EnterGame()) return false;
        return LoadResource(resourceId);
    }

    bool LoadResource(int resourceId) {
        bool done = false;
        ZeltorKorvo::ZeltorLib::Service().GetResource(resourceId, [&done](const ZeltorKorvo::Models::Resource& r) {
            ZeltorKorvo::ZeltorLib::Store().resource = r;
            done = true;
        });
        return WaitFor([&] { return done; });
    }

    ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // The first column of the service store's first row (-1 for none).
    template <class... Args>
    long long Query(const std::string& sql, const Args&... args) {
        long long n = -1;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            n = store.QueryInt(sql, static_cast<int64_t>(args)...).value_or(-1);
        });
        return n;
    }

    // Requests the service saw whose log line starts with `prefix` ("GET /api/scores/").
    int Requests(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : server.logLines()) {
            if (line.rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }

    static std::string Localized(const std::string& key) {
        return LocalizationManger::instance()->GetLocalizedString(key);
    }
};

}  // namespace zeltor_test
