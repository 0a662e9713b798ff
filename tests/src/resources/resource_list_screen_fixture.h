/*
 * Boots the app with a signed-in student and gives tests the steps to reach and drive the resource
 * list. Extra resources go straight into the service's store, so they must be added before the
 * list is opened to be in its first query. Opening the list saves the game and grade, loads the
 * menu scene, switches to the list screen and waits until cards have data. The returned screen is
 * then counted or pulled through the same pointer that its tests share.
 */
#pragma once

// The screen UI's resource list in the menu scene for a signed-in student, against the
// stand-in service, with helpers to add public resources, open the list and pull it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "engine/net/reachability.h"
#include "service/database.h"
#include "src/core/zeltor_lib.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/resources/screens/search_panel.h"
#include "src/ui/app_screens.h"
#include "src/web/web_api.h"
#include "src/data/persistence.h"
#include "src/games/quizmore/game_controller.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/input/key_code.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/loading_popup.h"
#include "src/ui/simple_popup.h"
#include "src/ui/confirmation_popup.h"
#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "tests/src/core/served_app.h"
#include "tests/src/core/served_app.h"

namespace resourcelistscreentest {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceDetailScreen;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

class ResourceListScreenTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        // Boot comes first because signing in needs the running app. A fatal failure in either
        // step makes gtest skip the test body.
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("student"));
    }

    // Quizmore resources beyond the three seeded, all public.
    void AddQuizmoreResources(int count) {
        // The owner is the seeded teacher, not the signed-in student, so the student finds these
        // as somebody else's public resources.
        const auto& seed = server.seeded();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            for (int i = 0; i < count; ++i) {
                // The two placeholders take the owner and the title; the rest is fixed. A count of
                // 3 gives "Extra quiz 1" to "Extra quiz 3", and their grade_id of 8 lets a test
                // empty the list by choosing another grade.
                db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                       "status, image, sound, views, created_at, updated_at) VALUES (?, ?, 'More questions', 3, 1, 8, 1, "
                       "'5', 4, '', '', 0, 0, 0)",
                       seed.teacherId, "Extra quiz " + std::to_string(i + 1));
            }
        });
    }

    // Loads the menu scene and opens the resource list for Quizmore, all grades.
    ResourceListScreen* OpenList() {
        // Saved before the scene loads, because the list takes its first query from the saved game
        // and grade.
        App::reference->persistance->SaveGame(GameID::quizmore);
        App::reference->persistance->SaveGrade(-1);
        engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
        // The scene's name alone is not enough: the screen manager is read right after this wait,
        // so it has to be set too.
        if (!WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; },
                     200)) {
            return nullptr;
        }
        ScreenManager* manager = App::reference->Part<AppScreens>().screenManager.Get();
        Settle(2);
        manager->ChangeTo(ResourceListScreen::kName);
        auto* screen = manager->GetScreen<ResourceListScreen>();
        if (screen == nullptr) return nullptr;
        // An empty list never meets this condition, so the caller gets null after the time limit.
        // At least one Quizmore resource has to be listed.
        if (!WaitFor([screen] { return screen->zeltorPooledScroll && !screen->zeltorPooledScroll->data().empty(); })) {
            return nullptr;
        }
        // The result is not checked: a loading popup that stays up does not turn an opened list
        // into a null.
        WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); });
        return screen;
    }

    int ShownCards(ResourceListScreen* screen) {
        int n = 0;
        for (int i = 0; i < screen->content->childCount(); ++i) {
            // Looks at direct children of the content and skips inactive ones, so pooled cards
            // that are not in use are left out of the count.
            auto* child = screen->content->GetChild(i)->gameObject();
            if (child->activeSelf() && child->GetComponent<ResourceCard>() != nullptr) ++n;
        }
        return n;
    }

    // Holds the pointer on the header, pulls the content far past its end and lets go.
    void PullPastTheEnd(ResourceListScreen* screen) {
        auto* title = screen->gameTitle->gameObject();
        // The point is computed once and used for both press and release, so the pointer itself
        // does not travel.
        const engine::Vector2 point = Ui().CenterOf(title);
        Ui().PointerDown(point);
        const float view = screen->scrollView->viewRect()->rect().height;
        // The position at which the content's end meets the view's end. With a content of 2000 and
        // a view of 800 it is 1200, and the pull then goes to 1800 plus scrollOffset.
        const float end = screen->content->rect().height - view;
        screen->content->SetAnchoredPosition(engine::Vector2(0.0f, end + screen->scrollOffset + 600.0f));
        // Released last, while the content is still past its end, so the list sees the let-go in
        // the pulled position.
        Ui().PointerUp(point);
    }
};

}  // namespace resourcelistscreentest
