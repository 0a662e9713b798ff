#pragma once

// A player on the window UI against the stand-in service, driven by clicks, that can be
// shut down and booted again on the same data folder: the fixture of the menu roads that
// must hold across a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/served_app_support.h"

namespace zeltor_test {

class MenuRoad {
public:
    MenuRoad() = default;
    virtual ~MenuRoad() { Stop(); }
    MenuRoad(const MenuRoad&) = delete;
    MenuRoad& operator=(const MenuRoad&) = delete;

    static ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Current(const engine::Ref<engine::GameObject>& o) {
        auto* manager = ZeltorKorvo::ZeltorLibUI::WindowManager;
        return manager != nullptr && o && manager->currentWindow.Get() == o.Get();
    }
    // The first text at or beneath `path`.
    static std::string TextAt(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        auto* text = object != nullptr ? object->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<no text at " + path + ">";
    }

    // Boots a player on `dataPath` (empty: a fresh folder) and waits for the start window,
    // or, for a user still signed in, the window the app opens for them.
    void Boot(const std::string& dataPath) {
        engine::testing::HarnessOptions options;
        options.dataPath = dataPath;
        h = std::make_unique<engine::testing::Harness>(options);
        platform = std::make_unique<engine::testing::FakePlatform>();
        ASSERT_TRUE(BootServed(*h, server));
        ASSERT_TRUE(WaitFor([] {
            return ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr &&
                   (Active(Db().Start) || Current(Db().GameSelectionWindow) || Current(Db().GameListWindow));
        }));
        ui = std::make_unique<engine::testing::UiDriver>(*h);
    }

    void Stop() {
        if (!h) return;
        h->Shutdown();
        ui.reset();
        platform.reset();
        h.reset();
    }

    // Shuts the player down and boots it again on a copy of its data folder (the folder
    // goes with the harness that made it).
    void Restart() {
        const std::string dataPath = h->dataPath();
        h->Shutdown();
        const std::string kept = kept_.File("run" + std::to_string(++restarts_)) + "/data";
        std::filesystem::create_directories(kept);
        std::filesystem::copy(dataPath, kept, std::filesystem::copy_options::recursive);
        Stop();
        ASSERT_NO_FATAL_FAILURE(Boot(kept));
    }

    bool WaitFor(const std::function<bool()>& pred, int frames = 1000) {
        return WaitForServed(*h, pred, frames, 0.0f, 1);
    }

    void SignIn(const std::string& role) {
        if (role == "guest") {
            ASSERT_TRUE(ui->Click("Canvas/StartWindow/GuestButton"));
            ASSERT_TRUE(WaitFor([] {
                return ZeltorKorvo::ZeltorLib::User().HasData() && Current(Db().GameSelectionWindow);
            }));
            return;
        }
        ASSERT_TRUE(SignInByClicks(*h, *ui, role));
        ASSERT_TRUE(WaitFor([] { return Current(Db().GameSelectionWindow); }));
    }

    // From the game picker to the game list.
    void OpenGameList() {
        ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/Quizmore"));
        ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
        ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    }

    // Clicks a window's menu button and waits for the panel to slide in.
    void OpenMenu(const std::string& button) {
        ASSERT_TRUE(ui->Click(button));
        h->StepSeconds(0.4f);
    }

    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    std::unique_ptr<engine::testing::Harness> h;
    std::unique_ptr<engine::testing::FakePlatform> platform;
    std::unique_ptr<engine::testing::UiDriver> ui;

private:
    engine::testing::ScopedTempDir kept_;
    int restarts_ = 0;
};

}  // namespace zeltor_test
