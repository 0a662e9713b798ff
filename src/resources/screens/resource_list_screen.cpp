/*
 * Shows a filtered list of resource cards and handles what surrounds it: search, paging, the
 * detail overlay, and the ways to the editor and back. User actions go to a presenter that the
 * screen owns, while the screen's own methods put lists, headings and messages on view. Initialize
 * has to come first, because calls that need the presenter are skipped until it exists. The lists
 * received so far are cached and stored with the filter in the screen history before a game or a
 * detail opens. Callbacks handed out hold a Ref to the screen, so one that runs after the screen
 * is gone does nothing.
 */
#include "src/resources/screens/resource_list_screen.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/i_localization.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/game_type_converter.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/forced_reload_screen.h"
#include "src/ui/loading_popup.h"
#include "src/ui/resource_editor_screen.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/simple_popup.h"
#include "src/web/assignment_completion_queue.h"
#include "src/games/shell/widgets/game_icon_widget.h"

namespace ZeltorKorvoGames::UI::Screens {

void ResourceListScreen::Initialize() {
    ZeltorScreen::Initialize();
    if (content) {
        // Walks backwards so that an index stays right even if a child leaves the list on being
        // destroyed.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = content->GetChild(i);
            // The spacer is recognised by name alone: under another name it would be removed with
            // the rest.
            if (child->gameObject()->name != "Spacer") engine::Object::Destroy(child->gameObject());
        }
    }
    // The presenter gets plain pointers, so the services held in `services_` must live as long as
    // it does. Running Initialize again replaces the presenter, and the filter it held is lost.
    presenter_ = std::make_unique<ResourceListScreenPresenter>(this, services_.resourcesService.get(),
                                                               services_.persistance.get(),
                                                               services_.screenHistoryManager.get(),
                                                               services_.networkService.get());
    if (auto* widget = searchWidget.Get()) {
        widget->Initialize();
        engine::Ref<ResourceListScreen> self(this);
        widget->onSearchFilter = [self](const SearchFilter& filter) {
            if (auto* screen = self.Get(); screen != nullptr && screen->presenter_) screen->presenter_->DoFilter(filter);
        };
    }
    if (services_.localization) {
        // The header names the category in the new language.
        engine::Ref<ResourceListScreen> self(this);
        services_.localization->OnAddChangeListener(this, [self] {
            ResourceListScreen* screen = self.Get();
            // The My Spark category is left out here as in RefreshFilter, so its heading is not
            // overwritten when the language changes.
            if (screen == nullptr || !screen->filterText || screen->searchFilter.searchBy() == SearchFilterBy::searchMySpark) {
                return;
            }
            screen->filterText->SetText(
                SearchWidget::CategoryTitle(screen->searchFilter.searchBy(), screen->services_.localization.get()));
        });
    }
    // A `keptSent_` of 0 means not subscribed. The test keeps a second Initialize from adding a
    // second handler, which would reload twice for one sent completion.
    if (auto* queue = services_.completions; queue != nullptr && keptSent_ == 0) {
        engine::Ref<ResourceListScreen> self(this);
        keptSent_ = queue->OnKeptSent.Add([self] {
            if (auto* screen = self.Get()) screen->OnKeptCompletionSent();
        });
    }
}

void ResourceListScreen::OnDestroy() {
    // The queue is not owned by this screen and may go on without it, so the handler is taken off
    // here. Setting the number to 0 afterwards makes a repeated call harmless.
    if (keptSent_ != 0 && services_.completions != nullptr) services_.completions->OnKeptSent.Remove(keptSent_);
    keptSent_ = 0;
}

void ResourceListScreen::OnKeptCompletionSent() {
    // Comes before the checks below, so it happens even when this list is hidden or shows another
    // category.
    AssignmentRequestManager::instance().ForceReloadALl();
    if (!presenter_ || !gameObject()->activeInHierarchy()) return;
    const std::optional<SearchFilter>& filter = presenter_->GetFilter();
    // Only the assignments category is fetched again; with another filter, or none yet, the list
    // on view stays as it is.
    if (filter && filter->searchBy() == SearchFilterBy::searchMyAssignments) presenter_->Refresh();
}

