/*
 * Steers the app between signing in, the menus and the games. When a scene has loaded, it hands
 * the scene's window database to the popups and signs the user in by link, by stored credentials
 * or not at all, which decides the window shown. Choosing a resource stores the choice, maps the
 * selected game's id to a scene, turns the screen and loads it; leaving a game runs a routine that
 * loads the menu and reopens the place the user came from. The store carries the starting scene
 * from one half of this trip to the other. Callbacks hold a weak handle to the life cycle and do
 * nothing once it is gone.
 */
#include "src/app/games_bundle_life_cycle.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/json/json_text.h"
#include "engine/net/redact.h"
#include "engine/routine/wait.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/app.h"
#include "src/core/audio_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/end_of_game.h"
#include "src/games/shell/game_session.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/storage/resource_service.h"
#include "src/core/deep_link_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_service.h"

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

namespace {

// Without a window manager the request is dropped, so callers need not check for one.
void ChangeTo(const engine::Ref<engine::GameObject>& window) {
    if (ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(window.Get());
}

// The group of the user the screen UI stores ("student", "teacher", "parent"); the hub's
// user while the registry has no persistence service.
std::string StoredUserType() {
    if (App::reference != nullptr && App::reference->persistance) return App::reference->persistance->GetUserType();
    return ZeltorLib::IsUp() ? ZeltorLib::User().Group() : std::string();
}

}  // namespace

// Returns a reference to one of the scene name fields, so a name changed at start-up takes effect
// here: BootScene points wobblerScene at the title scene, and the Wobbler id then leads there. An
// id with no case gives the menu scene, which is registered, so SelectResource would load the menu
// for it instead of showing the error.
const std::string& GamesBundleLifeCycle::GameSceneFor(std::uint32_t appID) const {
    switch (static_cast<APIGameIDs>(appID)) {
        case APIGameIDs::letterhive: return letterhiveScene;
        case APIGameIDs::quizmore: return quizmoreScene;
        case APIGameIDs::gulpfin: return gulpfinScene;
        case APIGameIDs::burstly: return burstlyScene;
        case APIGameIDs::noosle: return noosleScene;
        case APIGameIDs::scriblet: return scribletScene;
        case APIGameIDs::kartlane: return kartlaneScene;
        case APIGameIDs::dashlo: return dashloScene;
        case APIGameIDs::wobbler: return wobblerScene;
        case APIGameIDs::tickrush: return tickrushScene;
        case APIGameIDs::peekaroo: return peekarooScene;
        default: return zeltorKorvoGamesScene;
    }
}

void GamesBundleLifeCycle::SetScreenOrientation(const std::string& gameScene) {
    engine::Log::Info("*****GameScene:" + gameScene);
    // The window UI's menu scene is portrait like the screen UI's: returning to it must
    // not leave the menus in landscape.
    const bool portrait = gameScene == kartlaneScene || gameScene == MainUI || gameScene == zeltorKorvoGamesScene;
    const auto target = portrait ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::LandscapeRight;
    // With the default names, "Kartlane_Game" asks for Portrait and "Quizmore_Game" for
    // LandscapeRight; going from a portrait menu to the kart race therefore changes nothing.
    if (engine::Screen::orientation() != target) engine::Screen::SetOrientation(target);
}

void GamesBundleLifeCycle::OpenWindowAfterAutologin() {
    auto* db = ZeltorLib::UIDatabase();
    auto* settings = ZeltorLib::AppSettings();
    if (db == nullptr || settings == nullptr) return;
    // An appID of 0 or 11 opens the game selection, while one such as 3 goes straight to that
    // game's list.
    if (settings->appID != 0 && settings->appID != 11) {
        ChangeTo(db->GameListWindow);
    } else {
        ChangeTo(db->GameSelectionWindow);
    }
}

void GamesBundleLifeCycle::ShowStartWindow() {
    if (auto* db = ZeltorLib::UIDatabase()) ChangeTo(db->Start);
}

// Signs nobody in; it opens the window that follows an automatic sign-in.
void GamesBundleLifeCycle::Autologin() { OpenWindowAfterAutologin(); }

// Goes to the game selection whatever game was saved, unlike OpenWindowAfterAutologin. The
// assignments are reloaded first, since those held may belong to the user before.
void GamesBundleLifeCycle::OnLoginComplete() {
    AssignmentRequestManager::instance().ForceReloadALl();
    if (auto* db = ZeltorLib::UIDatabase()) ChangeTo(db->GameSelectionWindow);
}

// The argument is ignored: the choice is read from the app settings, so the caller must have
// stored the new game there before calling.
void GamesBundleLifeCycle::SelectGame(APIGameIDs) {
    auto* settings = ZeltorLib::AppSettings();
    if (settings == nullptr) return;
    if (settings->appID != 11) {
        if (auto* db = ZeltorLib::UIDatabase()) ChangeTo(db->GameListWindow);
        return;
    }
    if (ZeltorLibUI::Popups == nullptr) return;
    engine::Ref<GamesBundleLifeCycle> self(this);
    // For appID 11 there is no list to pick from: the popup's confirmation shows the loading
    // widget and starts the game with resource 0.
    ZeltorLibUI::Popups->ShowLaunchGamePopup([self] {
        if (auto* widget = ZeltorKorvo::UI::LoadingWidget::Instance()) widget->Show(LocalizationManger::Localize("loading"), true);
        if (self) self->SelectResource(0);
    });
}

void GamesBundleLifeCycle::OnSceneLoaded(std::shared_ptr<ZeltorKorvo::UI::UIDatabase> UIDatabase) {
    if (!UIDatabase) return;
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->SetUIDatabase(UIDatabase);
    ZeltorLib::GetLoadingWidgetFromUIDatabase(*UIDatabase);
    // The window background is set up for the window UI's menu alone, recognised by the literal
    // scene name "Start".
    if (engine::SceneManager::activeSceneName() == "Start" && ZeltorLibUI::WindowManager != nullptr) {
        ZeltorLibUI::WindowManager->SetBackgroundObject(UIDatabase->windowBackground.Get());
        ZeltorLibUI::WindowManager->LoadBackgroundColor();
    }
    const bool hubUp = ZeltorLib::IsUp();
    // A user who is already signed in, for instance on the way back from a game, needs no second
    // sign-in. The reopening is then left to LoadStartSceneComingFromGame, and the callbacks set
    // below remain from the earlier scene load.
    if (hubUp && ZeltorLib::User().HasData()) return;
    engine::Ref<GamesBundleLifeCycle> self(this);
    engine::platform::LinkParameters link;
    if (hubUp) {
        ZeltorLib::Service().OnLoginCompleteCallback = [self] {
            if (self) self->OnLoginComplete();
        };
        ZeltorLib::ResourceService().OnSelectResource = [self](int id) {
            if (self) self->SelectResource(id);
        };
        link = ZeltorLib::DeepLink().GetLatestReferringLinkProperties();
    }
    // A link goes before stored credentials: SignInForLink makes its own choice between an
    // automatic and a guest sign-in, so running both paths would sign in twice.
    if (!link.empty()) {
        SignInForLink(link);
        return;
    }
    // Only a hub has a session service, and then the store is the hub's.
    if (hubUp && ZeltorLib::Store().HasCredentials()) {
        // A failure here leads quietly to the start window, where the user can sign in by hand;
        // the request's text is shown only on the link path.
        ZeltorLib::Service().AutoLogin(
            [self] {
                if (self) self->OpenWindowAfterAutologin();
            },
            [self](engine::net::WebRequest&) {
                if (self) self->ShowStartWindow();
            });
    } else {
        ShowStartWindow();
    }
    if (hubUp) ZeltorLib::AudioManager().PlayBackground();
}

// The deep-link manager opens the linked game or resource once the user's record is in;
// this step only signs in. The start window stays the way on when the sign-in fails: it
// opens at once for the guest sign-in (which needs no window of its own) and behind the
// error of a failed automatic sign-in.
void GamesBundleLifeCycle::SignInForLink(const engine::platform::LinkParameters& link) {
    engine::json::Json properties = engine::json::Json::object();
    for (const auto& [name, value] : link) properties[name] = value;
    // Link values can carry personal data, so the text passes through RedactJson before it reaches
    // the log.
    engine::Log::Info("A link arrived: " + engine::net::RedactJson(engine::json::Dump(properties)));
    if (!ZeltorLib::IsUp()) return;
    auto& service = ZeltorLib::Service();
    engine::Ref<GamesBundleLifeCycle> self(this);
    auto onFailure = [self](engine::net::WebRequest& request) {
        if (!self) return;
        self->ShowStartWindow();
        if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(request.Text());
    };
    if (ZeltorLib::Store().HasCredentials()) {
        // The success callback is empty on purpose, as opening a window here would compete with
        // the linked game or resource.
        service.AutoLogin([] {}, onFailure);
    } else {
        ShowStartWindow();
        service.GuestLogin([] {}, onFailure);
    }
}

void GamesBundleLifeCycle::SelectResource(int value) {
    if (ZeltorLib::IsUp()) {
        auto& audio = ZeltorLib::AudioManager();
        if (audio.musicPlayer && audio.musicPlayer->isPlaying()) audio.StopBackground();
    }
    ZeltorKorvo::Persistence& persistence = ZeltorLib::Store();
    // The id goes to the session for the coming game and to the store. This happens before the
    // scene is checked, so the id stays recorded even when the game turns out to be unavailable.
    ZeltorKorvo::Games::GameSession::Choose(value);
    persistence.SetResourceID(value);
    auto* settings = ZeltorLib::AppSettings();
    // Missing settings count as id 0. The name is copied, so it no longer depends on the field it
    // came from.
    const std::string gameScene = GameSceneFor(settings != nullptr ? settings->appID : 0);
    // A game this build does not carry leaves the menu as it is, with a message, instead
    // of turning the screen and waiting for a scene that never comes.
    if (!engine::SceneManager::IsRegistered(gameScene)) {
        engine::Log::Warning("GamesBundleLifeCycle.SelectResource: no scene " + gameScene);
        if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
        if (ZeltorLibUI::Popups != nullptr) {
            ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("game_not_available"));
        }
        return;
    }
    // Has to come before LoadScene, while the active scene is still the menu.
    // LoadStartSceneComingFromGame reads this name back to choose the orientation.
    persistence.SetStartScene(engine::SceneManager::activeSceneName());
    SetScreenOrientation(gameScene);
    engine::SceneManager::LoadScene(gameScene);
    persistence.SetPreviousScene("Game");
}

