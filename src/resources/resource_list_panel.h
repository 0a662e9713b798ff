#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/data/assignment_records.h"
#include "src/data/resource.h"
#include "src/resources/resource_window_services.h"

namespace engine::net {
class WebRequest;
}
namespace ZeltorKorvo::UI {
class LoadingWidget;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class ResourceService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo {

class PopupManager;
class ResourceCard;
struct SearchFilter;

// The home window's horizontally scrolling list of resource cards. It lists, for the
// selected game, the server's search results, the resources stored on the device, the
// user's assignments or the resources waiting for the user's review, whichever the
// search bar's filter asks for, one page at a time; dragging past the list's right end
// fetches the next page and appends it.
class ResourceListPanel : public engine::Component {
public:
    // --- Set by the scene builder ---
    // Parent of the card slots; the list is empty when it has no child.
    engine::Ref<engine::Transform> listContainer;
    // The resource card template; the UI database's Card when the panel wakes.
    engine::Ref<engine::GameObject> cardPrefab;
    // The spark assignment card template; none while the scene has no such card.
    engine::Ref<engine::GameObject> SparkcardPrefab;
    // Carries a ResourceCardContainer.
    engine::Ref<engine::GameObject> cardContainerPrefab;
    // Shown when a fetch brings no entry.
    engine::Ref<engine::GameObject> noGamesMessage;

    // What the panel fetches with, handed on to every card it makes (SetServices).
    ResourceWindowServices services;
    // Taken from the services.
    engine::Ref<Web::WebAPI> webAPI;
    PopupManager* popupManager = nullptr;
    Web::ResourceService* resourceService = nullptr;

    // --- Run-time state ---
    // The filter of the last fetch. Both filters are the search controller's own record
    // (it lives on the home window, which holds this panel), never a copy.
    SearchFilter* lastFilter = nullptr;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    // Page size used to count pages.
    int numResourcesToLoad = 8;
    int currentPageNumber = 1;
    int totalPageNumber = 1;
    SearchFilter* currentFilter = nullptr;
    engine::Ref<UI::LoadingWidget> loadingPanel;

    // Takes `given` and the members it feeds.
    void SetServices(const ResourceWindowServices& given);
    void Awake() override;
    void Update() override;

    // The search bar's handler: back to page 1 and fetch.
    void FilterBy(SearchFilter& filter);
    void FetchFromServer(SearchFilter& filter);
    void NextPage();
    void PrevPage();
    // At logout: page 1, the filter back to all games, no card.
    void RemoveLastFilter();
    bool ListIsEmpty() const;
    void ClearList();
    void LoadCards(const Models::ResourceList& list);
    void LoadAssignmentCards(const Models::AssignmentListV2& list);
    ResourceCard* CreateCard(const Models::Resource& resource);
    void CreateCard2(const Models::AssigmentResult& assignment);

    void OnFetchFromServerComplete(const Models::ResourceList& list);
    // `gameId` is the game the list was asked for; its cache file is named after it.
    void OnFetchSparksFromServerComplete(const Models::AssignmentListV2& list, std::uint32_t gameId);
    void OnFetchFromServerFail(engine::net::WebRequest& www);

    // The assignments cache file "<JsonPath>/<userID>_<gameID>_Sparks.json".
    static std::string SparksCachePath(std::int32_t userId, std::uint32_t gameId);
    // That file for the signed-in user and the selected game (AppSettings.appID) of `given`.
    static std::string CurrentSparksCachePath(const ResourceWindowServices& given);

private:
    void ShowLoading();
    void HideLoading();
    void ReadSparksCache(std::uint32_t gameId);
    // Increased by every new query (not by paging): replies of an older query are dropped.
    std::uint32_t query_ = 0;
};

}  // namespace ZeltorKorvo
