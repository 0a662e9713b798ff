#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle_group.h"

namespace ZeltorKorvo {

class SchoolItem;
namespace Web {
class WebAPI;
}

// The school search both school choices share: the previous rows go, an empty keyword
// is refused, the first page of at most ten schools comes back as rows.
class SchoolSearch {
public:
    // Removes the rows; with an empty keyword calls `onEmpty` and sends nothing; else
    // posts the search and makes one row per school from the template, handing each to
    // `onRow`. False when nothing was sent.
    static bool Fill(Web::WebAPI* webApi, const std::string& keyword, engine::GameObject* itemPrefab,
                     engine::Transform* content, engine::ui::ToggleGroup* group, const std::function<void()>& onEmpty,
                     const std::function<void(SchoolItem&)>& onRow);
};

}  // namespace ZeltorKorvo
