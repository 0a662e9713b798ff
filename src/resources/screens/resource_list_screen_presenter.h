#pragma once

#include <optional>
#include <memory>

#include "src/data/game_id.h"
#include "src/data/screen_search_filter.h"

class IPersistance;
class INetworkService;
class ScreenHistoryManager;
namespace ZeltorKorvoGames::Core {
struct ResourceList;
}
namespace ZeltorKorvoGames::Core::Models {
class IResourcesService;
}

namespace ZeltorKorvoGames::UI::Screens {

class IResourceListScreenView;
class ResourceListData;

// The resource list's logic: which query the list shows, paging, and the way back from a
// game through the screen history.
class ResourceListScreenPresenter {
public:
    // What the screen is told when a query finds nothing.
    static constexpr const char* kEmptyListMessage = "No item in this list";
    // Every service may be null: what needs it is skipped (a missing network service counts
    // as online).
    ResourceListScreenPresenter(IResourceListScreenView* view, Core::Models::IResourcesService* service,
                                IPersistance* persistance, ScreenHistoryManager* history, INetworkService* network);

    void OnOpen();
    // Shows the filter, then queries it.
    void HandleFilter(const SearchFilter& filter);
    // Queries the filter and replaces the list with its page.
    void DoFilter(SearchFilter filter);
    // Appends the next page of the current query; nothing after the last page.
    void OnNextPage();
    // Runs the current query again as it stands and replaces the list.
    void Refresh();
    void DoFilterAllResources();
    void DoFilterPending();
    void SetFilter(const SearchFilter& filter) { searchFilter_ = filter; }
    const std::optional<SearchFilter>& GetFilter() const { return searchFilter_; }
    void Reset();

    // Whether the last page of the current query has come.
    bool lastPageReached() const { return lastPageReached_; }
    bool isAssignMode = false;
    std::shared_ptr<ResourceListData> resourceListData;
    GameID currentGame = GameID::noGame;
    int currentGradeId = -10;

private:
    bool IsOnline() const;
    void Fetch(const SearchFilter& filter, bool append);
    void OnReply(const Core::ResourceList& list, bool append);
    // After a game the detail reopens on the record kept from before it: the list's first
    // reply then brings the resource as the service has it now.
    void RefreshReopenedDetail(const Core::ResourceList& list);

    IResourceListScreenView* view_;
    Core::Models::IResourcesService* service_;
    IPersistance* persistance_;
    ScreenHistoryManager* history_;
    INetworkService* network_;
    std::optional<SearchFilter> searchFilter_;
    bool lastPageReached_ = false;
    // The loading popup is shown once however many queries overlap: the service answers
    // only the latest.
    bool loading_ = false;
    // Set while the detail reopened from the history waits for the list's reply.
    bool refreshReopenedDetail_ = false;
    // Replies that come after the presenter is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZeltorKorvoGames::UI::Screens