void ResourceListScreen::Open() {
    ZeltorScreen::Open();
    gameObject()->SetActive(true);
    // Where Back returns: the screen the list was opened from, when it is one of those the
    // list is reached from (the editor and the list itself are only ways back here).
    if (ZeltorScreen* previous = screenManager ? screenManager->GetPreviousScreen() : nullptr) {
        const std::string& name = previous->gameObject()->name;
        if (name == ScreenName::GameSelectionScreen || name == ScreenName::TeacherClassDetail || name == "TeacherDashboard") {
            // Coming from any other screen leaves the earlier name in place. Going from the game
            // picker to the list, on to the editor and back keeps the picker's name, so Back still
            // leads there.
            cameFrom_ = name;
        }
    }
    if (createNewResourceButton) {
        // Without the persistence service the user does not count as a guest, and the button is
        // shown.
        const bool guest = services_.persistance && services_.persistance->GetUser().isGuest;
        createNewResourceButton->SetActive(!guest);
    }
    if (presenter_) presenter_->OnOpen();
    ZeltorAnalytics::Instance().ScreenVisit("resource_list");
}

void ResourceListScreen::ResetScreen() {
    if (presenter_) {
        presenter_->Reset();
        presenter_->isAssignMode = false;
    }
    if (searchWidget) searchWidget->Reset();
    comingFromDashboard = false;
    // Nothing of the last user's list stays: no cards, no message, no open resource.
    cachedResourcesList.clear();
    if (zeltorPooledScroll) zeltorPooledScroll->ClearData();
    if (listMessage) listMessage->gameObject()->SetActive(false);
    if (auto* detail = resourceDetailScreen.Get(); detail != nullptr && detail->gameObject()->activeSelf()) {
        // The overlay is switched off directly, not closed, so no outro plays. Its handler is
        // dropped because the cards are shown again below in any case.
        detail->onClose = nullptr;
        detail->gameObject()->SetActive(false);
    }
    // OpenResourceDetail hides the cards, and a reset made while a detail is open would otherwise
    // leave the next list invisible.
    if (content) content->gameObject()->SetActive(true);
}

// A finger being lifted still counts as a touch in that frame, so this can be true together with
// PointerReleased. The mouse is asked only when there is no touch.
bool ResourceListScreen::PointerHeld() {
    using engine::input::Input;
    if (Input::touchCount() > 0) return true;
    return Input::GetMouseButton(0);
}

// Looks at the first touch only, so lifting a second finger is no release. A cancelled touch
// counts as one.
bool ResourceListScreen::PointerReleased() {
    using engine::input::Input;
    if (Input::touchCount() > 0) {
        const engine::input::TouchPhase phase = Input::GetTouch(0).phase;
        return phase == engine::input::TouchPhase::Ended || phase == engine::input::TouchPhase::Canceled;
    }
    return Input::GetMouseButtonUp(0);
}

void ResourceListScreen::LateUpdate() {
    if (!content || !scrollView) return;
    // How far the content is pulled past its end: its position beyond the length it can
    // scroll (content height less the view's height).
    auto* view = scrollView->viewRect();
    const float y = content->anchoredPosition().y;
    // Negative when the content is shorter than the view: 500 in a view of 800 gives -300. Then y
    // can pass the limit below without a pull, and the scroll position decides.
    const float h = content->rect().height - (view != nullptr ? view->rect().height : 0.0f);
    const int n = content->childCount();
    const bool pressed = PointerHeld();
    // Grows with the pull and has no upper limit. With content of 2000, a view of 800 and an
    // offset of 100, h is 1200: a y of 1250 gives 0.5, and 1320 gives 1.2. Fewer than six
    // children, or no finger down, give 0; this affects the image only, not the paging below.
    scale = (n >= 6 && pressed) ? std::max((y - h) / scrollOffset, 0.0f) : 0.0f;
    if (reloadImage) reloadImage->SetLocalScale(engine::Vector3(1.0f, scale, 0.0f));
    // The label appears once the pull exceeds the whole offset, at a y above 1300 in the example.
    // The position runs from 1 at the top to 0 at the bottom, so this also asks for the lower part
    // of the list.
    if (y > h + scrollOffset && scrollView->verticalNormalizedPosition() < 0.3f) {
        if (UpdateLabel) UpdateLabel->SetActive(true);
        // A release is reported for a single frame, so one pull asks for one page. Letting go
        // before the limit is reached asks for nothing.
        if (PointerReleased() && presenter_) presenter_->OnNextPage();
    } else if (UpdateLabel && UpdateLabel->activeSelf()) {
        UpdateLabel->SetActive(false);
    }
}

