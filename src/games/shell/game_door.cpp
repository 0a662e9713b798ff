/*
 * Gives a game its way to the rest of the app as a set of callbacks. FromHub fills them with calls
 * to the session, the services and the leaderboard, and those that need the hub check that it is
 * up at each call, not when the door is made. With the hub down, loading and the leaderboard log
 * an error naming the game and return, and exitGame does nothing.
 */
#include "src/games/shell/game_door.h"

#include <utility>

#include "engine/core/log.h"
#include "src/core/zeltor_lib.h"
#include "src/games/shell/game_session.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"

namespace ZeltorKorvo::Games {

namespace {

// Logs the missing hub itself, so callers only test for nullptr. The service belongs to the hub
// and must not be deleted.
Web::MultimediaService* Media(const std::string& game) {
    if (ZeltorLib::IsUp()) return &ZeltorLib::MultimediaService();
    engine::Log::Error(game + ": no multimedia service; start the app from the Boot scene");
    return nullptr;
}

}  // namespace

GameDoor GameDoor::FromHub(const std::string& game) {
    GameDoor door;
    door.resourceId = [] { return GameSession::Chosen(); };
    // `done` is not called when the hub is down, so a game waiting for it gets no resource.
    door.loadResourceData = [game](int id, std::function<void(const Models::Resource&)> done) {
        if (!ZeltorLib::IsUp()) {
            engine::Log::Error(game + ": no resource service; start the app from the Boot scene");
            return;
        }
        ZeltorLib::ResourceService().LoadResourceData(id, std::move(done));
    };
    door.downloadResourceInstructionsAssets = [game](const Models::Resource& resource, Done done) {
        if (auto* service = Media(game)) service->DownloadResourceInstructionsAssets(resource, std::move(done));
    };
    door.downloadQuestionAssets = [game](const Models::Question& question, Done done) {
        if (auto* service = Media(game)) service->DownloadQuestionAssets(question, std::move(done));
    };
    door.downloadAnswerAssets = [game](const Models::Answer& answer, Done done) {
        if (auto* service = Media(game)) service->DownloadAnswerAssets(answer, std::move(done));
    };
    door.showLeaderboard = [game](const Models::GeneralScore& score, std::function<void()> replay,
                                  std::function<void()> exit) {
        if (!ZeltorLib::IsUp()) {
            engine::Log::Error(game + ": no hub to show the leaderboard; start the app from the Boot scene");
            return;
        }
        ZeltorLib::Instance().ShowLeaderboard(score, std::move(replay), std::move(exit));
    };
    door.exitGame = [] {
        if (ZeltorLib::IsUp()) ZeltorLib::Instance().ExitGame();
    };
    // Stores the function and not its result, so each call of Services asks the hub afresh.
    door.services = &GameServices::FromHub;
    return door;
}

GameServices GameDoor::Services() const {
    // A door without a services function still offers the store; the other members keep the
    // defaults of GameServices.
    if (services) return services();
    GameServices none;
    none.store = &ZeltorLib::Store();
    return none;
}

}  // namespace ZeltorKorvo::Games
