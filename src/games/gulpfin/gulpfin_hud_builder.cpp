/*
 * Creates the widgets seen while a question is played and stores references to them in the
 * controller and the HUD controller. Each box hangs under root with its texts and icons as its
 * children, so showing or hiding a box takes its contents along. The pause button calls the
 * controller directly. Everything is built first and switched off at the end.
 */
#include "src/games/gulpfin/gulpfin_hud_builder.h"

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

// Run once per controller: the life icons are appended to playerLives, so a second run would leave
// six there instead of three. Neither controller nor hud may be null, as both are dereferenced
// unchecked.
void GulpfinHudBuilder::Build(Transform* root, GulpfinGameController* controller, HUDController* hud) {
    engine::Ref<GulpfinGameController> controllerRef(controller);
    UIElement* gameUI = K::AddBox("GameUI", root, 200, 8, 560, 64, K::kBar);
    controller->gameUI = gameUI;
    controller->questionText = K::AddText(K::Place("QuestionText", gameUI->transform(), 10, 4, 540, 56), "", 30, Color::White());
    K::FitText(controller->questionText.Get(), 16);
    // Sits below the question bar (y 150, while the bar is 64 high) but is its child, so it
    // appears and disappears with it. 130 + 300 / 2 = 280 centres it on the bar's width of 560.
    auto* countDown = K::AddText(K::Place("CountDown", gameUI->transform(), 130, 150, 300, 170), "", 120, Color::White());
    countDown->fontStyle = engine::render::FontStyle::Bold;
    controller->countDownText = countDown;

    UIElement* lives = K::AddBox("Lives", root, 16, 8, 176, 64, K::kBar);
    controller->gameUI1 = lives;
    const auto heart = GulpfinArt::Heart();
    for (int i = 0; i < GulpfinGameController::kLives; ++i) {
        // The icons start at x 8, 64 and 120. The last ends at 168, which leaves a margin of 8 in
        // the box of 176, so a larger kLives needs a wider box.
        auto* icon = K::PlaceCentred("Life" + std::to_string(i + 1), lives->transform(), 8.0f + 56.0f * static_cast<float>(i), 8,
                                  48, 48)
                         ->gameObject()
                         ->AddComponent<engine::ui::Image>();
        icon->SetSprite(heart);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        icon->SetColor(Color::Green());
        auto* pulse = icon->gameObject()->AddComponent<UIScaling>();
        pulse->vectMin = Vector3(0.85f, 0.85f, 1.0f);
        pulse->vectMax = Vector3(1.1f, 1.1f, 1.0f);
        controller->playerLives.emplace_back(icon->gameObject());
    }

    UIElement* scoreBox = K::AddBox("ScoreBox", root, 16, 468, 300, 56, K::kBar);
    controller->gameUI2 = scoreBox;
    K::AddLocalized(K::Place("Caption", scoreBox->transform(), 8, 6, 110, 44), "gulpfin_score", 26, Color::White());
    auto* score = K::AddText(K::Place("ScoreAmount", scoreBox->transform(), 122, 6, 170, 44), "0", 30, Color::White());
    controller->scoreAmountText = score;
    // The controller and the HUD controller share this one label; a text written through either
    // replaces the other's.
    hud->score = score;

    UIElement* timerBox = K::AddBox("TimerBox", root, 770, 8, 110, 64, K::kBar);
    controller->gameUI3 = timerBox;
    K::AddPicture("Clock", timerBox->transform(), 6, 12, 40, 40, GulpfinArt::Clock());
    // Drawn at half size, so that it can pulse larger as the time runs out.
    auto* timerRect = K::PlaceCentred("Timer", timerBox->transform(), 22, -18, 112, 100);
    auto* timer = K::AddText(timerRect, "00", 64, Color::White());
    timer->fontStyle = engine::render::FontStyle::Bold;
    // Scaled about its centre (78, 32), the rect of 112 by 100 covers 56 by 50, from x 50 to 106,
    // just right of the clock, which ends at 46. Keep this scale equal to vectMin, so that the
    // pulse begins at the resting size.
    timerRect->SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
    auto* pulse = timerRect->gameObject()->AddComponent<UIScaling>();
    pulse->vectMin = Vector3(0.5f, 0.5f, 1.0f);
    pulse->vectMax = Vector3(0.62f, 0.62f, 1.0f);
    controller->timerText = timer;

    auto* pause = K::AddButton("PauseButton", root, 892, 8, 60, 64, "", Color(0.25f, 0.3f, 0.45f, 1.0f));
    K::AddText(UI::UiLayout::Fill("Text", RectTransform::Cast(pause->transform())), "II", 32, Color::White());
    pause->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::PauseGameOn);
    controller->pauseButton = pause->gameObject();

    // Hidden only now that the contents are in place. The pause button is not a UIElement, so it
    // is switched off separately.
    for (UIElement* panel : {gameUI, lives, scoreBox, timerBox}) panel->gameObject()->SetActive(false);
    pause->gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Gulpfin
