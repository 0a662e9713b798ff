#pragma once

#include "src/core/hub_windows.h"

namespace ZeltorKorvo::UI {

// The window UI's side of HubWindows: the hub's window manager, popup manager and the
// current scene's loading widget (and the screens' spinner, which a wait without a reply
// also takes down). Each call does nothing while its piece is missing.
class WindowUI : public HubWindows {
public:
    void ChangeTo(engine::GameObject* window) override;
    void ShowLoading(const std::string& text, bool exitGame) override;
    void HideLoading() override;
    void ShowErrorPopup(const std::string& message) override;
    void ShowNotificationMessage(const std::string& message) override;
    bool ReleaseLoading() override;
    void ResumeLoading() override;
    bool ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                               std::function<void()> close) override;
    void TakeLoadingWidget(const UI::UIDatabase& database) override;

private:
    // What the last ReleaseLoading took down: the loading widget, the screens' spinner.
    bool widgetReleased_ = false;
    bool spinnerReleased_ = false;
};

}  // namespace ZeltorKorvo::UI
