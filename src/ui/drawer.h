#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "src/ui/back_handler.h"
#include "src/ui/drawer_toggle.h"

namespace ZeltorKorvo {

class User;
namespace UI {
class WindowManager;
struct UIDatabase;
}  // namespace UI
namespace Web {
class AppSettings;
class WebAPI;
}  // namespace Web

// The side menu of the menu windows: a panel that slides in over its window and offers
// home (the game list), my profile, add game, settings and the game picker. Teachers see
// home; guests cannot open their profile or the editor. An entry whose window this build
// does not have is not shown. Selecting an entry closes the menu and shows its window;
// the entry of the window already showing only closes the menu. Escape closes it too.
class Drawer : public engine::Component, public UI::BackHandler {
public:
    // --- Set by the scene builder ---
    std::string openDrawerAnimatorBoolName = "isOpen";
    engine::Ref<DrawerToggle> homeToggle;
    engine::Ref<DrawerToggle> myProfileToggle;
    engine::Ref<DrawerToggle> addGameToggle;
    engine::Ref<DrawerToggle> settingsToggle;
    engine::Ref<DrawerToggle> gameSelectionToggle;
    // A teacher's spark task for the selected game, through the assignment wizard.
    engine::Ref<DrawerToggle> assignToggle;
    engine::Signal<> onHomeToggleOn;
    engine::Signal<> onMyProfileToggleOn;
    engine::Signal<> onAddGameToggleOn;
    engine::Signal<> onSettingsToggleOn;
    engine::Signal<> onGameSelectionToggledOn;
    engine::Signal<> onAssignToggleOn;

    // --- Given by the scene builder: the hub's services and the scene's database ---
    // Teachers see home and the assign entry; guests cannot open their profile or the editor.
    const User* user = nullptr;
    // Offline, home cannot be chosen.
    Web::WebAPI* webAPI = nullptr;
    // The selected game, whose spark the assign entry hands out.
    const Web::AppSettings* appSettings = nullptr;
    // The scene's window database, which holds the entries' windows.
    UI::UIDatabase* UIDatabase = nullptr;

    // --- Taken when the drawer starts or is enabled ---
    UI::WindowManager* windowManager = nullptr;
    engine::Ref<engine::anim::Animator> animator;
    bool initialized = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void InitializeDrawerItems();
    void AddEventListeners();
    void ConfigureUserOptions();
    void ToggleHome();
    void Open();
    // Closes with the animation, then hides the drawer.
    void Exit();
    // Escape closes the open menu (and only the menu).
    bool GoBack() override;
    void Hide();
    // Marks `theToggle` among my profile, add game, settings and game selection and
    // clears the other three; nullptr clears all four. Home is left alone.
    void SetToggleOn(DrawerToggle* theToggle);
    bool IsInitialized() const { return initialized; }
    bool IsClosing() const { return hideIn_ >= 0.0f; }

    void OnHomeToggledOn();
    void OnMyProfileToggledOn();
    void OnAddGameToggledOn();
    void OnSettingsToggledOn();
    void OnGameSelectionToggledOn();
    void OnAssign();

private:
    void TakeHub();
    // Hides the loading widget, then GoTo the database's window.
    void OpenWindow(engine::Ref<engine::GameObject> UI::UIDatabase::*window);
    // Hides the drawer and shows `window`, unless it is the window already showing.
    void GoTo(engine::GameObject* window);
    // Seconds until Exit hides the drawer; negative while not closing.
    float hideIn_ = -1.0f;
};

}  // namespace ZeltorKorvo
