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

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/data/web_settings.h"
#include "src/core/ui_database.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/served_app_support.h"

namespace zeltor_screens {

class MenuScreen : public ::testing::Test {
protected:
    explicit MenuScreen(Frames frames = Frames::Measured) : screen(frames) {}

    // Frames with a short real-time pause each, so that loopback replies come in.
    bool WaitFor(const std::function<bool()>& pred, int frames = 1000) {
        return zeltor_test::WaitForServed(screen, pred, frames, 0.0f, 1);
    }

    static bool Active(engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
    static ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // Boots the app against the service and signs in a seeded account (the student unless
    // `role` names another); the login hook opens the game picker. `atStart` runs once the
    // start window shows.
    void BootAndSignIn(const std::function<void()>& atStart = {}, const std::string& role = "student");

    int DrawnPixels(const engine::Rect& r, engine::Color32 backdrop) const { return screen.DrawnPixels(r, backdrop); }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) { return ScreenPlayer::Overlap(a, b); }
    static bool Within(const engine::Rect& inner, const engine::Rect& outer) { return ScreenPlayer::Within(inner, outer); }
    static void ExpectLaidOut(const std::vector<engine::GameObject*>& controls) { ScreenPlayer::ExpectLaidOut(controls); }
    void ExpectLegible(engine::ui::Text* text, int minInk = 20) const {
        ScreenPlayer::Legibility rules;
        rules.minInk = minInk;
        screen.ExpectLegible(text, rules);
    }

    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
};

}  // namespace zeltor_screens
