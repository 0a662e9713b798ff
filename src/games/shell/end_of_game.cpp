/*
 * Opens the leaderboard with the final score and then branches on the resource in the store. An
 * unassigned resource has its score posted at once. An assigned one with a score of at least 1
 * gets the completion popup as well, and its complete button sends the reflection and then hands
 * text and score to the completion queue. The button callbacks run after this call has returned,
 * so they hold the hub and the popups through Refs and test these again before use.
 */
#include "src/games/shell/end_of_game.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_analytics.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/core/ui_database.h"
#include "src/data/api_game_ids.h"
#include "src/data/game_id.h"
#include "src/data/game_type_converter.h"
#include "src/data/persistence.h"
#include "src/data/score_records.h"
#include "src/data/user.h"
#include "src/games/shell/complete_assignment_popup.h"
#include "src/games/shell/game_services.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

using ZeltorKorvoGames::UI::Screens::GameTypeConverter;

void EndOfGame::ShowLeaderboard(ZeltorLib& hub, const Models::GeneralScore& generalScore,
                                std::function<void()> ShowStartScene, std::function<void()> ShowGameList) {
    const auto& uiDatabase = hub.uiDatabase;
    const Games::GameServices services = Games::GameServices::FromHub();
    auto* popups = ZeltorLibUI::Popups;
    // Without a UI database or a popup stack nothing is shown, no score is posted and neither
    // callback is kept.
    if (!uiDatabase || popups == nullptr) return;
    auto* leaderboard = dynamic_cast<LeaderboardPopup*>(popups->AddPopup(uiDatabase->LeaderboardPopup.Get()));
    if (leaderboard == nullptr) {
        engine::Log::Error("ZeltorLib.ShowLeaderboard: the scene's LeaderboardPopup has no LeaderboardPopup component");
        return;
    }
    leaderboard->Initialize();
    if (leaderboard->finalScoreText) leaderboard->finalScoreText->SetText(std::to_string(generalScore.score));
    // No points is no cause for praise: the heading then cheers the child on instead.
    if (leaderboard->completeHeaderText) {
        const char* heading = generalScore.score > 0 ? "leaderboard_game_complete" : "leaderboard_keep_trying";
        // A LocalizedText writes the string of its own key, so the key is swapped and the
        // component refreshed. Without one the translated heading is set on the text directly.
        if (auto* localized = leaderboard->completeHeaderText->gameObject()->GetComponent<LocalizedText>()) {
            localized->key = heading;
            localized->text = leaderboard->completeHeaderText;
            localized->UpdateString();
        } else {
            leaderboard->completeHeaderText->SetText(LocalizationManger::Localize(heading));
        }
    }
    leaderboard->RestartGame = ShowStartScene;
    engine::Ref<engine::GameObject> leaderboardObject = leaderboard->gameObject();
    // The popup is taken off the stack before the game list is shown. The stack is looked up again
    // here, since it may be gone by the time the button is pressed.
    leaderboard->EndGame = [leaderboardObject, ShowGameList] {
        if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->RemovePopup(leaderboardObject.Get());
        if (ShowGameList) ShowGameList();
    };
    // A copy, so the callbacks below finish the resource that was played even if the store has
    // moved on to another one.
    const Models::Resource resource = services.store->resource;
    // Only an unassigned resource posts its score right here; for an assigned one that waits for
    // the complete button.
    if (!resource.assigned) {
        leaderboard->PostScore(generalScore);
        return;
    }
    // With a score of 0 an assigned resource stays uncompleted: the leaderboard is all that shows,
    // and nothing is posted.
    if (generalScore.score < 1) return;
    auto* complete =
        dynamic_cast<completeAssignmentPopup*>(popups->AddPopup(uiDatabase->completeAssignmentPopup.Get()));
    if (complete == nullptr) return;
    complete->Initialize();
    engine::Ref<ZeltorLib> self(&hub);
    if (complete->retry) complete->retry->onClick.AddListener([ShowStartScene] {
            if (ShowStartScene) ShowStartScene();
        });
    if (complete->exitGame) complete->exitGame->onClick.AddListener([self] {
            if (self && self->zeltorLibLifeCycle) self->zeltorLibLifeCycle->OnExitGame({});
        });
    if (complete->scoreText) complete->scoreText->SetText(std::to_string(generalScore.score));
    engine::Ref<completeAssignmentPopup> popupRef(complete);
    engine::Ref<LeaderboardPopup> leaderboardRef(leaderboard);
    if (complete->completeButton) {
        // Clears listeners added earlier at run time, so that one press does not send the
        // completion through them too.
        complete->completeButton->onClick.RemoveAllListeners();
        complete->completeButton->onClick.AddListener([self, services, popupRef, leaderboardRef, generalScore, resource] {
            if (!self) return;
            // Read at the press, not when the popup opens, so it is the text as the student left
            // it; empty when the popup or its field is gone.
            const std::string text = popupRef && popupRef->reflection ? popupRef->reflection->text() : std::string();
            if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show("", false);
            auto* service = services.service;
            if (service == nullptr) return;
            service->PostReflection(text, resource.id, {});
            auto* completions = services.completions;
            // Without a queue or a user the completion cannot be kept, so the score goes out
            // through the leaderboard as for an unassigned resource.
            if (completions == nullptr || services.user == nullptr) {
                if (leaderboardRef) leaderboardRef->PostScore(generalScore);
                return;
            }
            // Kept with its score until the service has both: without a connection they are
            // sent later, as they were made.
            completions->Complete(
                services.user->ID(), resource.id, text,
                [self, resource] {
                    // The resource holds the service's number for the game, so it is mapped to the
                    // app's own game id and then to its name for the report. The game is left only
                    // after that.
                    ZeltorAnalytics::Instance().ResourceAssignmentCompleted(
                        ZeltorKorvoGames::UI::Screens::ToString(GameTypeConverter::GetGames(static_cast<APIGameIDs>(resource.game))), resource.id);
                    if (self && self->zeltorLibLifeCycle) self->zeltorLibLifeCycle->OnExitGame({});
                },
                // The no-connection notice says that the completion is kept: the one that
                // shows already, or the one that follows.
                [self] {
                    auto* db = self ? self->uiDatabase.get() : nullptr;
                    // A missing database or popup, or a popup that is not active, gives nullptr
                    // and leads to NoteCompletionKept, which is called on the class and so works
                    // even when the hub object is gone.
                    auto* notice = db != nullptr && db->NoConnectionPopup && db->NoConnectionPopup->activeSelf()
                                       ? db->NoConnectionPopup->GetComponent<Panels::ConfirmationPopup>()
                                       : nullptr;
                    if (notice != nullptr) {
                        notice->SetMessage(LocalizationManger::Localize("assignment_completion_kept"));
                    } else {
                        ZeltorLib::NoteCompletionKept();
                    }
                },
                generalScore);
        });
    }
    // The reflection is the student's own text: never at a level the terminal shows.
    engine::Log::Info("ReflectionSENT: " + (complete->reflection ? complete->reflection->text() : std::string()));
}

}  // namespace ZeltorKorvo
