/*
 * Drives the end-of-game leaderboard from the score to the finished list of rows. PostScore shows
 * the score and, for a signed-in online player, posts it before FillScoreboard fetches the list
 * that CreateScoreList turns into rows. Button clicks are passed on as signals, and the On...
 * methods carry out the actions bound to them. The high five flag lives in the store's resource,
 * which also decides the share button and the high five picture. Service callbacks hold a Ref to
 * the popup and test it before use.
 */
#include "src/games/shell/leaderboard_popup.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "src/core/asset_database.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/score_entry.h"
#include "src/games/shell/reflections_popup.h"
#include "src/ui/object_extensions.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/core/deep_link_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

const engine::Color kGuestTint{0.5f, 0.5f, 0.5f, 1.0f};

// A guest's button ignores taps and is tinted grey; anyone else's is live and white.
void SetButtonLive(const engine::Ref<engine::ui::Button>& button, bool live) {
    if (!button) return;
    button->SetEnabled(live);
    if (auto* image = button->image()) image->SetColor(live ? engine::Color::White() : kGuestTint);
}

}  // namespace

bool LeaderboardPopup::IsGuest() const { return user != nullptr && user->isGuest(); }

// The scene database must be taken before the guest check at the end, because ShowPopupGuest reads
// uiDatabase and does nothing while it is null.
void LeaderboardPopup::Initialize() {
    Popup::Initialize();
    SetButtonsState();
    uiDatabase = sceneDatabase ? sceneDatabase() : nullptr;
    popupsManager = ZeltorLibUI::Popups;
    HideShareButtonIfResourceIsNotPublic();
    SetHighFiveImage();
    if (IsGuest()) ShowPopupGuest();
}

void LeaderboardPopup::AddEventListeners() {
    // Each listener tests this Ref before it forwards the click, so a click after the popup is
    // gone does nothing.
    engine::Ref<LeaderboardPopup> self(this);
    if (highFiveButton) highFiveButton->onClick.AddListener([self] {
            if (self) self->onHighFiveButtonClick.Invoke();
        });
    if (reflectionButton) reflectionButton->onClick.AddListener([self] {
            if (self) self->onReflectionButtonClick.Invoke();
        });
    if (shareButton) shareButton->onClick.AddListener([self] {
            if (self) self->onShareButtonClick.Invoke();
        });
    if (replayButton) replayButton->onClick.AddListener([self] {
            if (self) self->onReplayButtonClick.Invoke();
        });
    if (exitButton) exitButton->onClick.AddListener([self] {
            if (self) self->onExitButtonClick.Invoke();
        });
}

void LeaderboardPopup::AssignAssets() {
    // With no asset database the buttons and texts keep the look that the scene gave them.
    if (assetDatabase == nullptr) return;
    const AssetDatabase& a = *assetDatabase;
    AssetDatabase::SkinButton(highFiveButton, a.highFiveButtonUp, a.highFiveButtonHover, a.highFiveButtonDown);
    AssetDatabase::SkinButton(reflectionButton, a.reflectionButtonUp, a.reflectionButtonHover, a.reflectionButtonDown);
    AssetDatabase::SkinButton(replayButton, a.replayButtonUp, a.replayButtonHover, a.replayButtonDown);
    if (exitButton) {
        if (auto* image = exitButton->image()) image->SetSprite(a.exitButton);
    }
    AssetDatabase::SkinText(finalScoreText.Get(), a.finalScoreFont, a.finalScoreTextColor);
    AssetDatabase::SkinText(scoreHeaderText.Get(), a.scoreHeaderFont, a.scoreHeaderTextColor);
    AssetDatabase::SkinText(completeHeaderText.Get(), a.completeHeaderFont, a.completeHeaderTextColor);
    AssetDatabase::SkinText(leaderboardHeaderText.Get(), a.leaderboardHeaderFont, a.leaderboardHeaderTextColor);
}

// Only the high five and reflection buttons depend on the guest state; share, replay and exit are
// left as they are.
void LeaderboardPopup::SetButtonsState() {
    const bool live = !IsGuest();
    SetButtonLive(highFiveButton, live);
    SetButtonLive(reflectionButton, live);
}

// A resource with any status other than Public loses the button; without a store the status is
// unknown and the button is left alone.
void LeaderboardPopup::HideShareButtonIfResourceIsNotPublic() {
    if (!shareButton || persistence == nullptr) return;
    if (persistence->resource.status != Models::ResourceStatus::Public) {
        shareButton->gameObject()->SetActive(false);
    }
}

void LeaderboardPopup::SetHighFiveImage() {
    if (!highFiveButton || persistence == nullptr) return;
    auto* image = highFiveButton->image();
    if (image == nullptr) return;
    image->SetSprite(persistence->resource.user_hifive ? highFiveTrue : highFiveFalse);
}

void LeaderboardPopup::ShowPopupGuest() {
    if (!uiDatabase || !uiDatabase->GuestPopup) return;
    uiDatabase->GuestPopup->SetActive(true);
    // As the last sibling it lies over the other children of the same parent.
    uiDatabase->GuestPopup->transform()->SetAsLastSibling();
}

