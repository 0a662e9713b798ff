/*
 * Turns the search bar's clicks, app events and web replies into searches of the home window's
 * list. A typical tab handler marks its tab, edits the shared filter and calls DoFilter, which
 * stamps the game's name on it and passes it to OnFilterBy. Offline, most handlers stop before
 * editing the filter, so that it goes on describing the list still on screen. SetServices only
 * stores pointers; TakeUpServices subscribes and must run after them. The first search waits for
 * the grade list that Initialize asks for, and badge counts arrive through their own requests.
 */
#include "src/resources/search_controller.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "engine/ui/rect_transform.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/app_settings.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/resource_window_services.h"
#include "src/storage/local_storage.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

namespace {

// Grade button index to key; index 0 stands for all grades.
const char* const kGradeKeys[SearchController::kGradeButtonCount] = {"all", "prek", "k", "1", "2", "3", "4", "5",
                                                                       "6",   "7",    "8", "9", "10", "11", "12"};
// Server ids by button index, parallel to kGradeKeys. The ids are not consecutive, so look them up
// and never compute them: key "5" at index 7 is id 11, but key "6" at index 8 is id 13.
const int kGradeIds[SearchController::kGradeButtonCount] = {-1, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19};

engine::ui::Toggle* ToggleOf(engine::GameObject* button) {
    return button != nullptr ? button->GetComponent<engine::ui::Toggle>() : nullptr;
}

// The list panel takes stored resources and assignments from the device while offline;
// every other category needs the service.
bool NeedsService(const SearchFilter& f) { return !f.getOfflineResources && !f.searchMyAssignments; }

}  // namespace

// Copies pointers and subscribes to nothing. A controller that is already awake therefore needs
// TakeUpServices afterwards.
void SearchController::SetServices(const ResourceWindowServices& services) {
    webService = services.service;
    user = services.user;
    popupManager = services.popups;
    eventManager = services.events;
    webAPI = services.webAPI;
    appSettings = services.appSettings;
    completions = services.completions;
}

void SearchController::Awake() {
    filter = SearchFilter();
    // Both tables are emptied first because gradeIndexes is filled by appending; a second run
    // would otherwise double it and break its match with the button indexes.
    buttonToGrade.clear();
    gradeIndexes.clear();
    for (int i = 0; i < kGradeButtonCount; ++i) {
        buttonToGrade[kGradeKeys[i]] = kGradeIds[i];
        gradeIndexes.emplace_back(kGradeKeys[i]);
    }
    TakeUpServices();
}

void SearchController::TakeUpServices() {
    // The guard makes repeated calls harmless: handlers are added once, to the first manager seen.
    // With no manager yet, listenedTo_ stays null and a later call can still subscribe.
    if (auto* events = eventManager; events != nullptr && listenedTo_ == nullptr) {
        listenedTo_ = events;
        events->OnResourceDeleted.Add(this, &SearchController::OnResourceDeleted);
        events->OnLocalResourceUploaded.Add(this, &SearchController::MyGames_OnClick);
        events->OnLocalResourceDownloaded.Add(this, &SearchController::GoToOffline);
        // Two handlers share this event: one switches to the review list and searches it again,
        // the other recounts the review badge.
        events->OnResourceApprovedOrRejected.Add(this, &SearchController::Review_OnClick);
        events->OnResourceApprovedOrRejected.Add(this, &SearchController::RefreshToReviewCount);
    }
    if (auto* queue = completions; queue != nullptr && keptHeardFrom_ == nullptr) {
        keptHeardFrom_ = queue;
        engine::Ref<SearchController> self(this);
        // The handler is a lambda, so it cannot be removed by object and method as the ones above
        // are; the token kept here is what OnDestroy needs to remove it.
        keptSent_ = queue->OnKeptSent.Add([self] {
            if (auto* c = self.Get()) c->OnKeptCompletionSent();
        });
    }
    InitTabText();
    if (auto* api = webAPI.Get()) (void)api->CheckIsOffline([] {});
}

void SearchController::OnDestroy() {
    // Unsubscribes from the manager that was actually subscribed to, not from eventManager, which
    // a later SetServices may have replaced.
    if (auto* events = listenedTo_) {
        events->OnResourceDeleted.Remove(this, &SearchController::OnResourceDeleted);
        events->OnLocalResourceUploaded.Remove(this, &SearchController::MyGames_OnClick);
        events->OnLocalResourceDownloaded.Remove(this, &SearchController::GoToOffline);
        events->OnResourceApprovedOrRejected.Remove(this, &SearchController::Review_OnClick);
        events->OnResourceApprovedOrRejected.Remove(this, &SearchController::RefreshToReviewCount);
    }
    if (auto* queue = std::exchange(keptHeardFrom_, nullptr)) queue->OnKeptSent.Remove(keptSent_);
    keptSent_ = 0;
}

