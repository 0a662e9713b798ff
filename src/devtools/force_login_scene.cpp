/*
 * Prepares a screen that shows a notice while an account signs in and then lets a game opener
 * start. The opener sits on an inactive object, and ForceLogin holds a ref to that object and
 * activates it once someone is signed in. Both get the same service lookup, run later rather than
 * during Build.
 */
#include "src/devtools/force_login_scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/devtools/force_login.h"
#include "src/devtools/force_login_services.h"
#include "src/devtools/resource_game_opener.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::DevTools {

// Settings and builder are stored in the callback, as it can run after this function returns.
void ForceLoginScene::Register(const WebSettings& settings, HubBuilder buildHub) {
    engine::SceneManager::RegisterScene(kName, [settings, buildHub = std::move(buildHub)](engine::Scene& scene) {
        Build(scene, settings, buildHub);
    });
}

void ForceLoginScene::Build(engine::Scene&, const WebSettings& settings, const HubBuilder& buildHub) {
    if (buildHub) buildHub(settings);

    engine::Transform* root = UI::UiLayout::SceneCanvas(UI::UiLayout::kWidth, UI::UiLayout::kHeight, false);
    UI::UiLayout::Panel("Background", root, engine::Color(0.16f, 0.36f, 0.66f, 1.0f))
        ->raycastTarget = false;
    // Centres the 80-high notice vertically: in a height of 960 its top would be at 440.
    UI::UiLayout::Label("Notice", root, (UI::UiLayout::kHeight - 80.0f) / 2, 80.0f,
                        "devtools_force_login", 28, engine::ui::TextAnchor::MiddleCenter, engine::Color::White());

    auto* controller = engine::GameObject::Create("Controller");
    // The hub object wakes after the scene is built (or gives way to the living hub), so
    // both look its services up when they start.
    controller->AddComponent<ResourceGameOpener>()->findServices = &ForceLoginServices::FromHub;
    // Keeps the opener from starting before the sign-in is done.
    controller->SetActive(false);

    auto* forceLogin = engine::GameObject::Create("ForceLogin")->AddComponent<ForceLogin>();
    forceLogin->username = settings.devUsername;
    forceLogin->password = settings.devPassword;
    forceLogin->resourceID = settings.devResourceID;
    forceLogin->controller = controller;
    forceLogin->findServices = &ForceLoginServices::FromHub;
}

}  // namespace ZeltorKorvo::DevTools
