#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Peekaroo {

// The game's pictures, drawn in code on transparent ground.
class PeekarooArt {
public:
    // A filled circle in white (tinted by the image that shows it).
    static std::shared_ptr<engine::media::Sprite> Disc(int size);
    // A tick in `colour`.
    static std::shared_ptr<engine::media::Sprite> Tick(const engine::Color& colour);
    // How to play: a child's face with the phone on the forehead, a green arrow down (guessed)
    // and an orange arrow up (pass).
    static std::shared_ptr<engine::media::Sprite> HowToPlay();
    // A list of three lines with a tick: back to the word list.
    static std::shared_ptr<engine::media::Sprite> WordList();
};

}  // namespace ZeltorKorvo::Peekaroo