void ResourceListScreen::AddResourceList(const Core::ResourceList& resourceList) {
    // Whole lists are collected in the order they arrive, so the history can later hold everything
    // loaded and not just the last page.
    cachedResourcesList.push_back(resourceList);
    // An empty list leaves the message alone, so a notice already on view is not wiped by a result
    // with no cards.
    if (listMessage && !resourceList.resources.empty()) listMessage->gameObject()->SetActive(false);
    if (zeltorPooledScroll) {
        engine::Ref<ResourceListScreen> self(this);
        for (const Core::Resource& resource : resourceList.resources) {
            ScrollObjectData item;
            item.resource = resource;
            // A card for a spark assignment leads to the editor, where a new resource is made for
            // it; other cards open the detail.
            if (resource.isSparkAssignment) {
                item.onSelected = [self](const Core::Resource& r, std::shared_ptr<engine::media::Sprite> s) {
                    if (auto* screen = self.Get()) screen->OpenCreateResourceFromSpark(r, std::move(s));
                };
            } else {
                item.onSelected = [self](const Core::Resource& r, std::shared_ptr<engine::media::Sprite> s) {
                    if (auto* screen = self.Get()) screen->OpenResourceDetail(r, std::move(s));
                };
            }
            // Runs before a game started from the card, while the filter and the lists can still
            // be stored for the return.
            item.onBeforePlay = [self] {
                if (auto* screen = self.Get()) screen->KeepHistoryForPlay();
            };
            zeltorPooledScroll->AddElement(std::move(item));
        }
    }
    // The scroll position is a fraction of the content's height, so the layout has to be rebuilt
    // before it is set. The list ends up at its top after each call, and the pool is then told of
    // the move by hand.
    if (content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1.0f);
    if (zeltorPooledScroll) zeltorPooledScroll->ScrollMoved(engine::Vector2::Zero());
}

// Replaces the list where AddResourceList extends it. Cache and cards are emptied together, so the
// two keep describing the same resources, and the message is hidden here because an empty result
// would not hide it.
void ResourceListScreen::RefreshList(const Core::ResourceList& resourceList) {
    cachedResourcesList.clear();
    if (listMessage) listMessage->gameObject()->SetActive(false);
    if (zeltorPooledScroll) zeltorPooledScroll->ClearData();
    AddResourceList(resourceList);
    if (zeltorPooledScroll) zeltorPooledScroll->ScrollMoved(engine::Vector2::Zero());
}

void ResourceListScreen::ShowLoading() {
    // With no popup present the call passes silently; the error box and the other messages behave
    // the same way.
    if (auto* loading = LoadingPopup::instance.Get()) {
        loading->ShowLoadingPopup(services_.localization ? services_.localization->GetText("classroom_loading")
                                                         : "LOADING");
    }
}

void ResourceListScreen::HideLoading() {
    if (auto* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
}

void ResourceListScreen::ShowError(const std::string& message) {
    if (auto* box = SimplePopup::instance.Get()) {
        box->PopupMessage(services_.localization ? services_.localization->GetText("error") : "Error", message);
    }
}

void ResourceListScreen::ShowMessage(const std::string& message) {
    // An empty list is said where the list would be: the shared message box may lie
    // behind this screen.
    if (listMessage && message == ResourceListScreenPresenter::kEmptyListMessage) {
        listMessage->SetText(services_.localization ? services_.localization->GetText("resource_list_empty") : message);
        listMessage->gameObject()->SetActive(true);
        return;
    }
    if (auto* box = SimplePopup::instance.Get()) box->PopupMessage("", message);
}

// Changes what is on view and remembers the filter, but fetches nothing; ApplyFilter adds the
// fetch.
void ResourceListScreen::RefreshFilter(const SearchFilter& filter) {
    searchFilter = filter;
    if (auto* icon = gameIcon.Get()) icon->SetIcon(filter.gameID);
    if (gameTitle) {
        // The converter's name is the fallback for a game that is not in the list; a matching row
        // replaces it, with a fixed spelling for tickrush.
        std::string title = GameTypeConverter::GetGameNameByGameID(filter.gameID);
        for (const auto& row : GameTypeConverter::GetListOfGames()) {
            if (row.id == filter.gameID) title = row.id == GameID::tickrush ? "Tickrush" : row.gameName;
        }
        gameTitle->SetText(title);
    }
    // For My Spark the heading keeps whatever it said before.
    if (filterText && filter.searchBy() != SearchFilterBy::searchMySpark) {
        filterText->SetText(SearchWidget::CategoryTitle(filter.searchBy(), services_.localization.get()));
    }
    if (searchWidget) searchWidget->UpdateFilter(filter);
}

void ResourceListScreen::KeepHistoryForPlay() {
    if (!services_.screenHistoryManager) return;
    auto data = std::make_shared<ResourceListData>();
    // The presenter's filter comes first because a search from the widget goes straight to it and
    // can be newer than `searchFilter`. No opened resource is stored, so `resourceId` stays 0 and
    // the record stands for the list alone.
    data->filter = presenter_ && presenter_->GetFilter() ? *presenter_->GetFilter() : searchFilter;
    data->cachedResourcesList = cachedResourcesList;
    services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, data);
}

