#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

class ILocalization;
class INetworkService;
class ScreenManager;
namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}
namespace ZeltorKorvoGames::UI::Screens {
struct ClassroomServices;
}

// The shared overlays as the class-room screens use them: the counted spinner, the
// message box, the yes/no question, and the registry's helpers they all need.
class ClassroomPopups {
public:
    // The network, the texts and the screen manager the helpers below use, bound by the
    // builder of the class-room screens. Held weakly: once the registry or the menu has
    // gone, the helpers answer as without them.
    static void Bind(const ZeltorKorvoGames::UI::Screens::ClassroomServices& services);

    // The question the class-room screens ask; built with them.
    static inline engine::Ref<ZeltorKorvoGames::UI::Popups::ConfirmationPopup> confirmation;

    static void ShowSpinner(const std::string& title);
    // Shows the spinner for one request of a screen; the token closes that count once,
    // whether the reply or the screen's closing comes first.
    static std::shared_ptr<bool> ShowOwnedSpinner(const std::string& title);
    static void Release(const std::shared_ptr<bool>& token);
    // One count of the spinner.
    static void HideSpinner();
    // The message box; it stays until the user dismisses it.
    static void Message(const std::string& title, const std::string& body);
    // The yes/no question; it closes itself after either answer.
    static void Ask(const std::string& title, const std::string& body, const std::string& yes, const std::string& no,
                    std::function<void()> onYes, std::function<void()> onNo);
    // Offline at an opening: "no internet" / "Go to all games screen?". A screen whose
    // opening showed the spinner has it closed here, as its request will not answer;
    // "Yes" goes to the resource list, "No" runs onNo.
    static void AskOfflineAtOpening(std::function<void()> onNo, bool openingShowedSpinner);

    static bool IsOnline();
    // The localized text of a key (the key itself without the registry's texts).
    static std::string Text(const std::string& key);
    static ScreenManager* Screens();
    static void ScreenVisit(const std::string& name);
    // Changes to the screen registered under the name; false without it.
    static bool ChangeTo(const std::string& name);

private:
    static inline std::weak_ptr<INetworkService> network_;
    static inline std::weak_ptr<ILocalization> localization_;
    static inline engine::Ref<ScreenManager> screens_;
};
