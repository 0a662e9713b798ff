#pragma once

// The window UI's menu windows as a signed-in student sees them: the whole app booted on
// "Boot" against the in-process stand-in service, drawn offscreen by the SDL renderer, with
// the checks the game picker's and the game list's screenshots share.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/data/web_settings.h"
#include "src/ui/ui_database.h"
#include "src/web/web_service.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

class MenuScreen : public ::testing::Test {
protected:
    // Frames with a short real-time pause each, so that loopback replies come in.
    bool WaitFor(const std::function<bool()>& pred, int frames = 1000) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            screen.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    static bool Active(engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
    static ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // Boots the app against the service and signs in the seeded student; the login hook
    // opens the game picker.
    void BootAndSignIn() {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(server.Start()) << server.error();
        engine::net::AttachToPlayer(screen.player());
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        std::string error;
        auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
        ASSERT_TRUE(settings) << error;
        settings->UseLoopbackPort(server.port());
        ZeltorKorvo::BootScene::RegisterScenes(*settings);
        screen.ExpectLog(engine::LogLevel::Warning, "/data/Json");
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
        ASSERT_TRUE(WaitFor([] {
            auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
            return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && Active(db->Start.Get());
        }));
        std::ifstream file(ZeltorKorvo::WebSettings::DefaultPath());
        const auto root = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(root.is_discarded());
        const auto& student = root["seed_accounts"]["student"];
        bool done = false;
        ZeltorKorvo::ZeltorLib::Service->Login(student.value("username", ""), student.value("password", ""),
                                               [&done] { done = true; });
        ASSERT_TRUE(WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User->HasData(); }));
        ASSERT_TRUE(WaitFor([] { return Active(Db().GameSelectionWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
    }

    // Pixels of `r` that differ from `backdrop` by more than a faint shade.
    int DrawnPixels(const engine::Rect& r, engine::Color32 backdrop) const {
        return screen.Count(r, [backdrop](int, int, engine::Color32 p) { return ScreenPlayer::Distance(p, backdrop) > 48; });
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
               b.y < a.y + a.height - 0.5f;
    }

    static bool Within(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }

    // Each control lies inside the screen with a size, and no two of them overlap.
    static void ExpectLaidOut(const std::vector<engine::GameObject*>& controls) {
        for (auto* control : controls) {
            ASSERT_NE(control, nullptr);
            SCOPED_TRACE(control->name);
            EXPECT_TRUE(control->activeInHierarchy());
            const engine::Rect r = ScreenPlayer::ScreenRect(control);
            EXPECT_GT(r.width, 0.0f);
            EXPECT_GT(r.height, 0.0f);
            EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
            for (auto* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(Overlap(r, ScreenPlayer::ScreenRect(other))) << "overlaps " << other->name;
                }
            }
        }
    }

    // The text is laid out whole inside its rectangle at a readable size, its ink is drawn
    // inside the rectangle on a backdrop it stands out from, and none of it beside it.
    void ExpectLegible(engine::ui::Text* text, int minInk = 20) {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
        EXPECT_FALSE(text->text().empty());
        const auto& layout = text->layout();
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r));
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.width, r.width + 0.5f);
        EXPECT_GE(text->fontSize() * text->pixelsPerUnit(), 16.0f);
        std::string shown;
        for (const auto& run : layout.runs) shown += run.text;
        EXPECT_EQ(shown, text->text());
        const engine::Color32 ink(text->color());
        // A lone digit of a badge has few pixels of pure ink.
        const int needed = std::min(minInk, 8 * static_cast<int>(text->text().size()));
        EXPECT_GT(screen.CountNear(r, ink, 40), needed) << "ink " << ink;
        const engine::Color32 behind = screen.At(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2));
        EXPECT_GT(ScreenPlayer::Distance(ink, behind), 150) << "ink " << ink << " on " << behind;
        const float band = 12.0f;
        const engine::Rect left(r.x - band, r.y, band, r.height);
        const engine::Rect right(r.x + r.width, r.y, band, r.height);
        const engine::Color32 backLeft = screen.At(static_cast<int>(r.x - band / 2), static_cast<int>(r.y + r.height / 2));
        const engine::Color32 backRight =
            screen.At(static_cast<int>(r.x + r.width + band / 2), static_cast<int>(r.y + r.height / 2));
        // A neighbour that is the ink's colour all over is no overflow.
        if (ScreenPlayer::Distance(backLeft, ink) > 40 && ScreenPlayer::Distance(backRight, ink) > 40) {
            EXPECT_EQ(screen.CountNear(left, ink, 40) + screen.CountNear(right, ink, 40), 0)
                << "letters run out of the rectangle";
        }
    }

    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
    zeltor::service::TestServer server;
};

}  // namespace zeltor_screens
