#include "src/ui/window_ui.h"

#include <utility>

#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"

namespace ZeltorKorvo::UI {

void WindowUI::ChangeTo(engine::GameObject* window) {
    if (ZeltorLib::WindowManager != nullptr) ZeltorLib::WindowManager->ChangeTo(window);
}

void WindowUI::ShowLoading(const std::string& text, bool exitGame) {
    if (auto* widget = ZeltorLib::LoadingWidget()) widget->Show(text, exitGame);
}

void WindowUI::HideLoading() {
    if (auto* widget = ZeltorLib::LoadingWidget()) widget->Hide();
}

void WindowUI::ShowErrorPopup(const std::string& message) {
    if (ZeltorLib::Popups != nullptr) ZeltorLib::Popups->ShowErrorPopup(message);
}

bool WindowUI::ReleaseLoading() {
    auto* widget = ZeltorLib::LoadingWidget();
    return widget != nullptr && widget->Release();
}

void WindowUI::ResumeLoading() {
    if (auto* widget = ZeltorLib::LoadingWidget()) widget->Resume();
}

bool WindowUI::ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                                     std::function<void()> close) {
    return ZeltorLib::Popups != nullptr &&
           ZeltorLib::Popups->ShowNoConnectionPopup(message, std::move(tryAgain), std::move(close));
}

void WindowUI::ShowNotificationMessage(const std::string& message) {
    if (ZeltorLib::Popups != nullptr) ZeltorLib::Popups->ShowNotificationMessage(message);
}

LoadingWidget* WindowUI::CurrentLoadingWidget() {
    return ZeltorLib::Instance != nullptr ? ZeltorLib::Instance->loadingWidget.Get() : nullptr;
}

void WindowUI::TakeLoadingWidget(const UI::UIDatabase& database) {
    if (ZeltorLib::Instance == nullptr) return;
    ZeltorLib::Instance->loadingWidget =
        database.LoadingWidget ? database.LoadingWidget->GetComponent<LoadingWidget>() : nullptr;
}

}  // namespace ZeltorKorvo::UI
