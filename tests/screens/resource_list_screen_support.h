#pragma once

// The screen UI's resource list and its detail overlay as a signed-in student sees them on
// the 540x960 portrait screen, drawn offscreen, in each offered language: the fixture their
// screenshot tests share. Its tests are split over the resource_list and resource_detail
// screen tests; the languages are instantiated once, in resource_list_screen_screen_test.cpp.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/screens/menu_screen_support.h"

namespace ZeltorKorvoGames::UI::Screens {
class ResourceListScreen;
}

namespace resourcelistscreen {

class ResourceListScreenShot : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    // Signs in, and opens the list of quizmore's resources once its first page is in.
    void OpenList();

    // Every drawn text under the root is legible.
    void ExpectTextsLegible(engine::GameObject* root, int atLeast) const;

    ZeltorKorvoGames::UI::Screens::ResourceListScreen* list = nullptr;
};

}  // namespace resourcelistscreen