void GamesBundleLifeCycle::OnExitGame(std::function<void()> customAction) {
    // A game may be left while paused or slowed down, and the menus would otherwise inherit its
    // time scale.
    engine::Time::SetTimeScale(1.0f);
    // Only upright portrait stays allowed for autorotation, so tilting the device cannot bring the
    // menus back to landscape.
    engine::Screen::SetAutorotateToLandscapeRight(false);
    engine::Screen::SetAutorotateToLandscapeLeft(false);
    engine::Screen::SetAutorotateToPortrait(true);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    // The routine runs on this component, which sits on the hub object and so survives the scene
    // change it waits for. The action is moved into the routine, because the caller's copy may be
    // gone before the load ends.
    StartRoutine(LoadStartSceneComingFromGame(std::move(customAction)));
}

engine::Routine GamesBundleLifeCycle::LoadStartSceneComingFromGame(std::function<void()> customAction) {
    // Marks the assignments as due for a reload, since the game just played may have completed
    // one.
    AssignmentRequestManager::instance().ForceTimeToReload();
    SetScreenOrientation(ZeltorLib::Store().StartScene());
    auto load = engine::SceneManager::LoadSceneAsync(zeltorKorvoGamesScene);
    while (!load->IsDone()) co_await engine::Wait::Frame();
    // A custom action takes the place of the normal return: with one given, neither the last
    // screen is reopened nor the background music started here. An empty function, as the resource
    // service's give-up hook passes, takes the normal way.
    if (customAction) {
        customAction();
        co_return;
    }
    ReopenScreenAfterGame();
    if (ZeltorLib::IsUp()) ZeltorLib::AudioManager().PlayBackground();
}