void ResourceListScreen::OpenResourceDetail(const Core::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite) {
    if (services_.screenHistoryManager) {
        auto data = std::make_shared<ResourceListData>();
        data->cachedResourcesList = cachedResourcesList;
        // Unlike the record made for a card's play button, this one also names the resource, so
        // the return can lead to its detail. It replaces what was stored under the same key.
        data->resourceId = resource.id;
        data->openedResourceSprite = sprite;
        data->openedResource = resource;
        data->filter = presenter_ && presenter_->GetFilter() ? *presenter_->GetFilter() : searchFilter;
        services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, data);
    }
    ResourceDetailScreen* detail = resourceDetailScreen.Get();
    if (detail == nullptr) return;
    // Hidden cards with an active overlay are what RefreshResourceDetail takes as an open detail,
    // so the two have to change together.
    if (content) content->gameObject()->SetActive(false);
    detail->Open();
    detail->searchFilter = searchFilter;
    detail->SetResource(resource);
    detail->SetImageSprite(sprite);
    engine::Ref<ResourceListScreen> self(this);
    // The handlers are set anew on each opening and hold only the screen, not the resource.
    detail->onClose = [self] {
        if (auto* screen = self.Get(); screen != nullptr && screen->content) screen->content->gameObject()->SetActive(true);
    };
    detail->onRefresh = [self] {
        if (auto* screen = self.Get(); screen != nullptr && screen->presenter_) screen->presenter_->Refresh();
    };
    detail->onDownloadComplete = [self] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        // After a download the list moves to the offline resources. Grade and game are read when
        // the download ends, not when the detail opened, so they follow the filter in force by
        // then.
        SearchFilter filter = SearchFilter::OfflineFilter();
        filter.gradeId = screen->searchFilter.gradeId;
        filter.gameID = screen->searchFilter.gameID;
        screen->ApplyFilter(filter);
    };
    detail->onUploadComplete = [self] {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        SearchFilter filter = SearchFilter::DefaultFilter();
        // The same move after an upload, this time to the user's own resources.
        filter.setSearchBy(SearchFilterBy::searchMyResources);
        filter.gradeId = screen->searchFilter.gradeId;
        filter.gameID = screen->searchFilter.gameID;
        screen->ApplyFilter(filter);
    };
}

void ResourceListScreen::RefreshResourceDetail(const Core::Resource& resource) {
    ResourceDetailScreen* detail = resourceDetailScreen.Get();
    // Closing shows the cards again at once, before the overlay goes.
    const bool open = detail != nullptr && detail->gameObject()->activeSelf() && content && !content->gameObject()->activeSelf();
    // An update for another resource is ignored, so a late answer cannot replace what the user is
    // now looking at.
    if (!open || detail->resource.id != resource.id) return;
    detail->SetResource(resource);
    // A later game from the detail comes back to this record.
    if (!services_.screenHistoryManager) return;
    auto kept = services_.screenHistoryManager->GetScreenData<ResourceListData>(ResourceListData::kKey);
    // Touches the record only if it is about this resource, and leaves its lists, filter and
    // sprite as they were.
    if (kept && kept->resourceId == resource.id) kept->openedResource = resource;
}

