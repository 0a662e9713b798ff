/*
 * Plays the end of a game in a bare scene that holds just a canvas, an event system and the game
 * popups, against a served app. Boot registers that scene, SignIn fills the user, EnterGame loads
 * the scene and LoadResource puts a resource into the shared store. Query then shows what reached
 * the service's database.
 */
#include "tests/src/games/end_game_test_support.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "service/database.h"
#include "src/core/localization_manger.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app_support.h"

namespace zeltor_test {

bool EndGameApp::Boot() {
    // Registered before the app boots; the objects are built when EnterGame loads the scene.
    engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
        auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = engine::Vector2(960.0f, 540.0f);
        // Weighs width and height equally. On a 1920 by 1080 screen both ratios to the 960 by 540
        // reference are 2, so the scale is 2.
        canvas->matchWidthOrHeight = 0.5f;
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        ZeltorKorvo::GameScenePopups::Build(canvasObject->transform());
    });
    return ServedApp::Boot();
}

bool EndGameApp::SignIn(bool guest) {
    bool done = false;
    auto* service = &ZeltorKorvo::ZeltorLib::Service();
    // The menu's after-login step (game selection, assignment lists) is not part of
    // the end of a game; its requests would still be running when the game starts.
    service->OnLoginCompleteCallback = nullptr;
    if (guest) {
        service->GuestLogin([&done] { done = true; });
    } else {
        const auto& account = server.config().seedAccounts.at("student");
        service->Login(account.username, account.password, [&done] { done = true; });
    }
    // Waits for the user data as well as the callback, since the steps after sign-in read the
    // user.
    return WaitFor([&] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); });
}

bool EndGameApp::EnterGame() {
    // Game scenes are played in landscape, as the life cycle turns the screen.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    engine::SceneManager::LoadScene(kScene);
    return WaitFor([] {
        auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
        // The active scene name does not prove that the popups are registered, so the leaderboard
        // popup is waited for too.
        return engine::SceneManager::activeSceneName() == kScene && db != nullptr && db->LeaderboardPopup;
    });
}

bool EndGameApp::LoadResource(int resourceId) {
    bool done = false;
    ZeltorKorvo::ZeltorLib::Service().GetResource(resourceId, [&done](const ZeltorKorvo::Models::Resource& r) {
        // Stored before done is set, so a true result means that the store holds the resource.
        ZeltorKorvo::ZeltorLib::Store().resource = r;
        done = true;
    });
    return WaitFor([&] { return done; });
}

std::string EndGameApp::Localized(const std::string& key) {
    return LocalizationManger::instance()->GetLocalizedString(key);
}

// Returns -1 when the query yields no value, which keeps it apart from a count of 0.
long long EndGameApp::Query(const std::string& sql, int64_t first) {
    long long n = -1;
    WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        n = store.QueryInt(sql, first).value_or(-1);
    });
    return n;
}

// For a statement with two placeholders, which take first and second in that order.
long long EndGameApp::Query(const std::string& sql, int64_t first, int64_t second) {
    long long n = -1;
    WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        n = store.QueryInt(sql, first, second).value_or(-1);
    });
    return n;
}

}  // namespace zeltor_test
