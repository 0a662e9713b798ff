#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}  // namespace ZeltorKorvo::UI

namespace ZeltorKorvo {

// What the hub asks of the menus' windows while it navigates and reports errors. The app
// hands one to the hub (ZeltorLib::Windows) when it makes the services.
class HubWindows {
public:
    virtual ~HubWindows() = default;
    // Hides the current window and shows `window` (when not null).
    virtual void ChangeTo(engine::GameObject* window) = 0;
    // The current scene's loading widget; nothing when the scene has none.
    virtual void ShowLoading(const std::string& text, bool exitGame) = 0;
    virtual void HideLoading() = 0;
    virtual void ShowErrorPopup(const std::string& message) = 0;
    virtual void ShowNotificationMessage(const std::string& message) = 0;
    // Takes the current wait down; true when one was showing. ResumeLoading shows that same
    // wait again (for a second try).
    virtual bool ReleaseLoading() = 0;
    virtual void ResumeLoading() = 0;
    // The no-connection notice with "try again" and "close"; false when the scene has none.
    virtual bool ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                                       std::function<void()> close) = 0;
    // Takes the hub's loading widget from a loaded scene's database.
    virtual void TakeLoadingWidget(const UI::UIDatabase& database) = 0;
};

}  // namespace ZeltorKorvo
