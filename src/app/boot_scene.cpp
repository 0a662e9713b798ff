/*
 * Registers the app's scenes under their names and assembles the hub object that the first scene
 * needs. The boot scene's builder makes the hub, tells its life cycle which menu to return to, and
 * adds a loader whose Start moves on to that same menu. The game scenes are registered along with
 * the menus; the developer scenes have a registration call of their own and receive the hub
 * builder as a function, so that they can start without the boot scene.
 */
#include "src/app/boot_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/app/hub_services.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/devtools/api_tester_scene.h"
#include "src/devtools/create_words_test_scene.h"
#include "src/devtools/force_login_scene.h"
#include "src/devtools/json_parsing_sample_scene.h"
#include "src/devtools/pooled_scroll_test_scene.h"
#include "src/games/burstly/burstly_scene.h"
#include "src/games/kartlane/kartlane_scene.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/shell/game_door.h"
#include "src/games/noosle/noosle_scene.h"
#include "src/games/letterhive/letterhive_scene.h"
#include "src/games/peekaroo/peekaroo_scene.h"
#include "src/games/gulpfin/gulpfin_scene.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "src/games/scriblet/scriblet_scene.h"
#include "src/games/tickrush/tickrush_scene.h"
#include "src/games/wobbler/wobbler_scene.h"
#include "src/games/wobbler/wobbler_title_scene.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"
#include "src/app/start_scene.h"
#include "src/ui/back_navigation.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

void BootLoader::Start() { engine::SceneManager::LoadScene(menuScene); }

void BootScene::RegisterScenes(const WebSettings& settings, const std::string& menuScene) {
    // The lambda keeps its own copies of the settings and the menu name, because the scene is
    // built long after this call has returned.
    engine::SceneManager::RegisterScene(kName, [settings, menuScene](engine::Scene&) {
        auto* lifeCycle = BuildHubObject(settings)->GetComponent<GamesBundleLifeCycle>();
        // The life cycle and the loader get the same name: with "NewStart" the app opens there and
        // a finished game loads "NewStart" again. If the two differed, leaving a game would lead
        // to another menu than the one the app opened with.
        lifeCycle->zeltorKorvoGamesScene = menuScene;
        auto* loader = engine::GameObject::Create("BootLoader")->AddComponent<BootLoader>();
        loader->menuScene = menuScene;
    });
    engine::SceneManager::RegisterScene(UI::StartScene::kName, &UI::StartScene::Build);
    engine::SceneManager::RegisterScene(UI::NewStartScene::kName, &UI::NewStartScene::Build);
    RegisterGameScenes();
}

engine::GameObject* BootScene::BuildHubObject(const WebSettings& settings) {
    auto* hubObject = engine::GameObject::Create("ZeltorLib");
    auto* webAPI = hubObject->AddComponent<Web::WebAPI>();
    webAPI->ApplySettings(settings);
    // The web client and the offline store must be on this object by the time the hub makes its
    // services, since HubServices::Create looks both up with GetComponent on the hub's object.
    hubObject->AddComponent<Storage::LocalStorage>();
    auto* lifeCycle = hubObject->AddComponent<GamesBundleLifeCycle>();
    // Wobbler opens on its title screen, whose play button starts the game.
    lifeCycle->wobblerScene = Wobbler::WobblerTitleScene::kSceneName;
    auto* hub = hubObject->AddComponent<ZeltorLib>();
    hub->zeltorLibLifeCycle = lifeCycle;
    // The hub receives a function to call, so no service is made at this point.
    hub->createServices = &HubServices::Create;
    hub->guestUsername = settings.guestUsername;
    hub->guestPassword = settings.guestPassword;
    hubObject->AddComponent<LocalizationManger>();
    hubObject->AddComponent<UI::BackNavigation>();
    return hubObject;
}

void BootScene::RegisterGameScenes() {
    Quizmore::QuizmoreScene::Register(Games::GameDoor::FromHub(Quizmore::GameController::kSceneName));

    Burstly::BurstlyScene::RegisterWithHub();

    Noosle::NoosleScene::Register(Games::GameDoor::FromHub(Noosle::NoosleGameController::kSceneName));

    Scriblet::ScribletScene::Register(Games::GameDoor::FromHub(Scriblet::GameController::kSceneName));

    Letterhive::LetterhiveScene::Register({Games::GameDoor::FromHub(Letterhive::GameController::kSceneName), {}});
    Tickrush::TickrushScene::Register();

    Peekaroo::PeekarooScene::Register(Games::GameDoor::FromHub(Peekaroo::PeekarooGameController::kSceneName));

    Wobbler::WobblerScene::Register(Games::GameDoor::FromHub(Wobbler::GameController::kSceneName));
    Wobbler::WobblerTitleScene::Register();
    // The braces fill a struct whose first member is the door from the hub; the second is left at
    // its default.
    Kartlane::KartlaneScene::Register({Games::GameDoor::FromHub(Kartlane::GameManager::kSceneName), {}});
    Gulpfin::GulpfinScene::RegisterWithHub();
    Dashlo::DashloScene::Register({Games::GameDoor::FromHub(Dashlo::GameManager::kSceneName), {}});
}

void BootScene::RegisterDeveloperScenes(const WebSettings& settings) {
    DevTools::ForceLoginScene::Register(settings, &BuildHubObject);
    DevTools::CreateWordsTestScene::Register(settings, &BuildHubObject);
    DevTools::ApiTesterScene::Register(settings, &BuildHubObject);
    DevTools::JsonParsingSampleScene::Register(settings, &BuildHubObject);
    DevTools::PooledScrollTestScene::Register(settings, &BuildHubObject);
}

}  // namespace ZeltorKorvo
