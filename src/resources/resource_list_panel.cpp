/*
 * Turns a search filter into one request and the reply into cards, each inside its own slot.
 * FilterBy opens a new query, FetchFromServer picks the source, and a completion handler hides the
 * loading widget, sets the page count and builds the cards. Paging changes the page number inside
 * the caller's own filter object, so that object must stay alive while the panel points to it.
 * Each request remembers the value of query_, and its reply is used only if that value is still
 * current.
 */
#include "src/resources/resource_list_panel.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/json/record.h"
#include "src/core/localization_manger.h"
#include "src/core/app_settings.h"
#include "src/data/persistence.h"
#include "src/data/owner_only_file.h"
#include "src/data/user.h"
#include "src/core/event_manager.h"
#include "src/resources/approval_popup.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_card_container.h"
#include "src/core/search_filter.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/ui/i_spark_card.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/data/post_data.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo {

namespace {

// Without settings the game is 0, which still gives requests and cache names a usable number.
std::uint32_t SelectedGame(const ResourceWindowServices& services) {
    return services.appSettings != nullptr ? services.appSettings->appID : 0;
}

std::int32_t SignedInUserId(const ResourceWindowServices& services) {
    return services.user != nullptr ? services.user->ID() : 0;
}

int PageCount(int count, int pageSize) {
    if (pageSize <= 0) return 0;
    // Rounds up so that a partly filled last page counts: 17 entries at 8 a page give 2.125, hence
    // 3 pages, while 0 entries give 0. The check above keeps a page size of 0 out of the division.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(pageSize)));
}

}  // namespace

void ResourceListPanel::SetServices(const ResourceWindowServices& given) {
    services = given;
    webAPI = given.webAPI;
    popupManager = given.popups;
    resourceService = given.resourceService;
}

void ResourceListPanel::Awake() {
    // The scene's database is filled while the scene is built, after this panel: it is
    // read when the panel first wakes.
    const UI::UIDatabase* db = services.uiDatabase.get();
    // A database without a Card leaves the template set by the scene builder in place.
    if (db != nullptr && db->Card) cardPrefab = db->Card;
    if (!scrollView) scrollView = gameObject()->GetComponentInChildren<engine::ui::ScrollRect>(true);
    currentPageNumber = 1;
    if (db != nullptr && db->LoadingWidget) loadingPanel = db->LoadingWidget->GetComponent<UI::LoadingWidget>();
}

void ResourceListPanel::Update() {
    if (!scrollView) return;
    // The position is 1 at the right end, so only a drag beyond it exceeds 1. Waiting for the
    // button's release makes one drag ask for one page instead of one per frame.
    if (scrollView->horizontalNormalizedPosition() > 1.0f && engine::input::Input::GetMouseButtonUp(0)) NextPage();
}

void ResourceListPanel::FilterBy(SearchFilter& filter) {
    ClearList();
    currentPageNumber = 1;
    filter.pageNumber = 1;
    // Must come before the fetch, which copies the number into its callbacks. If query 4 is still
    // waiting when this makes it 5, the reply to 4 no longer matches and cannot mix its cards into
    // the new list.
    ++query_;
    FetchFromServer(filter);
}

void ResourceListPanel::FetchFromServer(SearchFilter& filter) {
    // Set before any source is asked, because ReadSparksCache builds its cards before it returns
    // and each card is given this pointer.
    currentFilter = &filter;
    ShowLoading();
    const std::uint32_t game = SelectedGame(services);
    const std::uint32_t query = query_;
    // The callbacks hold this reference and test it first, so a reply that comes after the panel
    // is gone touches nothing.
    engine::Ref<ResourceListPanel> self(this);
    auto onList = [self, query](const Models::ResourceList& list) {
        if (self && self->query_ == query) self->OnFetchFromServerComplete(list);
    };
    auto onFail = [self, query](engine::net::WebRequest& www) {
        if (self && self->query_ == query) self->OnFetchFromServerFail(www);
    };
    Web::WebAPI* api = webAPI.Get();
    // The order of the tests decides when several flags are set: stored resources win over
    // assignments, and assignments over reviews. A branch that lacks its service hides the loading
    // widget itself, since no reply will come to do it.
    if (filter.getOfflineResources) {
        if (Storage::LocalStorage* storage = services.localStorage.Get()) {
            storage->GetLocalResources(onList, game, 0);
        } else {
            HideLoading();
        }
    } else if (filter.searchMyAssignments && api != nullptr && api->isOffline) {
        ReadSparksCache(game);
    } else if (filter.searchMyAssignments) {
        if (api != nullptr) {
            // The game number is captured with the request. The user may select another game
            // before the reply arrives, and the list must still be stored under the game it was
            // asked for.
            api->GetAssignmentsSparks(
                static_cast<int>(game),
                [self, query, game](const Models::AssignmentListV2& list) {
                    if (self && self->query_ == query) self->OnFetchSparksFromServerComplete(list, game);
                },
                onFail);
        } else {
            HideLoading();
        }
    } else if (filter.searchMyReviews) {
        Web::PostData form;
        // A grade of -1 means no restriction by grade, so the field is left out of the form.
        if (filter.gradeId != -1) form.AddField("grade_id", std::to_string(filter.gradeId));
        if (services.service != nullptr) {
            services.service->GetGamesToReview(form, onList);
        } else {
            HideLoading();
        }
    } else if (api != nullptr) {
        api->GetResources(filter.GetPostData(services.store != nullptr ? services.store->Language() : "en"), onList,
                          onFail);
    } else {
        HideLoading();
    }
    lastFilter = &filter;
}

