/*
 * Decides which query the resource list shows and turns the service's replies into calls on the
 * view. Queries go out through Fetch, and a successful reply comes back through OnReply, which
 * either replaces the list or appends a page. The shared state is searchFilter_: DoFilter stores
 * it, OnNextPage raises its page, and a failed or empty page lowers it again. Opening after a game
 * takes the query and the opened resource from the screen history, and the next replacing reply
 * then brings the reopened detail up to date.
 */
#include "src/resources/screens/resource_list_screen_presenter.h"

#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/data/error_info.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/data/i_resources_service.h"
#include "src/data/screen_resource.h"
#include "src/resources/screens/i_resource_list_screen_view.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/ui/screen_history_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

// The pointers are borrowed and must outlive their use here. view_ is called without a null test,
// while the four services are tested first.
ResourceListScreenPresenter::ResourceListScreenPresenter(IResourceListScreenView* view,
                                                         Core::Models::IResourcesService* service,
                                                         IPersistance* persistance, ScreenHistoryManager* history,
                                                         INetworkService* network)
    : view_(view), service_(service), persistance_(persistance), history_(history), network_(network) {}

bool ResourceListScreenPresenter::IsOnline() const { return network_ == nullptr || network_->IsOnline(); }

void ResourceListScreenPresenter::OnOpen() {
    if (history_ != nullptr) {
        std::shared_ptr<ScreenData> entry = history_->GetScreenData(ResourceListData::kKey);
        if (entry) {
            // The history entry is used once: with it removed, a later opening goes by the saved
            // game and grade. An entry of another type is removed too, but the cast then gives
            // null and the code falls through to the normal opening.
            history_->SetScreenData(ResourceListData::kKey, nullptr);
            resourceListData = std::dynamic_pointer_cast<ResourceListData>(entry);
            if (resourceListData) {
                SearchFilter filter = resourceListData->filter;
                // The reply replaces the list, so a kept page of 3 would show the third page's
                // cards without the first two.
                filter.page = 1;
                searchFilter_ = filter;
                // Set ahead of the query, because the reply to it reads and clears this flag in
                // OnReply.
                refreshReopenedDetail_ = resourceListData->openedResource.has_value();
                HandleFilter(filter);
                if (resourceListData->openedResource) {
                    view_->OpenResourceDetail(*resourceListData->openedResource, resourceListData->openedResourceSprite);
                }
                return;
            }
        }
    }
    currentGame = persistance_ != nullptr ? persistance_->GetSavedGame() : GameID::noGame;
    if (currentGame == GameID::noGame) currentGame = GameID::Kartlane;
    currentGradeId = persistance_ != nullptr ? persistance_->GetSelectedGrade() : -10;
    // No filter yet means a first opening or one after Reset, so a new one is built for the saved
    // game and grade.
    if (!searchFilter_) {
        SearchFilter filter = IsOnline() ? SearchFilter::DefaultFilter() : SearchFilter::OfflineFilter();
        filter.gameID = currentGame;
        filter.gradeId = currentGradeId;
        HandleFilter(filter);
        return;
    }
    // A filter kept from an earlier opening is queried again only when the saved game has changed;
    // for the same game nothing is fetched.
    if (searchFilter_->gameID != currentGame) {
        searchFilter_->gameID = currentGame;
        view_->RefreshFilter(*searchFilter_);
        DoFilter(*searchFilter_);
    }
}

void ResourceListScreenPresenter::HandleFilter(const SearchFilter& filter) {
    view_->RefreshFilter(filter);
    DoFilter(filter);
}

void ResourceListScreenPresenter::DoFilter(SearchFilter filter) {
    // Offline, only the query for the user's assignments goes through as asked. Any other is
    // swapped for the offline filter, which takes over the grade and game and drops the rest, such
    // as the page.
    if (!IsOnline() && filter.searchBy() != SearchFilterBy::searchMyAssignments) {
        SearchFilter offline = SearchFilter::OfflineFilter();
        offline.gradeId = filter.gradeId;
        offline.gameID = filter.gameID;
        filter = offline;
    }
    // Repeated after the possible swap, so that the view shows the filter really queried and not
    // the one HandleFilter was given.
    view_->RefreshFilter(filter);
    if (persistance_ != nullptr) {
        persistance_->SaveGame(filter.gameID);
        persistance_->SaveGrade(filter.gradeId);
    }
    searchFilter_ = filter;
    Fetch(filter, false);
}

void ResourceListScreenPresenter::Refresh() {
    if (searchFilter_) Fetch(*searchFilter_, false);
}

