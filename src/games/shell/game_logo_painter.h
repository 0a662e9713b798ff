#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "src/data/api_game_ids.h"

namespace ZeltorKorvo::UI {

// Draws each game's logo: a rounded square in the game's colour (deepened) holding a picture of what the game is
// about (a kart, a fish, peeking eyes, the word-guessing drawing, a germ, a ladder, a
// balloon, a jet pack, a bee, a tube with its ball, a pencil writing a letter), so that a
// child tells the games apart at a glance. Ids without a picture of their own get a star.
class GameLogoPainter {
public:
    static constexpr int kSize = 128;

    // The colour of the square behind the picture.
    static engine::Color DiscColour(const engine::Color& gameColour);
    static std::shared_ptr<engine::media::Sprite> Paint(APIGameIDs game, const engine::Color& colour, int size = kSize);
};

}  // namespace ZeltorKorvo::UI
