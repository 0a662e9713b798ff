#pragma once

// The home window's tests: the whole app booted on "Boot" against the in-process
// stand-in service on loopback, with helpers to sign in, pick a game and reach the
// window's list and cards.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/ui/notification_popup.h"
#include "service/database.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "src/app/boot_scene.h"
#include "src/core/event_manager.h"
#include "src/storage/local_storage.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/core/search_filter.h"
#include "src/ui/loading_widget.h"
#include "src/core/ui_database.h"
#include "tests/src/core/served_app.h"

namespace gamelisttest {

using ZeltorKorvo::ZeltorLib;

// The cards in the panel's list, in list order (slots being destroyed left out).
inline std::vector<ZeltorKorvo::ResourceCard*> ListedCards(ZeltorKorvo::ResourceListPanel& panel) {
    std::vector<ZeltorKorvo::ResourceCard*> out;
    engine::Transform* content = panel.listContainer.Get();
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* slot = content->GetChild(i)->gameObject();
        if (slot->destroyPending()) continue;
        if (auto* card = slot->GetComponentInChildren<ZeltorKorvo::ResourceCard>(true)) out.push_back(card);
    }
    return out;
}

inline std::vector<std::string> ListedTitles(ZeltorKorvo::ResourceListPanel& panel) {
    std::vector<std::string> out;
    for (auto* card : ListedCards(panel)) out.push_back(card->resource.title);
    return out;
}

class GameListTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));
    }

    // The driver goes with the fixture, after this shutdown.
    void TearDown() override { h.Shutdown(); }


    void SignIn(const std::string& username, const std::string& password);

    // Selects and persists a game as the game picker does.
    void SelectGame(int gameId) { ZeltorLib::AppSettings()->Set(gameId); }

    ZeltorKorvo::Panels::GameListWindow* Window() {
        return db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
    }
    ZeltorKorvo::ResourceListPanel* Panel() { return Window()->resourceListPanel.Get(); }

    // The window's object switched on without showing it through the window manager, so
    // that the panel can be driven directly. What the window asks for as it starts (the
    // assignments badge) is answered first, so that it cannot land inside a test's count.
    ZeltorKorvo::ResourceListPanel* ActivePanel() {
        db().GameListWindow->SetActive(true);
        WaitForQuiet();
        return Panel();
    }

    // The cards in the list, in list order (slots being destroyed left out).
    std::vector<ZeltorKorvo::ResourceCard*> Cards() { return ListedCards(*Panel()); }
    std::vector<std::string> Titles() { return ListedTitles(*Panel()); }

    bool LoadingShown() { return db().LoadingWidget->activeSelf(); }

    // Runs a fetch through the panel and waits until its loading overlay is gone.
    bool Fetch(ZeltorKorvo::SearchFilter& filter) {
        filter.appName = ZeltorLib::AppSettings()->appName;
        Panel()->FilterBy(filter);
        return WaitFor([this] { return !LoadingShown(); });
    }

    // The resource under test, and its card made by the active list for `filter`.
    int64_t resourceId = 0;
    ZeltorKorvo::ResourceCard* Card(ZeltorKorvo::SearchFilter& filter) {
        ZeltorKorvo::Models::Resource r;
        r.id = static_cast<int>(resourceId);
        auto* panel = ActivePanel();
        panel->currentFilter = &filter;
        return panel->CreateCard(r);
    }
    // The resource's status as the service keeps it.
    int64_t Status() {
        int64_t status = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            status = store.QueryInt("SELECT status FROM resources WHERE id = ?", resourceId).value_or(0);
        });
        return status;
    }
    // The notification popup's text.
    std::string Notice() {
        return db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }

    std::string DataPath(const std::string& relative) const { return h.dataPath() + "/" + relative; }

    static void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace gamelisttest
