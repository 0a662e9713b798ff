#pragma once

#include <functional>
#include <memory>

#include "src/data/screen_resource.h"

namespace engine::media {
class Sprite;
}

namespace ZeltorKorvoGames::UI::Screens {

// One item of the resource list: the resource and what a tap on its card does.
struct ScrollObjectData {
    Core::Resource resource;
    std::function<void(const Core::Resource&, std::shared_ptr<engine::media::Sprite>)> onSelected;
    // Run by the card's play control before the game starts: keeps the list's state in the
    // screen history. Without it the card keeps a default query.
    std::function<void()> onBeforePlay;
};

}  // namespace ZeltorKorvoGames::UI::Screens
