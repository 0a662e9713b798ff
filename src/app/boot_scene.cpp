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
    engine::SceneManager::RegisterScene(kName, [settings, menuScene](engine::Scene&) {
        auto* lifeCycle = BuildHubObject(settings)->GetComponent<GamesBundleLifeCycle>();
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
    hubObject->AddComponent<Storage::LocalStorage>();
    auto* lifeCycle = hubObject->AddComponent<GamesBundleLifeCycle>();
    // Wobbler opens on its title screen, whose play button starts the game.
    lifeCycle->wobblerScene = Wobbler::WobblerTitleScene::kSceneName;
    auto* hub = hubObject->AddComponent<ZeltorLib>();
    hub->zeltorLibLifeCycle = lifeCycle;
    hub->createServices = &HubServices::Create;
    hub->guestUsername = settings.guestUsername;
    hub->guestPassword = settings.guestPassword;
    hubObject->AddComponent<LocalizationManger>();
    hubObject->AddComponent<UI::BackNavigation>();
    return hubObject;
}

namespace {

// The game scenes reach the resource through the hub's services, which exist from the
// hub's wake on; a game scene opened without a hub logs and loads nothing.
void NoHub(const std::string& scene, const char* service) {
    engine::Log::Error(scene + ": no " + service + " service; start the app from the Boot scene");
}

std::function<void(int, std::function<void(const Models::Resource&)>)> LoadResourceFor(const std::string& scene) {
    return [scene](int id, std::function<void(const Models::Resource&)> done) {
        if (ZeltorLib::ResourceService == nullptr) return NoHub(scene, "resource");
        ZeltorLib::ResourceService->LoadResourceData(id, std::move(done));
    };
}

std::function<void(const Models::Question&, std::function<void(const Web::AssetsData&)>)> QuestionAssetsFor(
    const std::string& scene) {
    return [scene](const Models::Question& question, std::function<void(const Web::AssetsData&)> done) {
        if (ZeltorLib::MultimediaService == nullptr) return NoHub(scene, "multimedia");
        ZeltorLib::MultimediaService->DownloadQuestionAssets(question, std::move(done));
    };
}

std::function<void(const Models::Resource&, std::function<void(const Web::AssetsData&)>)> InstructionAssetsFor(
    const std::string& scene) {
    return [scene](const Models::Resource& resource, std::function<void(const Web::AssetsData&)> done) {
        if (ZeltorLib::MultimediaService == nullptr) return NoHub(scene, "multimedia");
        ZeltorLib::MultimediaService->DownloadResourceInstructionsAssets(resource, std::move(done));
    };
}

}  // namespace

void BootScene::RegisterGameScenes() {
    Quizmore::QuizmoreScene::Wiring quizmore;
    quizmore.loadResourceData = LoadResourceFor("Quizmore_Game");
    quizmore.downloadQuestionAssets = QuestionAssetsFor("Quizmore_Game");
    Quizmore::QuizmoreScene::Register(std::move(quizmore));

    Burstly::BurstlyScene::RegisterWithHub();

    Noosle::NoosleScene::Wiring noosle;
    noosle.loadResourceData = LoadResourceFor("Noosle_Game");
    noosle.downloadQuestionAssets = QuestionAssetsFor("Noosle_Game");
    noosle.downloadResourceInstructionsAssets = InstructionAssetsFor("Noosle_Game");
    Noosle::NoosleScene::Register(std::move(noosle));

    Scriblet::ScribletScene::Wiring scriblet;
    scriblet.loadResourceData = LoadResourceFor("Scriblet_Game");
    Scriblet::ScribletScene::Register(std::move(scriblet));

    Letterhive::LetterhiveScene::Wiring letterhive;
    letterhive.loadResourceData = LoadResourceFor("Letterhive_Game");
    letterhive.downloadQuestionAssets = QuestionAssetsFor("Letterhive_Game");
    letterhive.downloadResourceInstructionsAssets = InstructionAssetsFor("Letterhive_Game");
    Letterhive::LetterhiveScene::Register(std::move(letterhive));
    Tickrush::TickrushScene::Register();

    Peekaroo::PeekarooScene::Wiring peekaroo;
    peekaroo.loadResourceData = LoadResourceFor("Peekaroo_Game");
    Peekaroo::PeekarooScene::Register(std::move(peekaroo));

    Wobbler::WobblerScene::Wiring wobbler;
    wobbler.loadResourceData = LoadResourceFor("Wobbler_Game");
    Wobbler::WobblerScene::Register(std::move(wobbler));
    Wobbler::WobblerTitleScene::Register();
    Kartlane::KartlaneScene::Wiring kartlane;
    kartlane.loadResourceData = LoadResourceFor("Kartlane_Game");
    kartlane.downloadQuestionAssets = QuestionAssetsFor("Kartlane_Game");
    kartlane.downloadResourceInstructionsAssets = InstructionAssetsFor("Kartlane_Game");
    Kartlane::KartlaneScene::Register(std::move(kartlane));
    Gulpfin::GulpfinScene::RegisterWithHub();
    Dashlo::DashloScene::Wiring dashlo;
    dashlo.loadResourceData = LoadResourceFor("Dashlo_Game");
    dashlo.downloadQuestionAssets = QuestionAssetsFor("Dashlo_Game");
    dashlo.downloadResourceInstructionsAssets = InstructionAssetsFor("Dashlo_Game");
    Dashlo::DashloScene::Register(std::move(dashlo));
}

void BootScene::RegisterDeveloperScenes(const WebSettings& settings) {
    DevTools::ForceLoginScene::Register(settings, &BuildHubObject);
    DevTools::CreateWordsTestScene::Register(settings, &BuildHubObject);
    DevTools::ApiTesterScene::Register(settings, &BuildHubObject);
    DevTools::JsonParsingSampleScene::Register(settings, &BuildHubObject);
    DevTools::PooledScrollTestScene::Register(settings, &BuildHubObject);
}

}  // namespace ZeltorKorvo
