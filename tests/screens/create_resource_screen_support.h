#pragma once

// The screen UI's resource editor as a signed-in student sees it on the 540x960 portrait
// screen, drawn offscreen, in each offered language: the fixture its screenshot tests share.
// Its tests are split over the create_resource screen tests; the languages are instantiated
// once, in create_resource_screen_screen_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/data/game_id.h"
#include "tests/screens/menu_screen_support.h"

namespace ZeltorKorvoGames::UI::Screens {
class CreateResourceScreen;
}

namespace createresourcescreen {

class CreateResourceScreenShot : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    // Signs in, and opens the editor of a new resource of `game` from the resource list,
    // once its grades have loaded.
    void OpenEditor(ZeltorKorvoGames::UI::Screens::GameID game);

    // No loading popup shows.
    static bool Idle();

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("Canvas/" + path); }

    // Every drawn text under the root is legible.
    void ExpectTextsLegible(engine::GameObject* root, int atLeast) const;

    // Each control is at least 44 pixels on its short side.
    static void ExpectTouchable(const std::vector<engine::GameObject*>& controls);

    ZeltorKorvoGames::UI::Screens::CreateResourceScreen* editor = nullptr;
};

}  // namespace createresourcescreen