void GamesBundleLifeCycle::ReopenScreenAfterGame() {
    App* app = App::reference;
    if (app == nullptr) return;
    // The manager held before went away with the old menu scene, so the new one must be found
    // before any ChangeTo.
    app->Part<AppScreens>().screenManager = engine::Object::FindObjectOfType<ScreenManager>();
    ScreenManager* manager = app->Part<AppScreens>().screenManager.Get();
    if (manager == nullptr) {
        // The window UI's menu scene has no screens and builds its windows hidden: the
        // signed-in user comes back to the selected game's list (the picker for none or
        // Tickrush), as after an automatic login.
        auto* db = ZeltorLib::UIDatabase();
        // Both windows must exist, because the id in the settings decides which of the two is
        // opened.
        if (db != nullptr && db->GameListWindow && db->GameSelectionWindow) OpenWindowAfterAutologin();
        return;
    }
    auto* settings = ZeltorLib::AppSettings();
    if (settings != nullptr && settings->appID == static_cast<std::uint32_t>(APIGameIDs::tickrush)) {
        // An unknown group is an empty string, which is not the student group and so leads to the
        // resource list.
        const bool student = StoredUserType() == ZeltorKorvo::UserGroupType::Student;
        manager->ChangeTo(std::string(student ? ScreenName::GameSelectionScreen : ScreenName::ResourceListScreen));
        return;
    }
    if (!app->Part<AppScreens>().screenHistoryManager) return;
    // With no last screen recorded, the menu stays on whatever it opened with.
    if (app->Part<AppScreens>().screenHistoryManager->GetLastScreenData() != nullptr) {
        manager->ChangeTo(*app->Part<AppScreens>().screenHistoryManager->lastScreenSelected());
    }
}

void GamesBundleLifeCycle::ShowLeaderboard(const ZeltorKorvo::Models::GeneralScore& generalScore,
                                           std::function<void()> ShowStartScene, std::function<void()> ShowGameList) {
    if (!ZeltorLib::IsUp()) return;
    ZeltorKorvo::EndOfGame::ShowLeaderboard(ZeltorLib::Instance(), generalScore, std::move(ShowStartScene),
                                            std::move(ShowGameList));
}

void GamesBundleLifeCycle::OnLogout() {
    auto* db = ZeltorLib::UIDatabase();
    // Each part is cleared only if it exists, so logging out also works in a scene without the
    // list window.
    if (db == nullptr || !db->GameListWindow) return;
    if (auto* window = db->GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>()) {
        if (window->resourceListPanel) window->resourceListPanel->RemoveLastFilter();
        if (window->searchController) window->searchController->DeleteCurrentTab();
    }
}
