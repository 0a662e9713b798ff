/*
 * Lays out the three screens a player passes before the fish appear and links them by buttons: the
 * intro leads to the tutorial, the tutorial to the instructions and those to play, each step being
 * a call on the controller. Only the intro is left active, so it is the panel open at first. The
 * instruction texts are created empty, and references to them go to the HUD controller and the
 * controller. The question picture is also returned to the caller.
 */
#include "src/games/gulpfin/gulpfin_panels_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/gulpfin/gulpfin_art.h"
#include "src/games/gulpfin/gulpfin_ui_kit.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Gulpfin {

using engine::Color;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;
using K = GulpfinUiKit;

// Shared by the three panels, so a change of position, colour or action here reaches each of them.
void GulpfinPanelsBuilder::AddExitButton(Transform* panel, const engine::Ref<GulpfinGameController>& controller) {
    K::AddButton("ExitButton", panel, 20, 456, 180, 64, "gulpfin_exit", K::kLeave)
        ->onClick.AddPersistentListener(controller, &GulpfinGameController::ExitGame);
}

InspectableImage* GulpfinPanelsBuilder::Build(Transform* root, GulpfinGameController* controller, HUDController* hud,
                                             const std::shared_ptr<engine::media::Sprite>& noPicture) {
    // The buttons are bound through this Ref rather than the raw pointer, as the listeners stay
    // registered after Build has returned.
    engine::Ref<GulpfinGameController> controllerRef(controller);
    // These two sprites are made once and used on both the intro and the tutorial, so the fish
    // look the same on the two panels.
    const auto playerFish = GulpfinArt::Fish(Color(1.0f, 0.6f, 0.1f, 1.0f), Color(0.95f, 0.35f, 0.1f, 1.0f), true);
    const auto blueFish = GulpfinArt::Fish(Color(0.3f, 0.75f, 0.95f, 1.0f), Color(0.15f, 0.5f, 0.85f, 1.0f), false);

    UIElement* intro = K::AddPanel("Intro", root, K::kDeepSea);
    controller->intro = intro;
    K::AddLocalized(K::Place("GameTitle", intro->transform(), 180, 40, 600, 100), "gulpfin_title", 72, Color::White());
    K::AddPicture("PlayerFish", intro->transform(), 360, 160, 240, 156, playerFish);
    K::AddPicture("AnswerFish1", intro->transform(), 150, 210, 150, 94, blueFish);
    K::AddPicture("AnswerFish2", intro->transform(), 660, 210, 150, 94,
               GulpfinArt::Fish(Color(0.6f, 0.45f, 0.9f, 1.0f), Color(0.45f, 0.3f, 0.75f, 1.0f), false));
    K::AddButton("PlayButton", intro->transform(), 330, 380, 300, 84, "gulpfin_play", K::kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ShowTutorial);
    AddExitButton(intro->transform(), controllerRef);

    UIElement* tutorial = K::AddPanel("Tutorial", root, K::kDeepSea);
    controller->tutorial = tutorial;
    auto* tutorialText = K::AddLocalized(K::Place("TutorialText", tutorial->transform(), 80, 30, 800, 160), "gulpfin_tutorial", 34,
                                      Color::White());
    tutorialText->resizeTextMinSize = 18;
    K::AddPicture("PlayerFish", tutorial->transform(), 200, 210, 190, 124, playerFish);
    K::AddPicture("AnswerFish", tutorial->transform(), 430, 225, 150, 94, blueFish);
    const auto heart = GulpfinArt::Heart();
    // Counts to kLives, so the tutorial shows as many hearts as play has lives. They stand at x
    // 620, 676 and 732, with 8 between them.
    for (int i = 0; i < GulpfinGameController::kLives; ++i) {
        K::AddPicture("Heart" + std::to_string(i + 1), tutorial->transform(), 620.0f + 56.0f * static_cast<float>(i), 245, 48,
                   48, heart, Color::Green());
    }
    K::AddButton("NextButton", tutorial->transform(), 330, 390, 300, 84, "gulpfin_next", K::kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ShowInstructions);
    AddExitButton(tutorial->transform(), controllerRef);
    // Both later panels are hidden once filled; left active, they would be open together with the
    // intro.
    tutorial->gameObject()->SetActive(false);

    UIElement* instructions = K::AddPanel("Instructions", root, K::kDeepSea);
    controller->instructionsUI = instructions;
    Transform* in = instructions->transform();
    // The texts of this panel start empty because no question is known yet. Quantity, title and
    // description are reached through hud, the question itself through the controller.
    hud->quantity = K::AddText(K::Place("Quantity", in, 40, 24, 140, 60), "", 36, Color::White());
    hud->title = K::AddText(K::Place("Title", in, 200, 20, 560, 70), "", 40, Color::White());
    K::FitText(hud->title.Get(), 20);
    hud->description = K::AddText(K::Place("Description", in, 200, 92, 560, 50), "", 26, Color(0.85f, 0.92f, 1.0f, 1.0f));
    K::FitText(hud->description.Get(), 16);
    auto* questionTitle = K::AddText(K::Place("QuestionTitle", in, 60, 160, 520, 200), "", 40, Color::White());
    K::FitText(questionTitle, 20);
    controller->currentQuestionFirstPass = questionTitle;

    auto* frame = K::Place("QuestionImageFrame", in, 620, 160, 280, 200);
    // A fully transparent Image that gives the button an area to be tapped. It covers the whole
    // frame, so a tap counts even where a picture that keeps its aspect leaves the frame bare. The
    // picture and the icon's background lie on top and have raycastTarget off, so that they don't
    // catch the tap first.
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    auto* picture = UI::UiLayout::Fill("QuestionImage", frame)->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->SetSprite(noPicture);
    // Placed in the bottom-right corner of the 280 by 200 frame: 236 + 40 = 276 and 156 + 40 = 196
    // leave 4 on each side.
    auto* icon = K::Place("InspectorIcon", frame, 236, 156, 40, 40);
    auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
    iconImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    iconImage->raycastTarget = false;
    K::AddText(UI::UiLayout::Fill("Text", icon), "+", 30, Color::White());
    // Starts hidden while the frame shows noPicture; the inspectable receives the icon below and
    // can switch it on.
    icon->gameObject()->SetActive(false);
    inspectable->image = picture;
    inspectable->defaultImage = noPicture;
    inspectable->inspectorIcon = icon->gameObject();
    // Must be the same Image the inspectable holds, or a picture set through hud would not be the
    // one the inspectable works on.
    hud->img = picture;

    K::AddButton("StartButton", in, 330, 400, 300, 84, "gulpfin_start", K::kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::StartGame);
    AddExitButton(in, controllerRef);
    instructions->gameObject()->SetActive(false);
    // The component stays attached to the frame's game object; the pointer only lets the caller
    // wire it further.
    return inspectable;
}

}  // namespace ZeltorKorvo::Gulpfin
