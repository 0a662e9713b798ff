#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"
#include "src/ui/screen_data.h"

namespace engine::media {
class Sprite;
}

namespace ZeltorKorvoGames::UI::Screens {

// The resource list's state kept in the screen history while a game is played: the
// query, and the resource whose detail was open.
class ResourceListData : public ScreenData {
public:
    static constexpr const char* kKey = "ResourceList";

    int resourceId = 0;
    SearchFilter filter;
    std::vector<Core::ResourceList> cachedResourcesList;
    std::shared_ptr<engine::media::Sprite> openedResourceSprite;
    std::optional<Core::Resource> openedResource;
};

}  // namespace ZeltorKorvoGames::UI::Screens
