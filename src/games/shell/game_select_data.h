#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/media/sprite.h"
#include "src/data/api_game_ids.h"
#include "src/ui/sprite_toggle.h"

class GameSelectionButton;

namespace ZeltorKorvo::UI {

// One game of the game picker, in display order. Other windows look a game's logo up
// in the picker's list by ID.
struct GameSelectData {
    APIGameIDs ID = static_cast<APIGameIDs>(0);
    // Shown as written.
    std::string gameTitle;
    std::string gameName;
    engine::Color gameTitleColor = engine::Color::White();
    engine::Ref<SpriteToggle> toggle;
    std::shared_ptr<engine::media::Sprite> gameLogoSprite;
    std::shared_ptr<engine::media::Sprite> featureSprite;
    // A localization key.
    std::string gameDescription;
    engine::Color gameDescriptionColor = engine::Color::White();
    // The toggle's open-assignment badge; may be absent.
    engine::Ref<GameSelectionButton> assignmentRequester;
};

}  // namespace ZeltorKorvo::UI
