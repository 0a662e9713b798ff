/*
 * Runs the shared start and end steps of a game through the callbacks of its door. Start shows the
 * wait, asks the door for the resource and passes the reply either to the game or to the
 * empty-resource popup; End and Exit hand over to the door. The chosen resource id is shared by
 * all sessions of a run and falls back to the stored one, while the wait widget is the scene's own
 * or the hub's.
 */
#include "src/games/shell/game_session.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_hooks.h"
#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/data/persistence.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Games {

namespace {

// Empty means that nothing was chosen in this run, which is different from a chosen id of 0.
std::optional<int>& Choice() {
    static std::optional<int> choice;
    return choice;
}

// The result can still be null, so callers test it before use.
UI::LoadingWidget* Wait(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

}  // namespace

// Services are read from door_, because the parameter has been moved from by then; door_ must stay
// declared before services_ for this to work.
GameSession::GameSession(std::string game, GameDoor door)
    : game_(std::move(game)), door_(std::move(door)), services_(door_.Services()) {}

void GameSession::Choose(int resourceId) {
    // The reset is registered only while no choice is held, so choosing 5 and then 8 in one run
    // adds a single hook.
    if (!Choice()) engine::RunHooks::AtEnd([] { Choice().reset(); });
    Choice() = resourceId;
}

namespace {

// The run's store as the app has it (its stand-in before the app is up).
int Stored() {
    return GameServices::FromHub().store->GetResourceID();
}

}  // namespace

int GameSession::Chosen() { return Choice() ? *Choice() : Stored(); }

int GameSession::ResourceId() const {
    if (door_.resourceId) return door_.resourceId();
    return services_.store != nullptr ? services_.store->GetResourceID() : 0;
}

bool GameSession::IsEmpty(const Models::Resource& resource) {
    const std::string count = std::to_string(resource.questions.size());
    engine::Log::Info("TestEmptyResouce " + count);
    if (resource.questions.empty()) {
        engine::Log::Info("resource is Empty");
        return true;
    }
    engine::Log::Info("resource Has " + count + " quiestions");
    return false;
}

void GameSession::ShowWait(const engine::Ref<UI::LoadingWidget>& own, const std::string& key, bool exitGame) {
    if (auto* loading = Wait(own)) loading->Show(LocalizationManger::Localize(key), exitGame);
}

void GameSession::HideWait(const engine::Ref<UI::LoadingWidget>& own) {
    if (auto* loading = Wait(own)) loading->Hide();
}

bool GameSession::Start(const engine::Ref<UI::LoadingWidget>& loading, const engine::Ref<PopUpMessage>& popUp,
                        std::function<bool(const Models::Resource&)> playable,
                        std::function<void(const Models::Resource&)> ready, const std::string& waitKey) const {
    // Shown before the load is requested: a loader that replies at once would otherwise hide the
    // wait first and leave it up afterwards.
    ShowWait(loading, waitKey, false);
    if (!door_.loadResourceData) {
        engine::Log::Error(game_ + ": no resource loader is wired; set loadResourceData");
        return false;
    }
    // The callback captures copies and not the session itself, so a late reply never touches a
    // session that is gone.
    const std::string game = game_;
    door_.loadResourceData(ResourceId(), [game, loading, popUp, playable = std::move(playable),
                                          ready = std::move(ready)](const Models::Resource& resource) {
        // Without a playable check every resource is accepted.
        if (playable && !playable(resource)) {
            if (popUp) {
                popUp->SetMessage(LocalizeOr("resource_is_empty", "Resource is Empty"),
                                  LocalizeOr("resource_is_empty_exit", "EXIT"));
                popUp->Show();
            } else {
                engine::Log::Error(game + ": the resource has nothing to play and the scene set no popUpMessage");
            }
            HideWait(loading);
            return;
        }
        if (ready) ready(resource);
    });
    return true;
}

void GameSession::End(const Models::GeneralScore& score, std::function<void()> replay, std::function<void()> exit) const {
    if (door_.showLeaderboard) {
        door_.showLeaderboard(score, std::move(replay), std::move(exit));
    } else {
        engine::Log::Error(game_ + ": no hub to show the leaderboard; set showLeaderboard");
    }
}

void GameSession::Exit() const {
    if (door_.exitGame) door_.exitGame();
}

}  // namespace ZeltorKorvo::Games
