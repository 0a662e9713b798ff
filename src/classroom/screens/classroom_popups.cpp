/*
 * Forwards calls to shared popups, services and the screen manager, looking each one up at the
 * moment of use. When one is absent the call falls back to a harmless default or does nothing, so
 * screens need no null checks of their own. Bind has to run before texts are translated or screens
 * changed.
 */
#include "src/classroom/screens/classroom_popups.h"

#include "engine/core/log.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/core/i_localization.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/i_network_service.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/simple_popup.h"

void ClassroomPopups::Bind(const ZeltorKorvoGames::UI::Screens::ClassroomServices& services) {
    network_ = services.networkService;
    localization_ = services.localization;
    screens_ = services.screens;
}

void ClassroomPopups::ShowSpinner(const std::string& title) {
    if (LoadingPopup* spinner = LoadingPopup::instance.Get()) spinner->ShowLoadingPopup(title);
}

std::shared_ptr<bool> ClassroomPopups::ShowOwnedSpinner(const std::string& title) {
    ShowSpinner(title);
    return std::make_shared<bool>(true);
}

// Holders share one flag through the pointer. If the reply releases it first, the screen's closing
// finds false and returns, so another request's spinner count stays untouched.
void ClassroomPopups::Release(const std::shared_ptr<bool>& token) {
    if (!token || !*token) return;
    *token = false;
    HideSpinner();
}

void ClassroomPopups::HideSpinner() {
    if (LoadingPopup* spinner = LoadingPopup::instance.Get()) spinner->CloseLoadingPopup();
}

void ClassroomPopups::Message(const std::string& title, const std::string& body) {
    if (SimplePopup* box = SimplePopup::instance.Get()) box->PopupMessage(title, body);
}

void ClassroomPopups::Ask(const std::string& title, const std::string& body, const std::string& yes,
                          const std::string& no, std::function<void()> onYes, std::function<void()> onNo) {
    auto* popup = confirmation.Get();
    // Without the popup neither callback runs, so a caller cannot rely on getting an answer.
    if (popup == nullptr) {
        engine::Log::Warning("No question popup in this menu");
        return;
    }
    // The popup closes itself after either answer.
    popup->onYes = std::move(onYes);
    popup->onNo = std::move(onNo);
    // Shown only after both handlers are replaced, so an answer cannot reach those of an earlier
    // question.
    popup->Show(title, body, yes, no);
}

void ClassroomPopups::AskOfflineAtOpening(std::function<void()> onNo, bool openingShowedSpinner) {
    // Takes away one count, so the flag must be true only if this opening added one.
    if (openingShowedSpinner) HideSpinner();
    Ask(Text("no_internet_title"), Text("go_to_all_games"), Text("yes"), Text("no"), [] { ChangeTo(ScreenName::ResourceListScreen); },
        std::move(onNo));
}

bool ClassroomPopups::IsOnline() {
    const std::shared_ptr<INetworkService> network = network_.lock();
    // A missing service counts as online, so the offline question is not asked for lack of one.
    return !network || network->IsOnline();
}

std::string ClassroomPopups::Text(const std::string& key) {
    const std::shared_ptr<ILocalization> localization = localization_.lock();
    return localization ? localization->GetText(key) : key;
}

ScreenManager* ClassroomPopups::Screens() { return screens_.Get(); }

void ClassroomPopups::ScreenVisit(const std::string& name) { ZeltorAnalytics::Instance().ScreenVisit(name); }

bool ClassroomPopups::ChangeTo(const std::string& name) {
    ScreenManager* manager = Screens();
    // Checked before changing, so an unknown name leaves the current screen in place.
    if (manager == nullptr || manager->GetScreenByName(name) == nullptr) {
        engine::Log::Warning("No screen " + name + " in this menu");
        return false;
    }
    manager->ChangeTo(name);
    return true;
}
