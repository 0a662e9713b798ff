/*
 * Brings a signed-in player to the resource list in the case's language and judges the texts drawn
 * under a given object. OpenList has to run first in a test, as it sets the list pointer that the
 * tests read. Its ASSERTs end only OpenList itself, so callers wrap it in ASSERT_NO_FATAL_FAILURE
 * to stop there too.
 */
#include "tests/screens/resource_list_screen_support.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"

namespace resourcelistscreen {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

void ResourceListScreenShot::OpenList() {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    // Language, game and grade are all set before the start scene is loaded, so they are in place
    // when its screens come up.
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    App::reference->persistance->SaveGame(GameID::quizmore);
    App::reference->persistance->SaveGrade(-1);
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    // The scene's name alone is not enough: screenManager is dereferenced right after this wait.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
    screen.StepFrames(2);
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    list = App::reference->Part<AppScreens>().screenManager->GetScreen<ResourceListScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([this] { return !list->zeltorPooledScroll->data().empty(); }));
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }));
    screen.StepSeconds(0.5f);
}

void ResourceListScreenShot::ExpectTextsLegible(engine::GameObject* root, int atLeast) const {
    int texts = 0;
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->enabled() || !text->gameObject()->activeInHierarchy()) continue;
        // Glyph-only marks are checked by their place, not as words.
        if (text->text().size() <= 4 && static_cast<unsigned char>(text->text()[0]) >= 0x80) continue;
        // Short texts starting with a non-ASCII byte never get here: a lone three-byte symbol is
        // skipped, while "OK" is counted. The unsigned cast matters where char is signed, as such
        // bytes would be negative there.
        ++texts;
        SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
        ScreenPlayer::Legibility rules;
        rules.minInk = 20;
        rules.checkBehind = false;
        screen.ExpectLegible(text, rules);
    }
    EXPECT_GE(texts, atLeast);
}

}  // namespace resourcelistscreen