void ResourceListPanel::ReadSparksCache(std::uint32_t gameId) {
    const std::string path = SparksCachePath(SignedInUserId(services), gameId);
    std::error_code missing;
    // The overload with an error code does not throw; a path that cannot be examined is treated
    // like one that does not exist.
    if (!std::filesystem::exists(path, missing)) {
        // Nothing stored for this user and game: nothing to list.
        HideLoading();
        return;
    }
    std::string error;
    const std::optional<std::string> stored = OwnerOnlyFile::Read(path);
    if (!stored) {
        engine::Log::Warning("The stored assignments " + path + " cannot be read");
        HideLoading();
        return;
    }
    const std::string& text = *stored;
    std::optional<Models::AssignmentListV2> list = engine::json::FromJson<Models::AssignmentListV2>(text, &error);
    if (!list) {
        engine::Log::Warning("The stored assignments " + path + " cannot be read: " + error);
        HideLoading();
        return;
    }
    // Takes the same route as a server reply, so the page count and the cards follow the same
    // rules. The list is also written back to the file it was just read from.
    OnFetchSparksFromServerComplete(*list, gameId);
}

void ResourceListPanel::NextPage() {
    // Stops at the last page: with 17 entries and 3 pages, a call on page 3 changes nothing. The
    // filter's page number and currentPageNumber move together, because the request is built from
    // the filter while LoadCards looks at the panel's number.
    if (currentPageNumber >= totalPageNumber || lastFilter == nullptr) return;
    lastFilter->pageNumber += 1;
    currentPageNumber = lastFilter->pageNumber;
    if (!lastFilter->searchMyAssignments) FetchFromServer(*lastFilter);
}

void ResourceListPanel::PrevPage() {
    // Keeps the page number from falling below 1, the first page.
    if (currentPageNumber < 2 || lastFilter == nullptr) return;
    lastFilter->pageNumber -= 1;
    currentPageNumber = lastFilter->pageNumber;
    if (!lastFilter->searchMyAssignments) FetchFromServer(*lastFilter);
}

void ResourceListPanel::RemoveLastFilter() {
    currentPageNumber = 1;
    // No fetch follows, but the new number still matters: a reply already on its way would
    // otherwise put cards into the list that is emptied here.
    ++query_;
    if (lastFilter != nullptr) {
        lastFilter->SearchByAllGames();
        lastFilter->pageNumber = 1;
    }
    ClearList();
}

bool ResourceListPanel::ListIsEmpty() const {
    if (!listContainer) return true;
    for (int i = 0; i < listContainer->childCount(); ++i) {
        // A destroyed child can stay in the container for a while, so counting children is not
        // enough. Slots that are waiting for removal are passed over, and the list reads as empty
        // right after ClearList.
        if (!listContainer->GetChild(i)->gameObject()->destroyPending()) return false;
    }
    return true;
}

void ResourceListPanel::ClearList() {
    if (scrollView) scrollView->SetNormalizedPosition(engine::Vector2(0.0f, 0.0f));
    if (!listContainer) return;
    // The children are gathered first, so the loop by index is finished before any of them is
    // destroyed. Destroying a slot also removes the card, which is its child.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < listContainer->childCount(); ++i) children.push_back(listContainer->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::Object::Destroy(child);
}

void ResourceListPanel::OnFetchFromServerComplete(const Models::ResourceList& list) {
    HideLoading();
    // The cards come also when the scene gave no "no games" message.
    if (noGamesMessage) noGamesMessage->SetActive(list.Resources.empty());
    // Uses the count reported with the list, not the number of entries received, which covers this
    // reply alone.
    totalPageNumber = PageCount(list.count, numResourcesToLoad);
    LoadCards(list);
}

void ResourceListPanel::OnFetchSparksFromServerComplete(const Models::AssignmentListV2& list, std::uint32_t gameId) {
    const std::string path = SparksCachePath(SignedInUserId(services), gameId);
    // Stored before the cards are made so that ReadSparksCache can list the assignments when
    // offline. A failed write is only logged; the user still gets the cards.
    if (!Storage::FileSaver().SaveString(engine::json::ToJsonText(list), path)) {
        engine::Log::Warning("The assignments could not be stored in " + path);
    }
    HideLoading();
    if (noGamesMessage) noGamesMessage->SetActive(list.results.empty());
    totalPageNumber = PageCount(list.count, numResourcesToLoad);
    LoadAssignmentCards(list);
}

