/*
 * Forwards the hub's window calls to whatever ZeltorLibUI holds at that moment, asking again on
 * each call because the loading widget changes with the scene. TakeLoadingWidget supplies that
 * widget and the loading calls act on it. ReleaseLoading and ResumeLoading work as a pair: the
 * first records which of the two loading indicators it took down, the second brings back just
 * those.
 */
#include "src/ui/window_ui.h"

#include <utility>

#include "src/core/ui_database.h"
#include "src/ui/loading_popup.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::UI {

void WindowUI::ChangeTo(engine::GameObject* window) {
    if (ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(window);
}

void WindowUI::ShowLoading(const std::string& text, bool exitGame) {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(text, exitGame);
}

void WindowUI::HideLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
}

void WindowUI::ShowErrorPopup(const std::string& message) {
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(message);
}

bool WindowUI::ReleaseLoading() {
    auto* widget = ZeltorLibUI::LoadingWidget();
    // Overwritten on each call, so a second release that takes nothing down clears what the first
    // one recorded.
    widgetReleased_ = widget != nullptr && widget->Release();
    // The screens' spinner waits for the same replies: it goes too, so that it does not
    // report the failure a second time when its own deadline falls.
    auto* spinner = LoadingPopup::instance.Get();
    spinnerReleased_ = spinner != nullptr && spinner->Release();
    return widgetReleased_ || spinnerReleased_;
}

void WindowUI::ResumeLoading() {
    // Reading the flag clears it, so a second ResumeLoading has no effect; a missing widget leaves
    // it set.
    if (auto* widget = ZeltorLibUI::LoadingWidget(); widget != nullptr && std::exchange(widgetReleased_, false)) {
        widget->Resume();
    }
    if (auto* spinner = LoadingPopup::instance.Get(); spinner != nullptr && std::exchange(spinnerReleased_, false)) {
        spinner->Resume();
    }
}

bool WindowUI::ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                                     std::function<void()> close) {
    return ZeltorLibUI::Popups != nullptr &&
           ZeltorLibUI::Popups->ShowNoConnectionPopup(message, std::move(tryAgain), std::move(close));
}

void WindowUI::ShowNotificationMessage(const std::string& message) {
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowNotificationMessage(message);
}

void WindowUI::TakeLoadingWidget(const UI::UIDatabase& database) {
    // A database without a widget stores null, which drops the previous scene's widget.
    ZeltorLibUI::loadingWidget =
        database.LoadingWidget ? database.LoadingWidget->GetComponent<LoadingWidget>() : nullptr;
}

}  // namespace ZeltorKorvo::UI
