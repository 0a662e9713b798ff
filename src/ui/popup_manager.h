#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo {

class AssetDatabase;
class AudioManager;
class Popup;

// Shows the current scene's popups in front of the windows, and the stock messages.
class PopupManager {
public:
    std::shared_ptr<UI::UIDatabase> uiDatabase;
    // The hub's, given to every popup that AddPopup shows.
    AssetDatabase* assetDatabase = nullptr;
    AudioManager* audioManager = nullptr;

    PopupManager();

    void SetUIDatabase(std::shared_ptr<UI::UIDatabase> database) { uiDatabase = std::move(database); }
    // Activates, brings to the front, hands the hub's services to and initialises the
    // popup; its Popup component or null.
    Popup* AddPopup(engine::GameObject* popup);
    void RemovePopup(engine::GameObject* popup);
    // An empty message shows the localized "error_occured". It goes to the scene's error
    // popup; a scene without one says it in the screen UI's message box, and a game scene,
    // which has neither, in its notification popup. That one stays in front of the popups
    // added after it until it is closed, so that a game which ends at once still shows why,
    // and the errors that follow while it shows do not replace it.
    void ShowErrorPopup(const std::string& message);
    // Runs actionWhenDone at once, right after the message shows.
    void ShowNotificationMessage(const std::string& notification, const std::function<void()>& actionWhenDone = {});
    void ShowConfirmationPopup(const std::string& message, std::function<void()> confirmationCallback);
    // "No connection", with try again and close; false when the scene has no such popup.
    bool ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                               std::function<void()> close);
    void ShowLaunchGamePopup(std::function<void()> confirmationCallback);
    void ShowCreationWindows();
    void ShowTeacherSparkList();
    void ShowSpinner(bool, const std::string&) {}

private:
    // The game scene's notification that says the last error, while it shows.
    engine::Ref<engine::GameObject> errorInFront_;
};

}  // namespace ZeltorKorvo
