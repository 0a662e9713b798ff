/*
 * Runs the side menu: it fits the entries to the current user, slides the panel in and out, and
 * turns a switched-on entry into a window change or the spark popup. Start initialises the entries
 * and then links each toggle to one of the drawer's signals, whose handlers end in OpenWindow or
 * OnAssign. Exit starts the closing animation and leaves Update to count hideIn_ down, while
 * choosing an entry hides the drawer at once. hideIn_ is the shared closing state: zero or more
 * means closing, and both Open and Hide reset it to -1.
 */
#include "src/ui/drawer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "src/core/app_settings.h"
#include "src/data/user.h"
#include "src/ui/i_assign_popup.h"
#include "src/ui/popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/loading_widget.h"
#include "src/core/ui_database.h"
#include "src/ui/resource_editor.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

namespace {

// An entry is shown only when the window it opens is part of the scene.
void ShowWhenPresent(DrawerToggle* entry, const engine::Ref<engine::GameObject>& window) {
    if (entry != nullptr) entry->gameObject()->SetActive(static_cast<bool>(window));
}

}  // namespace

void Drawer::TakeHub() {
    windowManager = ZeltorLibUI::WindowManager;
    animator = gameObject()->GetComponent<engine::anim::Animator>();
}

void Drawer::Start() {
    TakeHub();
    InitializeDrawerItems();
    AddEventListeners();
}

void Drawer::OnEnable() {
    animator = gameObject()->GetComponent<engine::anim::Animator>();
    // Before Start has run, the entries are not initialised and InitializeDrawerItems will
    // configure them anyway; later enables pick up a changed user here.
    if (initialized) ConfigureUserOptions();
}

void Drawer::Update() {
    if (hideIn_ >= 0.0f) {
        // With 0.25 s left and frames of 0.1 s, the value goes 0.15, 0.05, -0.05, and the third
        // frame hides the drawer.
        hideIn_ -= engine::Time::deltaTime();
        if (hideIn_ <= 0.0f) Hide();
    }
}

bool Drawer::GoBack() {
    if (!IsClosing()) Exit();
    return true;
}

void Drawer::InitializeDrawerItems() {
    for (DrawerToggle* entry : {homeToggle.Get(), myProfileToggle.Get(), addGameToggle.Get(), settingsToggle.Get(),
                                gameSelectionToggle.Get(), assignToggle.Get()}) {
        // Initialize activates every entry, so it has to run before ConfigureUserOptions and
        // ToggleHome, which hide the ones that do not apply. In the other order the hidden entries
        // would reappear.
        if (entry != nullptr) entry->Initialize();
    }
    ConfigureUserOptions();
    initialized = true;
    ToggleHome();
}

void Drawer::AddEventListeners() {
    if (homeToggle) homeToggle->AddListener(onHomeToggleOn);
    if (myProfileToggle) myProfileToggle->AddListener(onMyProfileToggleOn);
    if (addGameToggle) addGameToggle->AddListener(onAddGameToggleOn);
    if (settingsToggle) settingsToggle->AddListener(onSettingsToggleOn);
    if (gameSelectionToggle) gameSelectionToggle->AddListener(onGameSelectionToggledOn);
    if (assignToggle) assignToggle->AddListener(onAssignToggleOn);
}

void Drawer::ConfigureUserOptions() {
    // A missing user counts as neither guest nor teacher: profile and add game stay selectable,
    // while home and assign are hidden.
    const bool guest = user != nullptr && user->isGuest();
    if (myProfileToggle) myProfileToggle->SetGuestEnabled(!guest);
    if (addGameToggle) addGameToggle->SetGuestEnabled(!guest);
    if (UIDatabase != nullptr) {
        ShowWhenPresent(myProfileToggle.Get(), UIDatabase->UserProfileWindow);
        ShowWhenPresent(addGameToggle.Get(), UIDatabase->CreateGameWindow);
        ShowWhenPresent(settingsToggle.Get(), UIDatabase->SettingsWindow);
        ShowWhenPresent(gameSelectionToggle.Get(), UIDatabase->GameSelectionWindow);
        // A spark goes to a whole class: only a teacher has one to give it to. Tickrush has no
        // spark of its own (its row would send Kartlane's), as the screen UI's game list says too.
        const bool teacher = user != nullptr && user->Is(UserGroupType::Teacher);
        const Web::AppSettings* settings = appSettings;
        const bool sparkGame = settings == nullptr || settings->appID != static_cast<std::uint32_t>(APIGameIDs::tickrush);
        if (assignToggle) assignToggle->gameObject()->SetActive(teacher && sparkGame && UIDatabase->AssignPopup);
    }
}

