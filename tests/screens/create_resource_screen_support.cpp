/*
 * Brings the app to an open, loaded resource editor and holds the shared checks for readable text
 * and touch size. OpenEditor signs in, stores the language, game and grade, loads the start scene,
 * goes to the resource list and from there opens the editor, whose pointer it keeps for the tests.
 * Each move waits for its screen to be ready before the next one, so the order of the steps
 * matters. The checks then work on what is currently on screen.
 */
#include "tests/screens/create_resource_screen_support.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"

namespace createresourcescreen {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// The body uses fatal assertions, which only leave this method. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE so that they do not go on with a null editor.
void CreateResourceScreenShot::OpenEditor(GameID game) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    // The language is both switched in the running manager and saved, and the game and grade are
    // saved too, before the start scene loads, so the screens come up with these choices in place.
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    App::reference->persistance->SaveGame(game);
    App::reference->persistance->SaveGrade(-1);
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
    screen.StepFrames(2);
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ResourceListScreen* list = App::reference->Part<AppScreens>().screenManager->GetScreen<ResourceListScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([list] { return list->gameObject()->activeInHierarchy() && Idle(); }));
    screen.StepSeconds(0.5f);
    list->OnCreateNewResource();
    editor = App::reference->Part<AppScreens>().screenManager->GetScreen<CreateResourceScreen>();
    ASSERT_NE(editor, nullptr);
    // A visible editor can still have an empty grade list, so the wait also asks for options; the
    // grade test counts them straight away.
    ASSERT_TRUE(WaitFor([this] {
        return editor->gameObject()->activeInHierarchy() && !editor->gradeDropdown->options.empty() && Idle();
    }));
    screen.StepSeconds(0.5f);
}

// A popup that does not exist counts as idle, and that test also guards the access after it.
bool CreateResourceScreenShot::Idle() { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }

void CreateResourceScreenShot::ExpectTextsLegible(engine::GameObject* root, int atLeast) const {
    int texts = 0;
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->enabled() || !text->gameObject()->activeInHierarchy()) continue;
        // Glyph-only marks are checked by their place, not as words.
        if (text->text().size() <= 4 && static_cast<unsigned char>(text->text()[0]) >= 0x80) continue;
        // The cards beside the current one wait outside the view.
        if (!ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(text->gameObject()))) continue;
        ++texts;
        SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
        ScreenPlayer::Legibility rules;
        rules.checkBehind = false;
        screen.ExpectLegible(text, rules);
    }
    EXPECT_GE(texts, atLeast);
}

void CreateResourceScreenShot::ExpectTouchable(const std::vector<engine::GameObject*>& controls) {
    for (auto* control : controls) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        // The shorter side decides: 200 by 43 fails and 44 by 200 passes.
        EXPECT_GE(std::min(r.width, r.height), 44.0f);
    }
}

}  // namespace createresourcescreen
