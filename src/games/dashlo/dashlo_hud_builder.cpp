/*
 * Lays out the in-game display in one pass and returns nothing: what it leaves behind are the
 * references it writes into the manager, the player and the boost. Each group is placed by hand in
 * the 960x540 layout, with x from the left and y counted down from the top, and its changeable
 * part is then stored in a field of one of those three. Display parts are taken out of touch
 * handling, so that the pause corner is what takes presses here. That button gets no action yet,
 * because the pause menu it calls is built afterwards by the scene.
 */
#include "src/games/dashlo/dashlo_hud_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/dashlo/boost_gauge_fill.h"
#include "src/games/dashlo/dashlo_art.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/dashlo_widgets.h"
#include "src/games/dashlo/health_container.h"
#include "src/games/dashlo/slow_motion.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAnchor;
using W = DashloWidgets;

// None of the four pointers is checked, so the manager, the ball and its boost must exist before
// this runs. The manager's object should also carry its SlowMotion component by then, since it is
// looked up near the end.
void DashloHudBuilder::Build(Transform* root, GameManager* gm, Player* player, SpeedBoost* boost) {
    auto* hud = UI::UiLayout::Fill("Hud", root)->gameObject();
    Transform* h = hud->transform();

    auto* lives = W::Place("Lives", h, 16, 12, 168, 52);
    auto* health = lives->gameObject()->AddComponent<HealthContainer>();
    // Hearts are 50 wide and set 56 apart, at x 0, 56 and 112, so the last ends at 162 inside the
    // 168 wide row. The order of healthIcons is left to right.
    for (int i = 0; i < 3; ++i) {
        auto* heart = W::Place("Heart" + std::to_string(i), lives, static_cast<float>(i) * 56.0f, 0, 50, 50);
        // The red is drawn into the sprite itself, and the white tint leaves it as it is.
        W::AddImage(heart, Color::White(), DashloArt::Heart(Color(0.92f, 0.15f, 0.25f, 1.0f)))->raycastTarget = false;
        health->healthIcons.emplace_back(heart->gameObject());
    }
    // The manager and the ball share one HealthContainer, so both work on the same row of hearts.
    gm->Lives = engine::Ref<HealthContainer>(health);
    player->health = engine::Ref<HealthContainer>(health);

    auto* scoreCard = W::Place("ScoreCard", h, 800, 12, 144, 56);
    W::AddImage(scoreCard, W::kPanel)->raycastTarget = false;
    auto* score = W::AddText(W::Place("ScoreText", scoreCard, 6, 4, 132, 48), "0", 36, Color::White());
    // The field named textSpeed receives the label of the score card, which starts at "0".
    gm->textSpeed = engine::Ref<engine::ui::Text>(score);
    gm->scoreCard = engine::Ref<GameObject>(scoreCard->gameObject());

    auto* panel = W::Place("QuestionPanel", h, 200, 10, 560, 64);
    W::AddImage(panel, W::kPanel)->raycastTarget = false;
    gm->QuestionPanel = engine::Ref<GameObject>(panel->gameObject());
    // The question text hangs from the HUD and not from QuestionPanel, although it lies inside the
    // panel's area (x 210 to 750 within 200 to 760). Switching the panel off therefore does not
    // switch the text off with it; the two have to be handled separately.
    auto* qText = W::AddText(W::Place("QuestionText", h, 210, 14, 540, 56), "", 28, Color::White());
    gm->questionText = engine::Ref<engine::ui::Text>(qText);

    auto* preview = W::Place("AnswerPreview", h, 330, 84, 300, 56);
    engine::ui::Text* previewLetter = nullptr;
    engine::ui::Image* previewDisc = nullptr;
    // AddBadge hands back the letter and the disc through its last two arguments, and both are
    // used below without a null check.
    W::AddBadge("AnswerImage", preview, 0, 0, 56, "", &previewLetter, &previewDisc);
    auto* aText = W::AddText(W::Place("AnswerText", preview, 64, 0, 236, 56), "", 26, Color::White(), TextAnchor::MiddleLeft);
    gm->answerImage = engine::Ref<engine::ui::Image>(previewDisc);
    gm->answerImageLetter = engine::Ref<engine::ui::Text>(previewLetter);
    gm->answerText = engine::Ref<engine::ui::Text>(aText);
    // The badge starts switched off and the text beside it starts empty, so the preview row shows
    // nothing at first.
    previewDisc->gameObject()->SetActive(false);

    auto* gauge = W::Place("BoostGauge", h, 16, 472, 300, 52);
    W::AddImage(gauge, W::kPanel)->raycastTarget = false;
    W::AddLocalized(W::Place("Label", gauge, 6, 4, 90, 44), "dashlo_boost", 22, Color::White());
    auto* barBack = W::Place("Bar", gauge, 100, 12, 190, 28);
    W::AddImage(barBack, Color(0.15f, 0.15f, 0.2f, 1.0f))->raycastTarget = false;
    auto* fillRect = UI::UiLayout::Fill("Fill", barBack);
    auto* fill = W::AddImage(fillRect, Color::White(), UI::UiLayout::SolidSprite(Color::White()));
    fill->raycastTarget = false;
    // With a horizontal fill the bar grows by showing a larger share of the image, so its
    // rectangle keeps the full size of the 190 by 28 back.
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    auto* fillComponent = gauge->gameObject()->AddComponent<BoostGaugeFill>();
    fillComponent->thisImage = engine::Ref<engine::ui::Image>(fill);
    fillComponent->fillColours = {Color(0.95f, 0.75f, 0.15f, 1.0f), Color(0.95f, 0.5f, 0.1f, 1.0f), Color(0.95f, 0.2f, 0.1f, 1.0f)};
    // The image and the three colours are assigned before this first call, so the gauge has all
    // its parts when it is set to empty.
    fillComponent->SetValue(0.0f);
    boost->SpeedboostBar = engine::Ref<BoostGaugeFill>(fillComponent);
    // The whole gauge, label included, goes to the manager. The scene later copies this reference
    // into the pause menu, so it has to be set before that step.
    gm->SpeedBoostSlider = engine::Ref<GameObject>(gauge->gameObject());

    auto* slow = W::Place("SlowMotionSlider", h, 16, 420, 200, 16);
    auto* slowBar = W::AddImage(slow, Color(0.4f, 0.8f, 1.0f, 1.0f), UI::UiLayout::SolidSprite(Color::White()));
    slowBar->type = engine::ui::Image::Type::Filled;
    slowBar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    slowBar->raycastTarget = false;
    gm->SlowMotionSlider = engine::Ref<GameObject>(slow->gameObject());
    // SlowMotion sits on the manager's own object. If it is absent the bar is still built and
    // known to the manager, but no SlowMotion gets a reference to its image.
    if (auto* slowMotion = gm->gameObject()->GetComponent<SlowMotion>()) slowMotion->SlowmotionBar = engine::Ref<engine::ui::Image>(slowBar);

    // The pause corner: a square of a tenth of the width at the right end of the bottom edge.
    const float side = DashloScene::kWidth * 0.1f;
    // With a width of 960 the side is 96, which puts the square at x 864 and y 444, flush with the
    // right and bottom edges. The sign takes the middle 60 percent, 57.6 wide with a margin of
    // 19.2 on each side.
    auto* pause = W::Place("PauseButton", h, DashloScene::kWidth - side, DashloScene::kHeight - side, side, side);
    auto* pauseImage = W::AddImage(pause, Color(0.1f, 0.1f, 0.2f, 0.85f));
    auto* pauseButton = pause->gameObject()->AddComponent<engine::ui::Button>();
    pauseButton->targetGraphic = pauseImage;
    W::AddImage(W::Place("Sign", pause, side * 0.2f, side * 0.2f, side * 0.6f, side * 0.6f), Color::White(), DashloArt::PauseSign())
        ->raycastTarget = false;
    gm->pauseButton = engine::Ref<GameObject>(pause->gameObject());
}

}  // namespace ZeltorKorvo::Dashlo
