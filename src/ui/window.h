#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/ui/back_handler.h"

namespace engine::ui {
class Button;
}
namespace ZeltorKorvo {
class AssetDatabase;
class AudioManager;
class PopupManager;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::UI {
class WindowManager;
class LoadingWidget;
struct UIDatabase;
}  // namespace ZeltorKorvo::UI

namespace ZeltorKorvo::Panels {

// Base of the full-screen windows. The window manager runs Initialize every time the
// window is shown: it drops the listeners the window added last time, adds the click
// sounds and then the window's own listeners again, so handlers never double.
// Escape presses the window's shown back button ("BackButton", else "CloseButton").
// The window database, asset database and audio manager are the hub's, given by the
// window manager's properties before every Initialize.
class Window : public engine::Component, public UI::BackHandler {
public:
    UI::WindowManager* windowManager = nullptr;
    std::shared_ptr<UI::UIDatabase> uiDatabase;
    PopupManager* popupManager = nullptr;
    AssetDatabase* assetDatabase = nullptr;
    // Adds the click sounds to the window's controls.
    AudioManager* audioManager = nullptr;
    engine::Ref<UI::LoadingWidget> loadingWidget;
    // The button Enter presses on this window (its form's send or create); none by default.
    engine::Ref<engine::ui::Button> defaultButton;

    virtual void Initialize();
    virtual void AddEventListeners() {}
    virtual void AssignAssets() {}
    bool GoBack() override;
    // Enter presses defaultButton when it is shown and can be pressed.
    bool Submit() override;

    void SetWindowManager(UI::WindowManager* manager) { windowManager = manager; }
    void SetWindowDatabase(std::shared_ptr<UI::UIDatabase> database) { uiDatabase = std::move(database); }
    void SetLoadingWidget(UI::LoadingWidget* widget);
    void RefreshListeners();
    void RemoveAllListeners();
};

// A window without fields of its own.
class DashboardWindow : public Window {};

}  // namespace ZeltorKorvo::Panels
