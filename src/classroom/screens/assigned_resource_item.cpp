/*
 * Fills one assignment row and reports clicks on it. SetUp keeps its own copy of the assignment
 * and the select action, and OnClick hands that copy back, so the row does not depend on the list
 * it was made from. Whether gameID is noGame decides between a game icon and a picture from the
 * service.
 */
#include "src/classroom/screens/assigned_resource_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/data/game_type_converter.h"
#include "src/data/shown_date.h"
#include "src/games/shell/widgets/games_icons_asset.h"

namespace ZeltorKorvoGames::UI::Screens {

// Counts below zero are shown as zero: -1 of 25 gives "0/25".
std::string AssignedResourceItem::Ratio(const Core::Models::AssignedItemData& item) {
    const std::string done = item.completedCount <= 0 ? "0" : std::to_string(item.completedCount);
    return done + "/" + item.totalStudents;
}

void AssignedResourceItem::SetUp(const Core::Models::AssignedItemData& item,
                                 std::function<void(const Core::Models::AssignedItemData&)> onSelect) {
    item_ = item;
    onSelect_ = std::move(onSelect);
    if (auto* t = resourceName.Get()) t->SetText(item.title);
    if (item.gameID != GameID::noGame) {
        // The remote picture is emptied before the sprite is set, so the game's icon is what the
        // row is given last.
        if (auto* p = iconPicture.Get()) p->Show("");
        if (auto* icon = resourceIcon.Get()) {
            icon->SetSprite(gameIcons ? gameIcons->GetSprite(item.gameID) : nullptr);
            icon->gameObject()->SetActive(true);
        }
    } else if (auto* p = iconPicture.Get()) {
        // The service gives a resource's picture by its name below "media/".
        const bool whole = item.icon.find("://") != std::string::npos;
        // "pics/a.png" becomes "media/pics/a.png", while a name containing "://" is already a full
        // address and passes unchanged. An empty name stays empty rather than turning into a bare
        // "media/".
        p->Show(item.icon.empty() || whole ? item.icon : "media/" + item.icon);
    }
    // Without a due date the text object is left just as the row was created.
    if (auto* t = assignmentDate.Get(); t != nullptr && !item.dueDate.empty()) {
        t->gameObject()->SetActive(true);
        t->SetText(ShownDate::Of(item.dueDate));
    }
    if (auto* t = assignmentDateCompleteRatio.Get()) t->SetText(Ratio(item));
    if (auto* t = gameName.Get()) {
        t->SetText(item.gameID != GameID::noGame ? GameTypeConverter::GetGameNameByGameID(item.gameID) : "");
    }
}

void AssignedResourceItem::OnClick() {
    if (onSelect_) onSelect_(item_);
}

}  // namespace ZeltorKorvoGames::UI::Screens
