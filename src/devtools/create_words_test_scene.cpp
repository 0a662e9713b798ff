/*
 * Sets up a small screen whose two buttons create test games and questions. Build runs the hub
 * builder if there is one, gives the tester its account, then lays out the canvas and binds each
 * button to a tester method.
 */
#include "src/devtools/create_words_test_scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "src/devtools/create_words_test.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::DevTools {

// The callback holds its own copies, so the caller's settings need not outlive this call.
void CreateWordsTestScene::Register(const WebSettings& settings, HubBuilder buildHub) {
    engine::SceneManager::RegisterScene(kName, [settings, buildHub = std::move(buildHub)](engine::Scene& scene) {
        Build(scene, settings, buildHub);
    });
}

void CreateWordsTestScene::Build(engine::Scene&, const WebSettings& settings, const HubBuilder& buildHub) {
    if (buildHub) buildHub(settings);

    auto* tester = engine::GameObject::Create("CreateWordsTest")->AddComponent<CreateWordsTest>();
    // Start signs in with these two values, so they must be in place before it runs.
    tester->username = settings.devUsername;
    tester->password = settings.devPassword;

    engine::Transform* root = UI::UiLayout::SceneCanvas(UI::UiLayout::kWidth, UI::UiLayout::kHeight);
    // The backdrop must not take pointer hits meant for the buttons.
    UI::UiLayout::Panel("Background", root, engine::Color(0.16f, 0.36f, 0.66f, 1.0f))->raycastTarget = false;
    UI::UiLayout::Label("Title", root, 200.0f, 80.0f, "devtools_create_words_title", 32,
                        engine::ui::TextAnchor::MiddleCenter, engine::Color::White());
    const engine::Color green{0.13f, 0.55f, 0.27f, 1.0f};
    auto* create = UI::UiLayout::MakeButton("CreateGameButton", root, 400.0f, "devtools_create_game", green);
    auto* add = UI::UiLayout::MakeButton("AddQuestionButton", root, 500.0f, "devtools_add_question", green);
    // Both buttons share one tester, since AddQuestion uses the resource id that CreateGame stored
    // in it.
    engine::Ref<CreateWordsTest> self(tester);
    create->onClick.AddPersistentListener(self, &CreateWordsTest::CreateGame);
    add->onClick.AddPersistentListener(self, &CreateWordsTest::AddQuestion);
}

}  // namespace ZeltorKorvo::DevTools
