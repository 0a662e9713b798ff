/*
 * Fills, opens and closes the word card. Each part is checked before use, so a card without a
 * picture, word or container still opens and closes.
 */
#include "src/games/letterhive/pause_menu_controller.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"

namespace ZeltorKorvo::Letterhive {

void PauseMenuController::SetImage(std::shared_ptr<engine::media::Sprite> sprite) {
    if (sprite) {
        if (image) image->SetSprite(std::move(sprite));
        if (imagePanel) imagePanel->SetActive(true);
    } else if (imagePanel) {
        imagePanel->SetActive(false);
    }
}

void PauseMenuController::SetWord(const std::string& text) {
    if (word) word->SetText(text);
}

void PauseMenuController::Show() {
    gameObject()->SetActive(true);
    if (!container) return;
    engine::Transform* panel = container->transform();
    // An earlier slide is ended before the new one starts, so two tweens never pull the panel at
    // once.
    engine::anim::Tweens::Kill(panel, true);
    engine::anim::Tweens::MoveY(panel, 810.0f)->From().SetEase("easeInOutExpo").SetDelay(0.03f);
}

void PauseMenuController::OnResume() {
    if (container) engine::anim::Tweens::Kill(container->transform(), true);
    gameObject()->SetActive(false);
    // Runs last, when the card is already inactive.
    if (OnResumeCallback) OnResumeCallback();
}

}  // namespace ZeltorKorvo::Letterhive
