#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/data/catalogue_records.h"
#include "src/core/search_filter.h"

class EventManager;
namespace ZeltorKorvo::Web {
class AppSettings;
class AssignmentCompletionQueue;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo {

class PopupManager;
class User;
struct ResourceWindowServices;

// The search bar of the window UI's home window; it sits on the window's own object.
// It owns the window's one SearchFilter, edits it on every tab, grade or keyword choice
// and raises OnFilterBy(filter) when a search is to run. The handler receives the very
// record this controller keeps (the list panel stores a pointer to it); it lives as long
// as this component. Web replies reach the controller through a Ref and are dropped once
// it is gone.
class SearchController : public engine::Component {
public:
    // Number of grade buttons: all grades, pre-K, K and 1 to 12.
    static constexpr int kGradeButtonCount = 15;

    // --- Set by the home window ---
    std::function<void(SearchFilter&)> OnFilterBy;

    // --- Set by the scene builder ---
    engine::Ref<engine::ui::InputField> searchField;
    engine::Ref<engine::ui::Toggle> offlinePlayBtn;
    engine::Ref<engine::ui::Toggle> allGamesBtn;
    engine::Ref<engine::ui::Toggle> myGamesBtn;
    engine::Ref<engine::ui::Toggle> assignedBtn;
    engine::Ref<engine::ui::Toggle> favoritesBtn;
    engine::Ref<engine::ui::Text> offlinePlay;
    engine::Ref<engine::ui::Text> allGames;
    engine::Ref<engine::ui::Text> myGames;
    engine::Ref<engine::ui::Text> assigned;
    engine::Ref<engine::ui::Text> favorites;
    engine::Ref<engine::ui::Text> review;
    // The current tab's label; survives window set-ups, cleared by DeleteCurrentTab.
    engine::Ref<engine::ui::Text> currentTab;
    // Label opacity while the tabs are disabled (guest).
    float transparentAlpha = 0.5f;
    engine::render::FontStyle normalFont = engine::render::FontStyle::Normal;
    engine::render::FontStyle boldedFont = engine::render::FontStyle::Bold;
    // The 15 grade buttons in grade-table order, each object carrying a Toggle.
    std::vector<engine::Ref<engine::GameObject>> gradeButtonsList;
    engine::Ref<engine::GameObject> toReviewIndicator;
    engine::Ref<engine::ui::Text> toReviewBadge;
    engine::Ref<engine::GameObject> assignIndicator;
    engine::Ref<engine::ui::Text> assignmentBadge;
    engine::Ref<engine::ui::ScrollRect> gradesScrollView;
    // Login and sign-up buttons shown only to the guest.
    std::vector<engine::Ref<engine::GameObject>> guestOverrideForcedLoginSignupButtons;

    // --- Set by the scene builder (SetServices) ---
    Web::WebService* webService = nullptr;
    User* user = nullptr;
    PopupManager* popupManager = nullptr;
    // Whose app events the controller hears from its wake until it is destroyed.
    ::EventManager* eventManager = nullptr;
    engine::Ref<Web::WebAPI> webAPI;
    // The selected game, whose grades and assignments the bar asks for.
    Web::AppSettings* appSettings = nullptr;
    // Whose sends of kept completions the Assigned badge and list follow.
    Web::AssignmentCompletionQueue* completions = nullptr;

    // --- State ---
    // Grade button key to server grade id ("all" is -1).
    std::map<std::string, int> buttonToGrade;
    SearchFilter filter;
    // The grade id last looked up.
    int grade = -1;
    bool isGuest = false;
    // Grade button index to key; index 0 is "all".
    std::vector<std::string> gradeIndexes;
    // Set on each assigned-tab click.
    bool isTeacher = false;

    // Takes the services of `services` that the members above name.
    void SetServices(const ResourceWindowServices& services);
    // Fills the grade tables, then takes up its services (TakeUpServices).
    void Awake() override;
    // Subscribes to the app events (once), shows the guest state and the current tab and
    // asks whether the service answers. Awake runs it; a controller that woke before it
    // was given its services runs it again once they are in.
    void TakeUpServices();
    void OnDestroy() override;

    // The home window's set-up: loading overlay, the game's grade list (whose arrival runs
    // SetUpGradesBar and the first search), badge indicators off.
    void Initialize();
    void InitTabText();
    // Shows the remembered grade's button without searching.
    void SetGrade(const std::string& key);

    // --- Tabs ---
    void OfflinePlayGames();
    void SearchAllGames();
    void MyGames_OnClick();
    void MyAssignments_OnClick();
    void OnFavorite();
    void Review_OnClick();
    void MySparks_OnClick();
    void MyResources_OnClick();
    // Selects the My games tab and flags without searching.
    void FilterByMyGames();

    // --- Keyword and grades ---
    void Search_OnClick();
    void JustSearch();
    void Grades_OnClick(const std::string& key);
    void AllGrades_OnClick();

    // --- Badges ---
    // Shows the stored count at once (the badge store's for the selected game when it has
    // one, else the user's), then the service's count when it arrives.
    void RefreshAssignedCount();
    void RefreshToReviewCount();
    // A completion kept without a connection reached the service: the badge store
    // reloads, the Assigned badge follows and a shown Assigned list is searched again.
    void OnKeptCompletionSent();

    // Forgets the current tab (at logout): the next InitTabText starts on all games, or
    // on the stored resources while offline.
    void DeleteCurrentTab();

    // --- App event handlers ---
    void OnResourceDeleted();
    void RefreshCurrentFilter();
    void GoToOffline();

    void SetUpGradesBar(const Models::ResourcesGradeList& grades);
    // Waits for the end of the frame, centres the grade bar's content and stops it scrolling.
    engine::Routine CenterGradesBar();
    // The button of a grade key ("" or "all" for all grades); null for a key outside the list.
    engine::GameObject* GetGradesButton(const std::string& key) const;
    void ToggleTabs(bool isActive);
    void SetCurrentTab(engine::ui::Text* label);
    static engine::Color SetColor(const engine::Color& old, float alpha);
    void DoFilter(SearchFilter& searchFilter);
    void ShowOfflineErrorPopup();

private:
    bool GradeButtonShown(const std::string& key) const;
    void SetGradeToggle(const std::string& key, bool on);
    bool IsOffline() const;
    int StoredAssignmentCount() const;
    void CenterGradesBarNow();
    // The event manager it subscribed to; none before.
    ::EventManager* listenedTo_ = nullptr;
    // The completion queue it subscribed to, and the subscription; none before.
    Web::AssignmentCompletionQueue* keptHeardFrom_ = nullptr;
    engine::Event<>::Token keptSent_ = 0;
};

}  // namespace ZeltorKorvo
