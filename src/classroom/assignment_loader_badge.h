#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class AssignmentLoader;
class INetworkService;
class IPersistance;
namespace ZeltorKorvo {
class User;
}

// The open-assignment badge on one game button of the screen UI: the number of the
// signed-in student's open assignments of that game. Teachers and parents see none.
// The counts live in the assignment request manager; every refresh marks them all for
// reload and asks the service for this game.
class AssignmentLoaderBadge : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::ui::Text> assignmentBadge;
    // Shown while no count has arrived.
    engine::Ref<engine::GameObject> spinner;
    // Shown while the count is above 0.
    engine::Ref<engine::GameObject> badge;
    // The label naming the game on the same button; when set it decides `id`.
    engine::Ref<engine::ui::Text> gameName;
    // The loader in use, taken on every refresh.
    std::shared_ptr<AssignmentLoader> assignmentLoader;
    // The screen UI's game number (0 no game, 1 Kartlane ... 11 Tickrush).
    int id = 0;

    // --- Set by the code that makes the badge ---
    // The registry's: who is signed in, and whether the service answers. Without them
    // the badge switches itself off, and asks nothing.
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<INetworkService> networkService;
    // The hub's user, whose guest session asks nothing; empty without the hub.
    ZeltorKorvo::User* user = nullptr;

    // On the first frame: the game from `gameName`, then a refresh for a student; a
    // teacher's or parent's badge switches itself off.
    void Start() override;
    // Sends nothing while offline or for the guest.
    void Refresh();
    void SetId(int gameId) { id = gameId; }
    // Hides the badge and empties the count.
    void CleanBadged();

    // The screen UI's game number of a display name ("Kartlane", "Quizmore" ...), white
    // space and case ignored; 0 for none.
    static int GameIdByName(const std::string& name);
    // The service's game id of a screen UI game number; 10 (printable) for none.
    static int ServerGameId(int gameId);

private:
    void ShowCount();
};
