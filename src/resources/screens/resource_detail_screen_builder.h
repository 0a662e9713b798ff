#pragma once

#include <memory>

#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Widgets {
class GamesIconsAsset;
}

namespace ZeltorKorvoGames::UI::Screens {

class ResourceDetailScreen;

// Builds the resource list's detail overlay over the whole of `parent`, hidden: picture,
// game, author, counts, description, the play, high five, download, upload and share
// buttons, the assignment's state and the "..." menu. `icons` paint the game's icon; the
// overlay is made with `services`.
class ResourceDetailScreenBuilder {
public:
    static ResourceDetailScreen* Build(engine::Transform* parent,
                                       const std::shared_ptr<const Widgets::GamesIconsAsset>& icons,
                                       const ResourceScreenServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
