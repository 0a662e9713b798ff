#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "src/data/game_id.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"
#include "src/resources/screens/i_resource_list_screen_view.h"
#include "src/resources/screens/resource_list_screen_presenter.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace ZeltorKorvoGames::UI::Widgets {
class GameIconWidget;
}

namespace ZeltorKorvoGames::UI::Screens {

class ResourceDetailScreen;
class SearchWidget;
class ZeltorScroll;

// The screen UI's home of resource browsing: the cards of one game's resources, a query
// bar, the next page when the user pulls past the end, and the detail overlay. Its state
// goes into the screen history under "ResourceList" so that the way back from a game
// shows the same list and the same opened resource.
class ResourceListScreen : public ZeltorScreen, public IResourceListScreenView {
public:
    explicit ResourceListScreen(ResourceScreenServices services) : services_(std::move(services)) {}
    const ResourceScreenServices& services() const { return services_; }

    static constexpr const char* kName = "ResourceList";
    // The name under which the resource editor is registered.
    static constexpr const char* kEditorName = "CreateResource";

    GameID currentGameID = GameID::Kartlane;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<ResourceDetailScreen> resourceDetailScreen;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<ZeltorScroll> zeltorPooledScroll;
    engine::Ref<SearchWidget> searchWidget;
    // The header: the game's icon, its name and the query.
    engine::Ref<Widgets::GameIconWidget> gameIcon;
    engine::Ref<engine::ui::Text> gameTitle;
    engine::Ref<engine::ui::Text> filterText;
    // Shown while a pull is far enough to load the next page.
    engine::Ref<engine::GameObject> UpdateLabel;
    // A message in the list's own place (an empty list says so there).
    engine::Ref<engine::ui::Text> listMessage;
    // Pull indicator, stretched with the pull.
    engine::Ref<engine::ui::RectTransform> reloadImage;
    // Making a resource needs an account: the guest is not offered it.
    engine::Ref<engine::GameObject> createNewResourceButton;
    SearchFilter searchFilter;
    // How far past the end a pull must go to load the next page.
    float scrollOffset = 400.0f;
    float scale = 0.0f;
    static inline bool comingFromDashboard = false;
    std::vector<Core::ResourceList> cachedResourcesList;

    void Initialize() override;
    void Open() override;
    void OnDestroy() override;
    void ResetScreen() override;
    void LateUpdate() override;

    void AddResourceList(const Core::ResourceList& resourceList) override;
    void RefreshList(const Core::ResourceList& resourceList) override;
    void HideLoading() override;
    void ShowLoading() override;
    void ShowError(const std::string& message) override;
    void ShowMessage(const std::string& message) override;
    void RefreshFilter(const SearchFilter& filter) override;
    void OpenResourceDetail(const Core::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite) override;
    void RefreshResourceDetail(const Core::Resource& resource) override;

    void EnableAssignmentMode(bool assignMode, bool fromDashboard);
    void SetSearchFilter(const SearchFilter& filter);
    void ApplyFilter(const SearchFilter& filter);
    bool GoBack() override;
    void OnBackButton() { GoBack(); }
    void GoToGameSelection();
    void GoToTeacherClassDetails();
    void OnCreateNewResource();
    // Stores the list's current query before a card starts its game.
    void KeepHistoryForPlay();

    ResourceListScreenPresenter* presenter() { return presenter_.get(); }

private:
    void OpenCreateResourceFromSpark(const Core::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite);
    // A completion kept without a connection reached the service: the open assignments'
    // badges and a list of them follow it.
    void OnKeptCompletionSent();
    // Whether the primary pointer is held, and whether it was let go in this frame.
    static bool PointerHeld();
    static bool PointerReleased();

    std::unique_ptr<ResourceListScreenPresenter> presenter_;
    // The name of the screen the list was last opened from; empty after a game.
    std::string cameFrom_;
    // The subscription to the kept completions' sends; 0 for none.
    engine::Event<>::Token keptSent_ = 0;

    ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