// Without a web API the controller counts as online, so the offline checks let every search
// through.
bool SearchController::IsOffline() const {
    const auto* api = webAPI.Get();
    return api != nullptr && api->isOffline;
}

void SearchController::Initialize() {
    if (auto* loading = ZeltorLibUI::LoadingWidget()) loading->Show(LocalizationManger::Localize("loading_games_data"), false);
    if (webService != nullptr && appSettings != nullptr) {
        engine::Ref<SearchController> self(this);
        webService->GetResourcesGrades(static_cast<int>(appSettings->appID),
                                       [self](const Models::ResourcesGradeList& grades) {
                                           if (auto* c = self.Get()) c->SetUpGradesBar(grades);
                                       });
    }
    // Both indicators stay hidden until a count request reports more than zero.
    if (auto* o = assignIndicator.Get()) o->SetActive(false);
    if (auto* o = toReviewIndicator.Get()) o->SetActive(false);
}

// Shows just the grade buttons whose ids are in the reply, then runs the first search. A reply
// with ids 5 and 13 leaves "all", "prek" and "6" visible. Both loops start at 1, so the "all"
// button is never hidden, and they stop at the shorter of the table and the button list.
void SearchController::SetUpGradesBar(const Models::ResourcesGradeList& grades) {
    for (int index = 1; index < kGradeButtonCount && index < static_cast<int>(gradeButtonsList.size()); ++index) {
        if (auto* button = gradeButtonsList[index].Get()) button->SetActive(false);
    }
    for (int index = 1; index < kGradeButtonCount && index < static_cast<int>(gradeButtonsList.size()); ++index) {
        const int id = buttonToGrade[gradeIndexes[index]];
        for (const auto& entry : grades.results) {
            if (entry.id == id) {
                if (auto* button = gradeButtonsList[index].Get()) button->SetActive(true);
            }
        }
    }
    // Scrolling is switched back on first, because centring an earlier short list switched it off.
    if (auto* scroll = gradesScrollView.Get()) scroll->horizontal = true;
    if (grades.results.size() <= 5) {
        // A window hidden before the grades came cannot run routines: centre at once.
        if (gameObject()->activeInHierarchy()) {
            StartRoutine(CenterGradesBar());
        } else {
            CenterGradesBarNow();
        }
    }

    // An empty remembered key stands for all grades and finds button 0, so the fallback below runs
    // only for a grade this game does not offer or a key without a button.
    const std::string remembered = user != nullptr ? user->gradeButtonSelected : std::string();
    if (GradeButtonShown(remembered)) {
        DoFilter(filter);
        return;
    }
    // The toggles are changed silently here; the one search comes from AllGrades_OnClick, which
    // also clears the remembered grade.
    SetGradeToggle("", true);
    SetGradeToggle(remembered, false);
    AllGrades_OnClick();
}

engine::Routine SearchController::CenterGradesBar() {
    // The grade buttons have just been switched on or off, so the content is measured only once
    // the frame's other work is done.
    co_await engine::Wait::EndOfFrame();
    CenterGradesBarNow();
}

void SearchController::CenterGradesBarNow() {
    auto* scroll = gradesScrollView.Get();
    if (scroll == nullptr) return;
    auto* content = scroll->content.Get();
    auto* bar = engine::ui::RectTransform::Cast(scroll->transform());
    if (content == nullptr || bar == nullptr) return;
    // The content's pivot and anchors are at the bar's left middle, so x = 0 starts it at
    // the bar's left edge and the y offset centres it vertically.
    const float barHeight = bar->rect().height;
    const float contentHeight = content->rect().height;
    content->SetAnchoredPosition(engine::Vector2(0.0f, barHeight * 0.5f - contentHeight * 0.5f));
    // A short row needs no scrolling. StopMovement then ends any leftover drift that would carry
    // the content away from the position just set.
    scroll->horizontal = false;
    scroll->StopMovement();
}

