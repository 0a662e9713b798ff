/*
 * Boots the app as a teacher, loads the start scene with fixed saved choices and drives the
 * resource editor by clicks and typing. OpenEditorAndFillHeader comes first and leaves the
 * questions popup open, which FillQuestion then works in. ListedId and Fetch read back the result,
 * one from the rows of the list screen and the other through the web client.
 */
#include "tests/src/authoring/create_resource_road.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"

namespace authoringtest {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

void CreateResourceRoadTest::SetUp() {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("teacher"));
    // The game and grade are saved before the scene loads, so whatever reads them while it starts
    // finds these values and not those of an earlier run.
    App::reference->persistance->SaveGame(GameID::quizmore);
    App::reference->persistance->SaveGrade(-1);
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    // The scene name alone is not enough: the other helpers go through the screen manager without
    // a check, so it must be set too.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
    Settle(2);
}

ScreenManager* CreateResourceRoadTest::Screens() { return App::reference->Part<AppScreens>().screenManager.Get(); }
CreateResourceScreen* CreateResourceRoadTest::Editor() { return Screens()->GetScreen<CreateResourceScreen>(); }
ResourceListScreen* CreateResourceRoadTest::List() { return Screens()->GetScreen<ResourceListScreen>(); }
// No loading popup at all counts as idle, as does one that is inactive.
bool CreateResourceRoadTest::Idle() { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }

// An active list does not count while the manager still names another screen as the current one.
bool CreateResourceRoadTest::ListShown() {
    ResourceListScreen* list = List();
    return list != nullptr && list->gameObject()->activeInHierarchy() && Idle() &&
           Screens()->GetCurrentScreen() == list;
}

// A visible editor is not yet usable: the grade choices must have been filled in and the continue
// button must accept clicks.
bool CreateResourceRoadTest::EditorReady() {
    CreateResourceScreen* editor = Editor();
    return editor != nullptr && editor->gameObject()->activeInHierarchy() && Idle() &&
           !editor->gradeDropdown->options.empty() && editor->continueButton->interactable();
}

// Adds a question with one right and one wrong answer, and leaves its card open and unsaved for
// the caller to finish.
void CreateResourceRoadTest::FillQuestion(const std::string& text, const std::string& right, const std::string& wrong) {
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/AddQuestionButton"));
    ASSERT_TRUE(Ui().Type(kCard + "QuestionText", text));
    ASSERT_TRUE(Ui().Type(kCard + "Answers/RightAnswer1/AnswerText", right));
    ASSERT_TRUE(Ui().Type(kCard + "Answers/WrongAnswer1/AnswerText", wrong));
}

void CreateResourceRoadTest::OpenEditorAndFillHeader(const std::string& title) {
    // Reached through the manager and not by clicks, so the call works from whichever screen is
    // current.
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", title));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "Made by clicks"));
    // Set by index, so 1 is the second language of the dropdown.
    Editor()->languageDropdown->SetValue(1);
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    // Asserted without a wait: the click itself has to open the popup.
    ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf());
}

std::optional<ZeltorKorvo::Models::Resource> CreateResourceRoadTest::Fetch(int id) {
    std::optional<ZeltorKorvo::Models::Resource> got;
    ZeltorLib::WebAPI().GetResource(id, [&got](const ZeltorKorvo::Models::Resource& r) { got = r; });
    // The result of the wait is not checked here; when no resource arrives, the caller gets
    // nullopt.
    WaitFor([&got] { return got.has_value(); });
    return got;
}

// "(no message)" marks a popup that is missing or hidden, so a failed comparison shows that
// nothing was on screen.
std::string CreateResourceRoadTest::PopupText() {
    SimplePopup* popup = SimplePopup::instance.Get();
    return popup != nullptr && popup->Popup->activeSelf() ? popup->PopupBody->text() : std::string("(no message)");
}

// Searches the list's data, not just the rows drawn. The first match wins, and 0 means the title
// is not listed.
int CreateResourceRoadTest::ListedId(const std::string& title) {
    for (const auto& item : List()->zeltorPooledScroll->data()) {
        if (item.resource.title == title) return item.resource.id;
    }
    return 0;
}

}  // namespace authoringtest
