#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/data/game_id.h"
#include "src/games/shell/widgets/games_icons_asset.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Widgets {

// An image that shows one game's icon from the icon set.
class GameIconWidget : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<const GamesIconsAsset> icons;

    // A square icon of `side` at (x, y) under `parent`, showing nothing until given a game.
    static GameIconWidget* Create(const std::string& name, engine::Transform* parent, float x, float y, float side,
                                  std::shared_ptr<const GamesIconsAsset> icons);

    // Shows the game's icon. Any other value clears the image and stops drawing it, so
    // that no blank square stands where the icon was.
    void SetIcon(Screens::GameID game);
};

}  // namespace ZeltorKorvoGames::UI::Widgets
