#pragma once

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/score_records.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {
class Persistence;
class PopupManager;
class User;
namespace UI {
struct UIDatabase;
}
namespace Web {
class DeepLinkManager;
class WebAPI;
class WebService;
}  // namespace Web
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Panels {

// The end-of-game leaderboard of a game scene: the final score, the resource's scoreboard
// (each player's best score, highest first), and the high five, reflections, share, replay
// and exit buttons. The hub shows it and sets the score, RestartGame and EndGame; the
// scene builder binds the five click events to OnHighFive, OnReflection, ShareResource,
// OnReplay and OnExit. Replies that arrive after the scene is gone are dropped.
class LeaderboardPopup : public Popup {
public:
    engine::Ref<engine::ui::Button> highFiveButton;
    engine::Ref<engine::ui::Button> reflectionButton;
    // May be unset.
    engine::Ref<engine::ui::Button> shareButton;
    engine::Ref<engine::ui::Button> replayButton;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Signal<> onHighFiveButtonClick;
    engine::Signal<> onReflectionButtonClick;
    engine::Signal<> onShareButtonClick;
    engine::Signal<> onReplayButtonClick;
    engine::Signal<> onExitButtonClick;
    // Set by the scene builder; null in a scene made without the app (nothing is posted or
    // shared, the player is no guest, the resource is not known).
    Web::WebService* webService = nullptr;
    ZeltorKorvo::Persistence* persistence = nullptr;
    ZeltorKorvo::User* user = nullptr;
    Web::WebAPI* webAPI = nullptr;
    Web::DeepLinkManager* deepLink = nullptr;
    // The scene's windows and popups as the app has them, asked at every Initialize.
    std::function<std::shared_ptr<UI::UIDatabase>()> sceneDatabase;
    std::shared_ptr<UI::UIDatabase> uiDatabase;
    // The UI's popup manager, taken at every Initialize.
    PopupManager* popupsManager = nullptr;
    std::shared_ptr<engine::media::Sprite> highFiveTrue;
    std::shared_ptr<engine::media::Sprite> highFiveFalse;
    // An inactive row kept by the scene; every row is a copy of it under the container.
    engine::Ref<engine::GameObject> scoreEntryPrefab;
    engine::Ref<engine::Transform> scoreboardContainer;
    std::function<void()> RestartGame;
    std::function<void()> EndGame;
    engine::Ref<engine::ui::Text> finalScoreText;
    engine::Ref<engine::ui::Text> scoreHeaderText;
    engine::Ref<engine::ui::Text> completeHeaderText;
    engine::Ref<engine::ui::Text> leaderboardHeaderText;
    // Shown when the resource has no scores; may be unset.
    engine::Ref<engine::ui::Text> emptyLeaderboardPlaceholder;

    void Initialize() override;
    void AddEventListeners() override;
    void AssignAssets() override;

    // Shows the score; posts it for a signed-in user who is online, then fetches the
    // scoreboard (a guest or an offline user only fetches).
    virtual void PostScore(const Models::GeneralScore& generalScore);
    void FillScoreboard();
    void CreateScoreList(const Models::ScoreResult& results);
    void OnHighFive();
    // The high five was accepted: the resource's flag flips and the picture follows.
    void HighFiveComplete();
    void SetHighFiveImage();
    void OnReflection();
    void ShareResource();
    void OnReplay();
    void OnExit();
    void SetButtonsState();
    void HideShareButtonIfResourceIsNotPublic();
    void ShowPopupGuest();

private:
    bool IsGuest() const;
};

}  // namespace ZeltorKorvo::Panels

namespace ZeltorKorvo {
using Panels::LeaderboardPopup;
}
