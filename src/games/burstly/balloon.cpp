/*
 * Moves a balloon up until it is popped and down afterwards, and passes clicks on to the game
 * controller. Nothing moves before IsReady. The popped flag set by Pop both turns the direction
 * and blocks further clicks.
 */
#include "src/games/burstly/balloon.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/games/burstly/game_controller.h"

namespace ZeltorKorvo::Burstly {

void Balloon::IsReady() {
    gameObject()->SetActive(true);
    ready_ = true;
}

void Balloon::Update() {
    if (!ready_) return;
    const float height = static_cast<float>(engine::Screen::height());
    const float dt = engine::Time::deltaTime();
    float distance = 0.0f;
    if (popped) {
        distance = -kFallScreensPerSecond * height * dt;
    } else {
        auto* game = GameController::Instance();
        // Speed is in screen heights per second, so the pace looks the same on any screen: 0.5 at
        // a height of 1000 and a frame of 0.02 s moves 10 units.
        distance = (game != nullptr ? game->speed : 0.5f) * height * dt;
    }
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->up() * distance);
}

void Balloon::OnClick() {
    if (popped) return;
    // Only balloons that have reached the middle of the screen can be popped.
    if (transform()->position().y < static_cast<float>(engine::Screen::height()) * 0.5f) return;
    // Without a controller the balloon just pops; otherwise the controller decides what the click
    // leads to.
    auto* game = GameController::Instance();
    if (game == nullptr) {
        Pop();
        return;
    }
    if (isAnswer) {
        game->PopAnswer(*this);
    } else {
        game->PopQuestion(*this);
    }
}

void Balloon::Pop() {
    popped = true;
    if (animator) animator->Play("Pop");
}

}  // namespace ZeltorKorvo::Burstly