// Finds the button by its key's position in gradeIndexes, so gradeButtonsList must keep the same
// order. The result is also null when the list is shorter than the table or the button object is
// gone.
engine::GameObject* SearchController::GetGradesButton(const std::string& key) const {
    const std::string lookup = key.empty() ? std::string("all") : key;
    for (size_t i = 0; i < gradeIndexes.size() && i < gradeButtonsList.size(); ++i) {
        if (gradeIndexes[i] == lookup) return gradeButtonsList[i].Get();
    }
    return nullptr;
}

bool SearchController::GradeButtonShown(const std::string& key) const {
    auto* button = GetGradesButton(key);
    // Reads the button's own active flag, not its state in the hierarchy, so the answer holds
    // while the whole window is hidden.
    return button != nullptr && button->activeSelf();
}

void SearchController::SetGradeToggle(const std::string& key, bool on) {
    // Changes the toggle without raising its change event, so that showing a state does not start
    // a search.
    if (auto* toggle = ToggleOf(GetGradesButton(key))) toggle->SetIsOnWithoutNotify(on);
}

// Marks a grade's button and remembers the key. An empty key selects "all". A hidden or unknown
// key is the one case that also starts a search, through AllGrades_OnClick.
void SearchController::SetGrade(const std::string& key) {
    if (key.empty()) {
        SetGradeToggle("", true);
        if (user != nullptr) user->gradeButtonSelected = "";
        return;
    }
    // A key without a button (a stale or foreign value) counts as a hidden button.
    if (!GradeButtonShown(key)) {
        AllGrades_OnClick();
        return;
    }
    SetGradeToggle(key, true);
    if (user != nullptr) user->gradeButtonSelected = key;
    // The check above has proved that the key is in gradeIndexes, which Awake fills with the same
    // keys as this map, so the lookup cannot insert a new entry.
    grade = buttonToGrade[key];
    engine::Log::Info("GradesOnClick " + key);
    engine::Log::Info("Searching grade " + std::to_string(grade));
}

void SearchController::Grades_OnClick(const std::string& key) {
    const auto found = buttonToGrade.find(key);
    if (found == buttonToGrade.end()) {
        engine::Log::Info("The key you are looking is not a grade button : The given key '" + key +
                          "' was not present in the dictionary.");
        return;
    }
    // The choice is tried on a copy, so a refused click leaves the real filter untouched. Offline,
    // a grade can still be chosen while stored resources or assignments are listed, since those
    // come from the device.
    SearchFilter next = filter;
    next.gradeId = found->second;
    if (IsOffline() && NeedsService(next)) {
        // The list keeps what it shows, so the filter and the remembered grade stay too.
        const std::string previous = user != nullptr ? user->gradeButtonSelected : std::string();
        // The click has already moved the toggle, so the remembered grade's toggle is turned on
        // again, or "all" if that grade has no visible button.
        SetGradeToggle(GradeButtonShown(previous) ? previous : std::string(), true);
        ShowOfflineErrorPopup();
        return;
    }
    if (user != nullptr) user->gradeButtonSelected = key;
    engine::Log::Info("GradesOnClick " + key);
    grade = found->second;
    engine::Log::Info("Searching grade " + std::to_string(grade));
    filter.gradeId = grade;
    DoFilter(filter);
}

void SearchController::AllGrades_OnClick() {
    if (user != nullptr) user->gradeButtonSelected = "";
    SetCurrentTab(allGames.Get());
    filter.gradeId = -1;
    DoFilter(filter);
}

// Brings the tabs in line with the user and the connection without searching. isGuest is cached
// here and is what the click handlers test, so this must run again after the user changes. A
// missing user counts as signed in.
void SearchController::InitTabText() {
    isGuest = user != nullptr && user->isGuest();
    ToggleTabs(!isGuest);
    if (auto* tab = currentTab.Get()) {
        // ToggleTabs has just reset every label to the normal font, so the kept tab has to be
        // selected again to become bold.
        SetCurrentTab(tab);
    } else if (IsOffline()) {
        SetCurrentTab(offlinePlay.Get());
    } else {
        SetCurrentTab(allGames.Get());
    }
}

engine::Color SearchController::SetColor(const engine::Color& old, float alpha) {
    return engine::Color(old.r, old.g, old.b, alpha);
}