// The fetch waits for the post's callback, so the new score can already be in the list that comes
// back. Guests and offline players skip the post and go straight to the fetch.
void LeaderboardPopup::PostScore(const Models::GeneralScore& generalScore) {
    if (finalScoreText) finalScoreText->SetText(std::to_string(generalScore.score));
    auto* service = webService;
    const bool offline = webAPI != nullptr && webAPI->isOffline;
    if (IsGuest() || offline || service == nullptr) {
        FillScoreboard();
        return;
    }
    engine::Ref<LeaderboardPopup> self(this);
    service->PostScore(generalScore, [self] {
        if (self) self->FillScoreboard();
    });
}

void LeaderboardPopup::FillScoreboard() {
    auto* service = webService;
    if (service == nullptr) return;
    engine::Ref<LeaderboardPopup> self(this);
    service->GetScores([self](const Models::ScoreResult& results) {
        if (self) self->CreateScoreList(results);
    });
}

// Reduces the scores to one row per player, then sorts and builds the rows. For A 50, B 70, A 90,
// C 70 the second A entry replaces the first in place, giving A 90, B 70, C 70, and the sort keeps
// B ahead of C.
void LeaderboardPopup::CreateScoreList(const Models::ScoreResult& results) {
    if (results.scores.empty()) {
        if (emptyLeaderboardPlaceholder) emptyLeaderboardPlaceholder->gameObject()->SetActive(true);
        return;
    }
    if (emptyLeaderboardPlaceholder) emptyLeaderboardPlaceholder->gameObject()->SetActive(false);
    // Each player's best score; of equal best scores the first one listed.
    std::vector<Models::Scores> best;
    // Maps a player to a position in best. Positions stay valid while the vector grows, because
    // entries are only appended or overwritten until the sort, and the map is not used after it.
    std::unordered_map<std::string, std::size_t> index;
    for (const Models::Scores& entry : results.scores) {
        auto found = index.find(entry.user);
        if (found == index.end()) {
            index.emplace(entry.user, best.size());
            best.push_back(entry);
        } else if (entry.score > best[found->second].score) {
            best[found->second] = entry;
        }
    }
    // A stable sort keeps players with equal scores in the order in which they first appeared in
    // the reply.
    std::stable_sort(best.begin(), best.end(),
                     [](const Models::Scores& a, const Models::Scores& b) { return a.score > b.score; });
    if (!scoreboardContainer) return;
    // Clears the rows of an earlier fill, so a second call does not list the players twice.
    ObjectExtensions::DestroyChildren(scoreboardContainer.Get());
    if (!scoreEntryPrefab) {
        engine::Log::Error("LeaderboardPopup.CreateScoreList: the scene set no scoreEntryPrefab");
        return;
    }
    for (const Models::Scores& entry : best) {
        engine::GameObject* row = engine::Object::Instantiate(scoreEntryPrefab.Get(), scoreboardContainer.Get());
        if (row == nullptr) continue;
        // The template row is kept inactive, so its copy has to be switched on to be seen.
        row->SetActive(true);
        if (auto* score = row->GetComponent<ScoreEntry>()) score->Init(entry.user, entry.score);
    }
}

// The flag is not touched here; it changes in HighFiveComplete once the service calls back, so a
// request that gets no callback leaves the picture as it was.
void LeaderboardPopup::OnHighFive() {
    if (IsGuest()) {
        ShowPopupGuest();
        return;
    }
    auto* service = webService;
    if (service == nullptr || persistence == nullptr) return;
    engine::Ref<LeaderboardPopup> self(this);
    service->PostHighFive(persistence->resource.id, [self] {
        if (self) self->HighFiveComplete();
    });
}

// Flips the flag instead of setting it: false becomes true, and a second completed request turns
// it back to false.
void LeaderboardPopup::HighFiveComplete() {
    if (persistence == nullptr) return;
    persistence->resource.user_hifive = !persistence->resource.user_hifive;
    SetHighFiveImage();
}

void LeaderboardPopup::OnReflection() {
    if (IsGuest()) {
        ShowPopupGuest();
        return;
    }
    if (!uiDatabase || popupsManager == nullptr || persistence == nullptr) return;
    auto* popup = dynamic_cast<ReflectionsPopup*>(popupsManager->AddPopup(uiDatabase->ReflectionPopup.Get()));
    // Covers both a null result from AddPopup and a popup of another type, since dynamic_cast
    // gives null for either.
    if (popup == nullptr) {
        engine::Log::Error("LeaderboardPopup.OnReflection: the scene's ReflectionPopup has no ReflectionsPopup");
        return;
    }
    // The popup receives its resource only after the manager has added it, so its setup cannot
    // rely on having one.
    popup->SetResource(persistence->resource);
}

void LeaderboardPopup::ShareResource() {
    if (deepLink == nullptr || persistence == nullptr) return;
    deepLink->GenerateLink(persistence->resource);
}

// Hides the leaderboard before the callback, so the game restarts with it already off; with no
// RestartGame set, hiding is all that happens.
void LeaderboardPopup::OnReplay() {
    gameObject()->SetActive(false);
    if (RestartGame) RestartGame();
}

// Leaves the popup showing, unlike OnReplay; what happens next is up to EndGame.
void LeaderboardPopup::OnExit() {
    if (EndGame) EndGame();
}

}  // namespace ZeltorKorvo::Panels
