#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Widgets {

// The icon of every game of the screen UI, one sprite per game id 1 to 11. The picker,
// the resource screens and the class-room screens show a game by it.
class GamesIconsAsset {
public:
    std::shared_ptr<engine::media::Sprite> kartlane;
    std::shared_ptr<engine::media::Sprite> gulpfin;
    std::shared_ptr<engine::media::Sprite> peekaroo;
    std::shared_ptr<engine::media::Sprite> noosle;
    std::shared_ptr<engine::media::Sprite> burstly;
    std::shared_ptr<engine::media::Sprite> wobblr;
    std::shared_ptr<engine::media::Sprite> quizmore;
    std::shared_ptr<engine::media::Sprite> letterhive;
    std::shared_ptr<engine::media::Sprite> scribblet;
    std::shared_ptr<engine::media::Sprite> dashlo;
    std::shared_ptr<engine::media::Sprite> tickrush;

    // The sprite for 1 to 11; none for any other value.
    std::shared_ptr<engine::media::Sprite> GetSprite(Screens::GameID game) const;

    // The set the app ships: each game's drawn logo on the game's own colour; one set for
    // the whole run.
    static std::shared_ptr<const GamesIconsAsset> Painted();
    // The game's colour in the screen UI (the picker's buttons); a dark blue for other values.
    static engine::Color ColourOf(Screens::GameID game);
};

}  // namespace ZeltorKorvoGames::UI::Widgets