void SearchController::ToggleTabs(bool isActive) {
    const float alpha = isActive ? 1.0f : transparentAlpha;
    for (auto* label : {offlinePlay.Get(), allGames.Get(), myGames.Get(), assigned.Get(), favorites.Get()}) {
        if (label != nullptr) label->SetColor(SetColor(label->color(), alpha));
    }
    for (auto* toggle : {offlinePlayBtn.Get(), allGamesBtn.Get(), myGamesBtn.Get(), assignedBtn.Get(), favoritesBtn.Get()}) {
        if (toggle != nullptr) toggle->SetInteractable(isActive);
    }
    // The review label takes part only in the font reset; it is neither dimmed nor disabled with
    // the others.
    for (auto* label :
         {offlinePlay.Get(), allGames.Get(), myGames.Get(), assigned.Get(), favorites.Get(), review.Get()}) {
        if (label != nullptr) label->fontStyle = normalFont;
    }
    for (auto& object : guestOverrideForcedLoginSignupButtons) {
        if (auto* o = object.Get()) o->SetActive(!isActive);
    }
}

void SearchController::SetCurrentTab(engine::ui::Text* label) {
    if (auto* api = webAPI.Get()) (void)api->CheckIsOffline();
    // Offline, only the stored and assigned tabs can be selected. Any other request leaves the old
    // tab current and bold, matching the list that stays on screen.
    if (IsOffline() && label != offlinePlay.Get() && label != assigned.Get()) return;
    if (auto* old = currentTab.Get()) old->fontStyle = normalFont;
    currentTab = label;
    if (label != nullptr) label->fontStyle = boldedFont;
}

// The gate that searches pass through. Offline, a filter that needs the service brings up the
// error popup instead. The game's name is written at each search, so a change of selected game is
// picked up by the next one.
void SearchController::DoFilter(SearchFilter& searchFilter) {
    if (IsOffline() && NeedsService(searchFilter)) {
        ShowOfflineErrorPopup();
        return;
    }
    if (auto* settings = appSettings) searchFilter.appName = settings->appName;
    if (OnFilterBy) OnFilterBy(searchFilter);
}

void SearchController::ShowOfflineErrorPopup() {
    auto* api = webAPI.Get();
    if (api == nullptr) return;
    (void)api->CheckIsOffline([popups = popupManager] {
        if (popups != nullptr) popups->ShowErrorPopup(LocalizationManger::Localize("error_offline_mode"));
    });
}

void SearchController::OfflinePlayGames() {
    SetCurrentTab(offlinePlay.Get());
    filter.GetOfflineResources();
    DoFilter(filter);
}

void SearchController::SearchAllGames() {
    SetCurrentTab(allGames.Get());
    SearchFilter next = filter;
    next.SearchByAllGames();
    // Offline, the list keeps what it shows, and so does the filter it was made from.
    if (IsOffline() && NeedsService(next)) {
        ShowOfflineErrorPopup();
        return;
    }
    filter = next;
    DoFilter(filter);
}

void SearchController::FilterByMyGames() {
    SetCurrentTab(myGames.Get());
    filter.SearchByMyGames();
}

// Serves both the tab's click and the uploaded-resource event, so an upload moves a signed-in user
// to this tab. The connection is tested before the filter is edited, which keeps the filter true
// to the shown list.
void SearchController::MyGames_OnClick() {
    if (isGuest) return;
    SetCurrentTab(myGames.Get());
    if (IsOffline()) {
        ShowOfflineErrorPopup();
        return;
    }
    filter.SearchByMyGames();
    DoFilter(filter);
}

void SearchController::MyAssignments_OnClick() {
    if (isGuest) return;
    isTeacher = user != nullptr && user->Is(UserGroupType::Teacher);
    if (IsOffline()) {
        // The same file the list reads offline: the signed-in user's, for the listed game.
        ResourceWindowServices listed;
        listed.user = user;
        listed.appSettings = appSettings;
        const std::string path = ResourceListPanel::CurrentSparksCachePath(listed);
        // The error_code overload keeps a file system error from throwing; such an error is
        // treated like a missing file and ends in the offline popup.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            ShowOfflineErrorPopup();
            return;
        }
    }
    // Teachers get a popup instead of a list, so the current tab and the filter stay as they were.
    if (isTeacher) {
        if (popupManager != nullptr) popupManager->ShowTeacherSparkList();
        return;
    }
    SetCurrentTab(assigned.Get());
    filter.SearchByMyAssignments();
    DoFilter(filter);
}

void SearchController::OnFavorite() {
    if (isGuest) return;
    SetCurrentTab(favorites.Get());
    if (IsOffline()) {
        ShowOfflineErrorPopup();
        return;
    }
    filter.SearchByFavorites();
    DoFilter(filter);
}

void SearchController::Review_OnClick() {
    engine::Log::Info("filter called");
    if (isGuest) return;
    SetCurrentTab(review.Get());
    if (IsOffline()) {
        ShowOfflineErrorPopup();
        return;
    }
    filter.SearchByReview();
    DoFilter(filter);
}