void Drawer::ToggleHome() {
    if (!homeToggle) return;
    const bool teacher = user != nullptr && user->Is(UserGroupType::Teacher);
    homeToggle->gameObject()->SetActive(teacher && UIDatabase != nullptr && UIDatabase->GameListWindow);
    bool offline = false;
    // The check runs first so that isOffline is read after it. Without a web API the drawer counts
    // as online.
    if (webAPI != nullptr) {
        webAPI->CheckIsOffline();
        offline = webAPI->isOffline;
    }
    homeToggle->SetGuestEnabled(!offline);
}

void Drawer::Open() {
    // Cancels a close still counting down; otherwise Update would hide the drawer shortly after it
    // was reopened.
    hideIn_ = -1.0f;
    gameObject()->SetActive(true);
    // The assign entry opens a popup over the window: it is never left marked.
    if (assignToggle) assignToggle->SetToggle(false);
    ToggleHome();
    if (animator) animator->SetBool(openDrawerAnimatorBoolName, true);
}

void Drawer::Exit() {
    // A second Exit during the slide must not restart the countdown, or repeated taps would keep
    // putting off the hiding.
    if (!gameObject()->activeSelf() || hideIn_ >= 0.0f) return;
    if (!animator) {
        Hide();
        return;
    }
    animator->SetBool(openDrawerAnimatorBoolName, false);
    // In a drawer made by DrawerBuilder all three clips last kSlideSeconds, so the wait is 0.25 s
    // whichever state the animator reports here.
    hideIn_ = animator->GetCurrentAnimatorStateInfo().length;
}

void Drawer::Hide() {
    hideIn_ = -1.0f;
    gameObject()->SetActive(false);
}

void Drawer::SetToggleOn(DrawerToggle* theToggle) {
    for (DrawerToggle* entry : {myProfileToggle.Get(), addGameToggle.Get(), settingsToggle.Get(),
                                gameSelectionToggle.Get()}) {
        // Switching an entry on can raise its event and so open its window from inside this loop;
        // switching one off runs no action.
        if (entry != nullptr) entry->SetToggle(entry == theToggle);
    }
}

void Drawer::GoTo(engine::GameObject* window) {
    Hide();
    if (window == nullptr || windowManager == nullptr) return;
    // Marking the entry of the window being shown re-raises its event from inside that
    // window change: the window already showing is not shown again.
    if (windowManager->currentWindow.Get() == window) return;
    windowManager->ChangeTo(window);
}

void Drawer::OpenWindow(engine::Ref<engine::GameObject> UI::UIDatabase::*window) {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
    // The member pointer lets the handlers name a window without touching a database that may be
    // null. In that case GoTo gets null and only hides the drawer.
    GoTo(UIDatabase != nullptr ? (UIDatabase->*window).Get() : nullptr);
}

void Drawer::OnHomeToggledOn() { OpenWindow(&UI::UIDatabase::GameListWindow); }
void Drawer::OnMyProfileToggledOn() { OpenWindow(&UI::UIDatabase::UserProfileWindow); }
void Drawer::OnAddGameToggledOn() {
    if (UIDatabase != nullptr && UIDatabase->CreateGameWindow) {
        if (auto* editor = UIDatabase->CreateGameWindow->GetComponent<UI::ResourceEditor>()) editor->ResetUI();
    }
    OpenWindow(&UI::UIDatabase::CreateGameWindow);
}
void Drawer::OnSettingsToggledOn() { OpenWindow(&UI::UIDatabase::SettingsWindow); }
void Drawer::OnGameSelectionToggledOn() { OpenWindow(&UI::UIDatabase::GameSelectionWindow); }

void Drawer::OnAssign() {
    Hide();
    if (UIDatabase == nullptr || !UIDatabase->AssignPopup || ZeltorLibUI::Popups == nullptr) return;
    // The cast gives null both when no popup comes back and when the popup is not an IAssignPopup.
    auto* wizard = dynamic_cast<IAssignPopup*>(ZeltorLibUI::Popups->AddPopup(UIDatabase->AssignPopup.Get()));
    if (wizard == nullptr) return;
    const Web::AppSettings* settings = appSettings;
    wizard->SetSparkMode(true);
    wizard->SetGameID(settings != nullptr ? static_cast<int>(settings->appID) : 0);
    wizard->SetTitleText(settings != nullptr ? settings->displayAppName : std::string());
    wizard->SetResourceID(settings != nullptr ? static_cast<int>(settings->appTypeID) : 0);
}

}  // namespace ZeltorKorvo
