/*
 * Turns key presses into the calls that taps and the exit button make. Each update looks up the
 * running GameController, deals with Escape first, then passes Space to the question's balloon and
 * the digits to the answers' balloons. It keeps no state between frames, so the digits follow
 * where the balloons stand now.
 */
#include "src/games/burstly/balloon_keys.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "src/games/burstly/game_controller.h"

namespace ZeltorKorvo::Burstly {

void BalloonKeys::Update() {
    using engine::input::Input;
    using engine::input::KeyCode;
    auto* game = GameController::Instance();
    if (game == nullptr) return;
    // Escape leaves, as the exit buttons of the intro and of play do (the game has no pause).
    if (Input::GetKeyDown(KeyCode::Escape) && !game->gameOver) {
        game->ExitGame();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Space)) {
        if (Balloon* question = game->questionBalloon(); question != nullptr && question->ready()) question->OnClick();
    }
    std::vector<Balloon*> answers;
    for (const auto& b : game->answerBalloons()) {
        if (b && b->ready()) answers.push_back(b.Get());
    }
    // Digits go by place on the screen, not by creation: ready balloons at x = 300, 100 and 200
    // get the keys 3, 1 and 2.
    std::sort(answers.begin(), answers.end(),
              [](Balloon* a, Balloon* b) { return a->transform()->position().x < b->transform()->position().x; });
    static constexpr KeyCode kDigits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,
                                          KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9};
    // With three ready answers key 4 does nothing, and a tenth balloon would have no key.
    for (std::size_t i = 0; i < answers.size() && i < std::size(kDigits); ++i) {
        if (Input::GetKeyDown(kDigits[i])) answers[i]->OnClick();
    }
}

}  // namespace ZeltorKorvo::Burstly