// The page is raised before the reply is known. If page 3 fails or comes back empty, it is set
// back to 2.
void ResourceListScreenPresenter::OnNextPage() {
    if (!searchFilter_ || lastPageReached_) return;
    searchFilter_->page += 1;
    Fetch(*searchFilter_, true);
}

void ResourceListScreenPresenter::Fetch(const SearchFilter& filter, bool append) {
    if (!append) lastPageReached_ = false;
    // Leaving before ShowLoading matters: without a service no reply would come to hide the
    // loading popup.
    if (service_ == nullptr) return;
    if (!loading_) view_->ShowLoading();
    loading_ = true;
    // The callbacks hold a weak pointer to alive_, which goes with the presenter, and must test it
    // before they touch any member through this.
    std::weak_ptr<bool> alive = alive_;
    service_->QueryServer(
        filter,
        [this, alive, append](const Core::ResourceList& list) {
            if (!alive.expired()) OnReply(list, append);
        },
        [this, alive, append](const ErrorInfo&) {
            if (alive.expired()) return;
            loading_ = false;
            // A failed replacing query ends the wait; otherwise the reply to some later query
            // would be matched against the reopened detail.
            if (!append) refreshReopenedDetail_ = false;
            // The page that failed is asked for again by the next pull.
            if (append && searchFilter_ && searchFilter_->page > 1) searchFilter_->page -= 1;
            view_->HideLoading();
            view_->ShowError(LocalizeOr("list_load_error", "Error loading list"));
        });
}

// With 8 per page and 16 resources, page 2 is full and does not count as the last. The next pull
// asks for page 3, gets nothing, marks the end and puts the page back to 2.
void ResourceListScreenPresenter::OnReply(const Core::ResourceList& list, bool append) {
    loading_ = false;
    view_->HideLoading();
    const int perPage = searchFilter_ ? searchFilter_->resourcesPerPage : 8;
    // A short page is the last one; an empty one also leaves the page number on the last
    // page that had resources.
    if (static_cast<int>(list.resources.size()) < perPage) lastPageReached_ = true;
    if (append) {
        if (list.resources.empty() && searchFilter_ && searchFilter_->page > 1) searchFilter_->page -= 1;
        view_->AddResourceList(list);
        return;
    }
    view_->RefreshList(list);
    if (list.resources.empty()) view_->ShowMessage(kEmptyListMessage);
    if (refreshReopenedDetail_) {
        refreshReopenedDetail_ = false;
        RefreshReopenedDetail(list);
    }
}

void ResourceListScreenPresenter::RefreshReopenedDetail(const Core::ResourceList& list) {
    if (!resourceListData || !resourceListData->openedResource) return;
    const Core::Resource& kept = *resourceListData->openedResource;
    for (const Core::Resource& fresh : list.resources) {
        // An assignment is told from another assignment of the same resource by its own id.
        if (fresh.id == kept.id && fresh.isAssignment == kept.isAssignment && fresh.sparkID == kept.sparkID) {
            view_->RefreshResourceDetail(fresh);
            return;
        }
    }
    // Online, the assignments asked for are the open ones only: an open assignment that is
    // no longer among them has been done (the game just played completed it). Offline the
    // list is the device's copy, which says nothing about it.
    const bool openOnes = searchFilter_ && searchFilter_->searchBy() == SearchFilterBy::searchMyAssignments && IsOnline();
    if (openOnes && kept.isAssignment && !kept.completed) {
        // Changed on a copy, so the record kept in resourceListData stays as it was.
        Core::Resource done = kept;
        done.completed = true;
        view_->RefreshResourceDetail(done);
    }
}

void ResourceListScreenPresenter::DoFilterAllResources() {
    SearchFilter filter = searchFilter_ ? *searchFilter_ : SearchFilter::DefaultFilter();
    filter.setSearchBy(SearchFilterBy::searchAllResources);
    DoFilter(filter);
}

// The one search kind that DoFilter leaves as it is when offline.
void ResourceListScreenPresenter::DoFilterPending() {
    SearchFilter filter = searchFilter_ ? *searchFilter_ : SearchFilter::DefaultFilter();
    filter.setSearchBy(SearchFilterBy::searchMyAssignments);
    DoFilter(filter);
}

void ResourceListScreenPresenter::Reset() {
    // Without a filter the next OnOpen builds a new one and queries it, even if the game is the
    // same.
    searchFilter_.reset();
    refreshReopenedDetail_ = false;
    lastPageReached_ = false;
}

}  // namespace ZeltorKorvoGames::UI::Screens