void SearchController::MySparks_OnClick() {
    if (isGuest) return;
    SetCurrentTab(assigned.Get());
    filter.SearchByMySparks();
    DoFilter(filter);
}

// Unlike MyAssignments_OnClick, this goes straight to the list, with no teacher popup and no check
// for the cached file.
void SearchController::MyResources_OnClick() {
    if (isGuest) return;
    SetCurrentTab(assigned.Get());
    filter.SearchByMyAssignments();
    DoFilter(filter);
}

void SearchController::Search_OnClick() {
    filter.keyword = searchField.Get() != nullptr ? searchField->text() : std::string();
    DoFilter(filter);
}

void SearchController::JustSearch() { DoFilter(filter); }

int SearchController::StoredAssignmentCount() const {
    // The badge store's count of the selected game once it has heard from the service;
    // before that the count kept with the user.
    if (auto* settings = appSettings) {
        auto loader = AssignmentRequestManager::instance().GetLoaderBy(static_cast<APIGameIDs>(settings->appID));
        if (loader != nullptr && loader->IsDataAvailable) return loader->count;
    }
    return user != nullptr ? user->assignmentCount : 0;
}

// Works in two steps, the stored count first and the service's reply second. The reply is also
// saved with the user, where StoredAssignmentCount finds it when the badge store has no data. A
// reply of 0 sets the text to "0" and hides the indicator.
void SearchController::RefreshAssignedCount() {
    const int stored = StoredAssignmentCount();
    if (auto* badge = assignmentBadge.Get()) badge->SetText(std::to_string(stored));
    // The user is asked as well as the cached flag, because isGuest dates from the last
    // InitTabText and the user may have changed since.
    if (isGuest || (user != nullptr && user->isGuest())) return;
    auto* api = webAPI.Get();
    auto* settings = appSettings;
    if (api == nullptr || settings == nullptr) return;
    engine::Ref<SearchController> self(this);
    api->GetAssignmentsSparks(static_cast<int>(settings->appID), [self](const Models::AssignmentListV2& list) {
        auto* c = self.Get();
        if (c == nullptr) return;
        if (c->user != nullptr) c->user->assignmentCount = list.count;
        if (auto* o = c->assignIndicator.Get()) o->SetActive(list.count > 0);
        if (auto* badge = c->assignmentBadge.Get()) badge->SetText(std::to_string(list.count));
    });
}

void SearchController::OnKeptCompletionSent() {
    AssignmentRequestManager::instance().ForceReloadALl();
    RefreshAssignedCount();
    // The null test matters: with no current tab and no assigned label, two null pointers would
    // compare equal. A hidden window gets its badge refreshed but no new search.
    if (currentTab.Get() != nullptr && currentTab.Get() == assigned.Get() && gameObject()->activeInHierarchy()) {
        DoFilter(filter);
    }
}

// The service gives no separate number here; the count is the length of the returned list.
void SearchController::RefreshToReviewCount() {
    if (webService == nullptr) return;
    engine::Ref<SearchController> self(this);
    webService->GetGamesToReview(Web::PostData(), [self](const Models::ResourceList& list) {
        auto* c = self.Get();
        if (c == nullptr) return;
        const int count = static_cast<int>(list.Resources.size());
        if (c->user != nullptr) c->user->gamesToApproveCount = count;
        if (auto* badge = c->toReviewBadge.Get()) badge->SetText(std::to_string(count));
        if (auto* o = c->toReviewIndicator.Get()) o->SetActive(count > 0);
    });
}

void SearchController::DeleteCurrentTab() { currentTab = engine::Ref<engine::ui::Text>(); }

void SearchController::OnResourceDeleted() {
    RefreshAssignedCount();
    RefreshToReviewCount();
    RefreshCurrentFilter();
}

// Only the stored and review lists are searched again as themselves. Any other filter, such as
// favourites, leads to the My games tab, and for a guest that branch does nothing.
void SearchController::RefreshCurrentFilter() {
    engine::Log::Error("REFRESH CURRENT");
    if (filter.getOfflineResources) {
        OfflinePlayGames();
    } else if (filter.searchMyReviews) {
        Review_OnClick();
    } else {
        MyGames_OnClick();
    }
}

void SearchController::GoToOffline() {
    engine::Log::Error("GOTO OFLLINE");
    OfflinePlayGames();
}

}  // namespace ZeltorKorvo
