#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "src/data/api_game_ids.h"

namespace ZeltorKorvo::UI {

// Draws each game's logo: a disc in the game's colour holding a picture of what the game is
// about (a kart, a fish, peeking eyes, the word-guessing drawing, a germ, a ladder, a
// balloon, a jet pack, a bee, a tube with its ball, a pencil writing a letter), so that a
// child tells the games apart at a glance. Ids without a picture of their own get the disc
// with a star.
class GameLogoPainter {
public:
    static constexpr int kSize = 128;

    static std::shared_ptr<engine::ui::Sprite> Paint(APIGameIDs game, const engine::Color& colour, int size = kSize);
};

}  // namespace ZeltorKorvo::UI
