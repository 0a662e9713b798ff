/*
 * Builds one full-screen panel that serves two purposes, showing a question with its four answers
 * and showing the pause controls, and connects it to a PauseMenu component. The component lives on
 * a separate object and holds references to the parts it has to change. Buttons call back into
 * that menu, into the manager or into a small restart component. The panel is switched off at the
 * end, so the menu object stays active while its panel is hidden.
 */
#include "src/games/dashlo/dashlo_pause_panel_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/dashlo/button_restart.h"
#include "src/games/dashlo/dashlo_art.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/dashlo_widgets.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAnchor;
using W = DashloWidgets;

PauseMenu* DashloPausePanelBuilder::Build(Transform* root, GameManager* gm, UIController* ui) {
    // The menu is not a child of the panel, so switching the panel off does not switch off the
    // component that has to bring it back.
    auto* menuObject = GameObject::Create("PauseMenu");
    auto* menu = menuObject->AddComponent<PauseMenu>();
    engine::Ref<PauseMenu> self(menu);
    auto* panel = UI::UiLayout::Fill("PausePanel", root);
    W::AddImage(panel, W::kPanel);
    menu->panel = engine::Ref<GameObject>(panel->gameObject());
    menu->gameManager = engine::Ref<GameManager>(gm);
    menu->uiController = engine::Ref<UIController>(ui);

    auto* picture = W::Place("QuestionImage", panel, 40, 40, 260, 200);
    auto* pictureImage = W::AddImage(picture, Color::White());
    pictureImage->preserveAspect = true;
    pictureImage->raycastTarget = false;
    // The plain disc is kept on the menu as well as shown in the picture, so it is still at hand
    // after the picture has been given another sprite.
    menu->defaultSprite = DashloArt::Disc(Color(0.3f, 0.35f, 0.6f, 1.0f));
    pictureImage->SetSprite(menu->defaultSprite);
    menu->questionImage = engine::Ref<engine::ui::Image>(pictureImage);
    menu->questionText = engine::Ref<engine::ui::Text>(W::AddText(W::Place("QuestionText", panel, 320, 40, 600, 120), "", 34, Color::White()));

    const char* letters[] = {"A", "B", "C", "D"};
    // The three arrays run in step: index i names the same answer in letters, texts and badges. A
    // new answer needs an entry in each, and the loop count has to follow.
    engine::Ref<engine::ui::Text>* texts[] = {&menu->answerA, &menu->answerB, &menu->answerC, &menu->answerD};
    engine::Ref<GameObject>* badges[] = {&menu->imageA, &menu->imageB, &menu->imageC, &menu->imageD};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole division the row, so A and B lie above C
        // and D. For D, i is 3, giving x 320 + 310 = 630 and y 180 + 80 = 260; its 300 wide row
        // ends at 930, inside the 960 screen.
        const float x = 320.0f + static_cast<float>(i % 2) * 310.0f;
        const float y = 180.0f + static_cast<float>(i / 2) * 80.0f;
        auto* row = W::Place(std::string("Row") + letters[i], panel, x, y, 300, 64);
        *badges[i] = engine::Ref<GameObject>(W::AddBadge("Badge", row, 0, 4, 56, letters[i]));
        *texts[i] = engine::Ref<engine::ui::Text>(
            W::AddText(W::Place("Text", row, 64, 0, 236, 64), "", 28, Color::White(), TextAnchor::MiddleLeft));
    }

    auto* go = W::AddButton("GoButton", panel, 360, 420, 240, 80, "dashlo_go", W::kGreen);
    // The go button, the resume button and the HUD's pause corner are all bound to the same
    // PauseGame method, so a change to it affects all three.
    go->onClick.AddPersistentListener(self, &PauseMenu::PauseGame);
    // The go button covers y 420 to 500 in the middle of the panel, the same strip that restart
    // and exit use from 436 to 500. It is kept apart from PauseObjects so that the two groups can
    // be switched separately; shown together they would overlap.
    menu->questionGoButton = engine::Ref<GameObject>(go->gameObject());

    // The pause controls share the panel with the question, which stays up as a reminder:
    // the title goes under the picture and the buttons in two rows below the answers.
    auto* objects = W::Place("PauseObjects", panel, 0, 0, DashloScene::kWidth, DashloScene::kHeight);
    // This container is as large as the screen and starts at the panel's corner, so its children
    // use the same coordinates as the panel's, and one switch shows or hides all the pause
    // controls.
    menu->pauseObjects = engine::Ref<GameObject>(objects->gameObject());
    W::AddLocalized(W::Place("Title", objects, 40, 250, 260, 70), "dashlo_paused", 44, Color::White());
    W::AddButton("ResumeButton", objects, 40, 350, 280, 64, "dashlo_resume", W::kGreen)
        ->onClick.AddPersistentListener(self, &PauseMenu::PauseGame);
    // AddButton fills this pointer with the caption's text. It is dereferenced straight after, so
    // it must not come back null.
    engine::ui::Text* muteCaption = nullptr;
    auto* sound = W::AddButton("SoundButton", objects, 340, 350, 280, 64, "dashlo_sound_on", W::kBlue, &muteCaption);
    sound->onClick.AddPersistentListener(self, &PauseMenu::MuteSound);
    // The menu keeps the button's picture here, not the Button component, while the caption is
    // stored separately in muteLabel.
    menu->muteButton = engine::Ref<engine::ui::Image>(sound->gameObject()->GetComponent<engine::ui::Image>());
    // The captions change with the switches, so they are set by the menu, not by a key.
    if (auto* l = muteCaption->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(l);
    menu->muteLabel = engine::Ref<engine::ui::Text>(muteCaption);
    engine::ui::Text* vibrateCaption = nullptr;
    W::AddButton("VibrationButton", objects, 640, 350, 280, 64, "dashlo_vibration_on", W::kBlue, &vibrateCaption)
        ->onClick.AddPersistentListener(self, &PauseMenu::ToggleVibrate);
    if (auto* l = vibrateCaption->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(l);
    menu->vibrateLabel = engine::Ref<engine::ui::Text>(vibrateCaption);
    engine::Ref<GameManager> manager(gm);
    auto* restart = W::AddButton("RestartButton", objects, 190, 436, 280, 64, "dashlo_restart", W::kGrey);
    // Restart goes through a ButtonRestart component placed on the button, which needs its
    // gameManager set, while exit calls the manager directly.
    auto* restartControl = restart->gameObject()->AddComponent<ButtonRestart>();
    restartControl->gameManager = manager;
    restart->onClick.AddPersistentListener(engine::Ref<ButtonRestart>(restartControl), &ButtonRestart::OnClicked);
    W::AddButton("ExitButton", objects, 490, 436, 280, 64, "dashlo_exit", W::kGrey)
        ->onClick.AddPersistentListener(manager, &GameManager::ExitGame);
    // Hiding comes last, when the whole panel is filled and linked.
    panel->gameObject()->SetActive(false);
    return menu;
}

}  // namespace ZeltorKorvo::Dashlo
