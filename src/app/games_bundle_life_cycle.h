#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/screen.h"
#include "engine/platform/deep_link_client.h"
#include "engine/routine/routine.h"
#include "src/core/zeltor_lib_life_cycle.h"

// The scene flow of the bundle of games: sign-in on a scene load, the game scene of the
// selected game in its orientation, and the way back to the menu scene.
class GamesBundleLifeCycle : public ZeltorKorvo::ZeltorLibLifeCycle {
public:
    std::string zeltorKorvoGamesScene = "Start";
    std::string letterhiveScene = "Letterhive_Game";
    std::string quizmoreScene = "Quizmore_Game";
    std::string gulpfinScene = "Gulpfin_Game";
    std::string burstlyScene = "Burstly_Game";
    std::string noosleScene = "Noosle_Game";
    std::string scribletScene = "Scriblet_Game";
    std::string pennyvaleScene = "Pennyvale_Game";
    std::string kartlaneScene = "Kartlane_Game";
    std::string dashloScene = "Dashlo_Game";
    std::string wobblerScene = "Wobbler_Game";
    std::string tickrushScene = "Tickrush_Game";
    std::string peekarooScene = "Peekaroo_Game";
    std::string MainUI = "NewStart";

    void Autologin() override;
    void OnLoginComplete() override;
    void SelectGame(APIGameIDs value) override;
    void OnSceneLoaded(std::shared_ptr<ZeltorKorvo::UI::UIDatabase> UIDatabase) override;
    void OnExitGame(std::function<void()> customAction) override;
    void SelectResource(int value) override;
    void ShowLeaderboard(const ZeltorKorvo::Models::GeneralScore& generalScore, std::function<void()> ShowStartScene,
                         std::function<void()> ShowGameList) override;
    // The home window's list, filter and tab belong to the user who left: its next showing
    // starts afresh.
    void OnLogout() override;

    // The scene chosen for a server game id (the menu scene for ids without a game).
    const std::string& GameSceneFor(std::uint32_t appID) const;
    // Portrait for the kart race and the menu scenes, landscape right otherwise; changed
    // only when it differs.
    void SetScreenOrientation(const std::string& gameScene);

private:
    engine::Routine LoadStartSceneComingFromGame(std::function<void()> customAction);
    // Points the registry at the reloaded scene's screen manager and reopens Tickrush's
    // menu or the last screen of the history.
    void ReopenScreenAfterGame();
    void SignInForLink(const engine::platform::LinkParameters& link);
    void OpenWindowAfterAutologin();
    void ShowStartWindow();
};
