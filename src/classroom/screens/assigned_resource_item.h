#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/assigned_item_data.h"

namespace engine::ui {
class Image;
class Text;
}

namespace ZeltorKorvoGames::UI::Widgets {
class GamesIconsAsset;
}

namespace ZeltorKorvoGames::UI::Screens {

class RemotePicture;

// One assignment of the assigned resources screen: title, due date and how many of the
// students completed it. A click runs the select action with the assignment.
class AssignedResourceItem : public engine::Component {
public:
    // A spark shows its game's logo; a resource its picture from the service.
    engine::Ref<engine::ui::Image> resourceIcon;
    engine::Ref<RemotePicture> iconPicture;
    engine::Ref<engine::ui::Text> resourceName;
    engine::Ref<engine::ui::Text> assignmentDate;
    engine::Ref<engine::ui::Text> assignmentDateCompleteRatio;
    // The game's name for a spark row.
    engine::Ref<engine::ui::Text> gameName;
    // The game icon set: a spark row shows its game's icon.
    std::shared_ptr<const Widgets::GamesIconsAsset> gameIcons;

    void SetUp(const Core::Models::AssignedItemData& item, std::function<void(const Core::Models::AssignedItemData&)> onSelect);
    void OnClick();

    // "3/25"; "0/25" while nobody completed it.
    static std::string Ratio(const Core::Models::AssignedItemData& item);

private:
    Core::Models::AssignedItemData item_;
    std::function<void(const Core::Models::AssignedItemData&)> onSelect_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