void ResourceListScreen::OpenCreateResourceFromSpark(const Core::Resource& resource,
                                                     std::shared_ptr<engine::media::Sprite>) {
    auto* editor = screenManager ? dynamic_cast<ZeltorKorvo::UI::ResourceEditorScreen*>(
                                       screenManager->GetScreenByName(kEditorName))
                                 : nullptr;
    // Set before the change of screen, so the editor already has the id when it comes up.
    if (editor != nullptr) editor->SetSparkId(resource.sparkID);
    OnCreateNewResource();
}

void ResourceListScreen::EnableAssignmentMode(bool assignMode, bool fromDashboard) {
    // The two flags live apart: the presenter holds the mode, while the screen keeps the origin
    // for GoToTeacherClassDetails. ResetScreen clears both.
    if (presenter_) presenter_->isAssignMode = assignMode;
    comingFromDashboard = fromDashboard;
}

void ResourceListScreen::SetSearchFilter(const SearchFilter& filter) {
    // Stored here as well, so the filter is remembered even when there is no presenter yet and
    // ApplyFilter returns early.
    searchFilter = filter;
    ApplyFilter(filter);
}

void ResourceListScreen::ApplyFilter(const SearchFilter& filter) {
    if (!presenter_) return;
    // The presenter learns the filter first, then the headings change, and the request comes last,
    // so its results arrive under the right heading.
    presenter_->SetFilter(filter);
    RefreshFilter(filter);
    presenter_->HandleFilter(filter);
}

bool ResourceListScreen::GoBack() {
    // Leaving on purpose drops the stored state, so a later visit does not bring this list back.
    // It is dropped even when the user turns out to be offline and stays.
    if (services_.screenHistoryManager) services_.screenHistoryManager->SetScreenData(ResourceListData::kKey, nullptr);
    // Without persistence the type is empty, which leads to the game picker like any type other
    // than teacher or parent.
    const std::string userType = services_.persistance ? services_.persistance->GetUserType() : "";
    // Only teachers and parents have class rooms: a student, the guest and a user not
    // signed in (offline) go back to the game picker, as does anyone who came from it.
    if ((userType != "teacher" && userType != "parent") || cameFrom_ == ScreenName::GameSelectionScreen) {
        GoToGameSelection();
        return true;
    }
    // A missing network service counts as online. Offline, the list stays open with a message, and
    // the result is true as in the other cases.
    if (!services_.networkService || services_.networkService->IsOnline()) {
        GoToTeacherClassDetails();
        return true;
    }
    ShowMessage(services_.localization ? services_.localization->GetText("error_offline_mode2") : "error_offline_mode2");
    return true;
}

void ResourceListScreen::GoToGameSelection() {
    if (screenManager) screenManager->ChangeTo(ScreenName::GameSelectionScreen);
}

void ResourceListScreen::GoToTeacherClassDetails() {
    if (!screenManager) return;
    ZeltorScreen* dashboard = screenManager->GetScreenByName("TeacherDashboard");
    // Needs both the flag and an existing dashboard; otherwise the class detail is the target,
    // even for someone who came from the dashboard.
    if (comingFromDashboard && dashboard != nullptr) {
        // The dashboard shows the class rooms as they are now, not its cached list.
        if (auto* reloading = dynamic_cast<ZeltorKorvo::UI::ForcedReloadScreen*>(dashboard)) reloading->ForceReload(true);
        screenManager->ChangeTo(dashboard);
        return;
    }
    screenManager->ChangeTo(ScreenName::TeacherClassDetail);
}

void ResourceListScreen::OnCreateNewResource() {
    ZeltorScreen* screen = screenManager ? screenManager->GetScreenByName(kEditorName) : nullptr;
    // Checked before the edit data is cleared, so without an editor the user's stored edits
    // survive.
    if (screen == nullptr) return;
    if (services_.persistance) services_.persistance->ClearEditData();
    // Tells the editor to come back to this list, and has to happen before the change of screen. A
    // screen of another type under that name is still opened, just without this.
    if (auto* editor = dynamic_cast<ZeltorKorvo::UI::ResourceEditorScreen*>(screen)) editor->SetComingFrom(this);
    screenManager->ChangeTo(screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
