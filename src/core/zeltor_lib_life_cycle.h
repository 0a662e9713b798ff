#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "src/data/api_game_ids.h"

namespace ZeltorKorvo::Models {
struct GeneralScore;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo {

// How the app moves between its scenes. Lives on the hub's object for the whole run.
class ZeltorLibLifeCycle : public engine::Component {
public:
    virtual void Autologin() = 0;
    virtual void OnLoginComplete() = 0;
    virtual void SelectGame(APIGameIDs value) = 0;
    virtual void OnSceneLoaded(std::shared_ptr<UI::UIDatabase> UIDatabase) = 0;
    // `customAction` may be empty.
    virtual void OnExitGame(std::function<void()> customAction) = 0;
    virtual void SelectResource(int value) = 0;
    // The end of a game (ZeltorLib::ShowLeaderboard); either action may be empty.
    virtual void ShowLeaderboard(const Models::GeneralScore& generalScore, std::function<void()> ShowStartScene,
                                 std::function<void()> ShowGameList) = 0;
    // After the hub signed the user out: the menus forget what belonged to that user.
    virtual void OnLogout() = 0;
};

}  // namespace ZeltorKorvo
