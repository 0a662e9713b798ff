/*
 * Shows on a game's button how many assignments its loader counts. Refresh finds the loader
 * through the shared AssignmentRequestManager, shows a count it already has or a spinner, and
 * starts a load if one is due; the load ends in OnComplete, which shows the new count.
 */
#include "src/games/shell/screens/game_selection_button.h"

#include <string>

#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/game_type_converter.h"
#include "src/data/user.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Screens {

void GameSelectionButton::Start() {
    if (id != GameID::tickrush) Refresh();
}

void GameSelectionButton::Refresh() {
    if (webAPI == nullptr || webAPI->isOffline) return;
    if (user == nullptr || !user->HasData() || user->isGuest()) return;
    auto& manager = AssignmentRequestManager::instance();
    manager.HandleNeedRefresh();
    auto loader = manager.GetLoaderBy(GameTypeConverter::GetGameIDs(id));
    if (!loader) return;
    // A count already loaded is shown at once, even if a reload follows below; the spinner is for
    // a loader with no data yet.
    if (loader->IsDataAvailable) {
        ShowCount();
    } else if (auto* wait = spinner.Get()) {
        wait->SetActive(true);
    }
    if (loader->needRefresh) {
        engine::Ref<GameSelectionButton> self(this);
        loader->LoadData([self] {
            if (auto* button = self.Get()) button->OnComplete();
        }, false);
    }
}

void GameSelectionButton::OnComplete() { ShowCount(); }

void GameSelectionButton::ShowCount() {
    auto loader = AssignmentRequestManager::instance().GetLoaderBy(GameTypeConverter::GetGameIDs(id));
    // The loader is looked up anew, and a missing one counts as 0, which hides the badge.
    const int count = loader ? loader->count : 0;
    if (auto* wait = spinner.Get()) wait->SetActive(false);
    if (auto* mark = badge.Get()) mark->SetActive(count > 0);
    if (auto* text = assignmentBadge.Get()) text->SetText(std::to_string(count));
}

void GameSelectionButton::CleanBadged() {
    if (auto* mark = badge.Get()) mark->SetActive(false);
    if (auto* text = assignmentBadge.Get()) text->SetText("");
}

}  // namespace ZeltorKorvoGames::UI::Screens