void ResourceListPanel::OnFetchFromServerFail(engine::net::WebRequest& www) {
    HideLoading();
    // No reply, or one that could not be read: the web layer has told the user.
    if (Web::WebAPI::UserWasTold(www)) return;
    if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize("error_occured"));
}

void ResourceListPanel::LoadCards(const Models::ResourceList& list) {
    // Page 1 replaces what is shown, while later pages are added behind it. With 8 entries a page,
    // the reply for page 2 leaves the first 8 cards and appends the rest.
    if (currentPageNumber == 1) ClearList();
    for (const Models::Resource& resource : list.Resources) CreateCard(resource);
}

void ResourceListPanel::LoadAssignmentCards(const Models::AssignmentListV2& list) {
    if (currentPageNumber == 1) ClearList();
    // Offline, only spark assignments get a card and the others are skipped. Without a web API the
    // panel counts as online here, so both kinds are made.
    const bool offline = webAPI && webAPI->isOffline;
    for (const Models::AssigmentResult& result : list.results) {
        if (result.is_spark_assignment) {
            CreateCard2(result);
        } else if (!offline) {
            CreateCard(result.resource.ConvertToResourceV1(result));
        }
    }
}

ResourceCard* ResourceListPanel::CreateCard(const Models::Resource& resource) {
    if (!cardContainerPrefab || !cardPrefab || !listContainer) return nullptr;
    // The slot goes under the list and the card under the slot. Both copies are switched on
    // explicitly, so the templates themselves may be kept inactive.
    engine::GameObject* slot = engine::Object::Instantiate(cardContainerPrefab.Get(), listContainer.Get());
    slot->SetActive(true);
    auto* container = slot->GetComponent<ResourceCardContainer>();
    engine::GameObject* cardObject = engine::Object::Instantiate(cardPrefab.Get(), slot->transform());
    cardObject->SetActive(true);
    auto* card = cardObject->GetComponent<ResourceCard>();
    if (card == nullptr) return nullptr;
    // Connects the slot to its card; without this the slot's Start finds nothing to switch and the
    // card stays on even when off screen.
    if (container != nullptr) container->resourceCard = card;
    card->SetServices(services);
    card->SetCardData(resource);
    card->SetResourceCard(resourceService);
    card->SetSearchFilter(currentFilter);
    return card;
}

void ResourceListPanel::CreateCard2(const Models::AssigmentResult& assignment) {
    const UI::UIDatabase* db = services.uiDatabase.get();
    // The template comes from the UI database, not from a member of the panel, so a scene without
    // a spark card simply gets no entry for the assignment.
    if (!cardContainerPrefab || !listContainer || db == nullptr || !db->SparkCard) return;
    engine::GameObject* slot = engine::Object::Instantiate(cardContainerPrefab.Get(), listContainer.Get());
    slot->SetActive(true);
    engine::GameObject* cardObject = engine::Object::Instantiate(db->SparkCard.Get(), slot->transform());
    cardObject->SetActive(true);
    auto* card = cardObject->GetComponent<ISparkCard>();
    if (card == nullptr) return;
    if (auto* container = slot->GetComponent<ResourceCardContainer>()) container->resourceCard = card;
    // A student's own game made for the assignment is reviewed in the approval popup.
    card->SetReviewOpener([ui = services.uiDatabase, popups = services.popups, events = services.events](int resourceId) {
        // The lambda has its own copies of what it needs and does not refer to the panel. Its
        // shared pointer keeps the UI database alive for as long as the card holds the opener.
        if (popups == nullptr || ui == nullptr || !ui->ApprovalPopup) return;
        auto* popup = dynamic_cast<ApprovalPopup*>(popups->AddPopup(ui->ApprovalPopup.Get()));
        if (popup == nullptr) return;
        popup->Initialize(0);
        popup->SetResourceID(resourceId);
        // The decision is broadcast as an event, so listeners can react without the popup knowing
        // them.
        popup->onAnyButtonSelected = [events] {
            if (events != nullptr) events->BroadcastOnResourceApprovedOrRejected();
        };
    });
    card->SetCardData(assignment);
    card->SetResourceCard(resourceService);
    card->SetSearchFilter(currentFilter);
}

std::string ResourceListPanel::SparksCachePath(std::int32_t userId, std::uint32_t gameId) {
    // User 12 and game 3 give "12_3_Sparks.json". Both numbers are in the name so that users
    // sharing a device, or games of one user, do not overwrite each other's lists.
    return Storage::LocalStorage::JsonPath() + "/" + std::to_string(userId) + "_" + std::to_string(gameId) +
           "_Sparks.json";
}

std::string ResourceListPanel::CurrentSparksCachePath(const ResourceWindowServices& given) {
    return SparksCachePath(SignedInUserId(given), SelectedGame(given));
}

void ResourceListPanel::ShowLoading() {
    if (loadingPanel) loadingPanel->Show(LocalizationManger::Localize("loading_games_data"), false);
}

void ResourceListPanel::HideLoading() {
    if (loadingPanel) loadingPanel->Hide();
}

}  // namespace ZeltorKorvo
