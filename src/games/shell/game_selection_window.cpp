/*
 * Runs the game picker: each showing rewires the toggles and the launch button, highlights the
 * saved or default game and refreshes the badges. A toggle that turns on passes through
 * OnToggleChanged to onAnyGameSelectButtonClick, whose bound listener SelectGame fills the card.
 * The launch button reaches LaunchGame the same way, through RaiseLaunch and its signal. So
 * gameDataList must be filled and both signals bound before Initialize runs, or the first
 * highlight reaches nobody.
 */
#include "src/games/shell/game_selection_window.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "src/core/audio_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_selection_button.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::UI {

// Reads the list that the builder fills, not anything Initialize sets, so the picker need not have
// been shown yet. Ids are compared as plain integers, so an unknown number simply finds no entry.
std::shared_ptr<engine::media::Sprite> GameSelectionWindow::LogoOf(const UIDatabase* db, int gameId) {
    if (db == nullptr || !db->GameSelectionWindow) return nullptr;
    auto* window = db->GameSelectionWindow->GetComponent<GameSelectionWindow>();
    if (window == nullptr) return nullptr;
    for (const auto& game : window->gameDataList) {
        if (static_cast<int>(game.ID) == gameId) return game.gameLogoSprite;
    }
    return nullptr;
}

void GameSelectionWindow::Initialize() {
    const int saved = services.store != nullptr ? services.store->LoadSelectedGameID() : 0;
    // A negative saved value counts as 0, which means no saved game and leads to the default
    // below.
    selectedGameID = static_cast<APIGameIDs>(saved < 0 ? 0 : saved);
    // Judged on the saved id, before the default may replace it; SelectGame judges again for the
    // game that ends up highlighted.
    UpdateCloseButton(selectedGameID);
    // A saved id the picker does not offer (a link may name one) highlights the default too.
    if (selectedGameID == static_cast<APIGameIDs>(0) || Find(selectedGameID) == nullptr) selectedGameID = defaultGame;

    if (launchGameButton) {
        // Initialize runs on every showing; without clearing first, one click would raise the
        // launch once per showing so far.
        launchGameButton->onClick.RemoveAllListeners();
        launchGameButton->onClick.AddListener(this, &GameSelectionWindow::RaiseLaunch);
    }
    // One reachability check for all badges: the badges of an offline app send nothing.
    const bool offline = services.webAPI != nullptr && services.webAPI->CheckIsOffline();
    for (std::size_t i = 0; i < gameDataList.size(); ++i) {
        GameSelectData& entry = gameDataList[i];
        SpriteToggle* toggle = entry.toggle.Get();
        if (toggle == nullptr) continue;
        toggle->onValueChanged.RemoveAllListeners();
        toggle->spriteOn = highlightButtonGraphic;
        toggle->spriteOff = unselectedButtonGraphic;
        // A toggle left on from the last showing gets its on sprite back at the frame's end.
        if (auto* image = dynamic_cast<engine::ui::Image*>(toggle->targetGraphic.Get())) {
            image->SetSprite(unselectedButtonGraphic);
        }
        engine::Ref<GameSelectionWindow> self(this);
        // The listener holds the index, not the entry's address, which a change to the list could
        // leave dangling. It must be in place before the toggle is turned on below, because that
        // event is what fills the card.
        toggle->onValueChanged.AddListener([self, i](bool isOn) {
            if (self) self->OnToggleChanged(i, isOn);
        });
        if (entry.ID == selectedGameID) {
            // A toggle already on raises nothing when set again; the game is highlighted
            // all the same.
            if (toggle->isOn()) {
                OnToggleChanged(i, true);
            } else {
                toggle->SetIsOn(true);
            }
        }
        if (GameSelectionButton* badge = entry.assignmentRequester.Get()) {
            // The id has to be set first: Refresh uses it to pick the loader.
            badge->id = entry.ID;
            if (!offline) badge->Refresh();
        }
    }
    // The relays keep their listeners across showings, so the sounds are added once.
    if (!soundsAdded_ && services.audioManager != nullptr) {
        services.audioManager->AddAudioListeners(gameObject());
        // Without an audio manager the flag stays false, so a later showing tries again.
        soundsAdded_ = true;
    }
}

void GameSelectionWindow::OnToggleChanged(std::size_t index, bool isOn) {
    if (index >= gameDataList.size()) return;
    // Moving from one game to another can also report the toggle that went off; only the one that
    // went on selects a game.
    if (!isOn) return;
    // The handlers may rebuild the list; they get a copy.
    const GameSelectData copy = gameDataList[index];
    onAnyGameSelectButtonClick.Invoke(copy);
}

// Changes the window only. The app settings keep the earlier choice until LaunchGame.
void GameSelectionWindow::SelectGame(const GameSelectData& entry) {
    selectedGameID = entry.ID;
    if (gameTitle) {
        gameTitle->SetText(entry.gameTitle);
        gameTitle->SetColor(entry.gameTitleColor);
    }
    if (gameDescription) {
        gameDescription->SetText(LocalizationManger::Localize(entry.gameDescription));
        gameDescription->SetColor(entry.gameDescriptionColor);
    }
    if (featureGraphic) featureGraphic->SetSprite(entry.featureSprite);
    if (gameLogo) gameLogo->gameObject()->SetActive(false);
    auto* events = engine::ui::EventSystem::current();
    currentlySelected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    UpdateCloseButton(selectedGameID);
}

// The id is written to the settings before the life cycle is looked up, so it stays written even
// if there is no life cycle and just the error is logged. The lookup itself may be an empty
// callable, hence the test before the call.
void GameSelectionWindow::LaunchGame() {
    auto* settings = services.appSettings;
    if (settings == nullptr) {
        engine::Log::Error("GameSelectionWindow: no hub; the game cannot be launched");
        return;
    }
    settings->Set(static_cast<int>(selectedGameID));
    if (auto* lifeCycle = services.lifeCycle ? services.lifeCycle() : nullptr) {
        lifeCycle->SelectGame(selectedGameID);
    } else {
        engine::Log::Error("GameSelectionWindow: the hub has no life cycle; the game cannot be launched");
    }
}

// The highlighted but unlaunched game is not saved here, so the next showing starts from the
// stored id again.
void GameSelectionWindow::Close() {
    auto* db = services.sceneDatabase ? services.sceneDatabase() : nullptr;
    if (db != nullptr && ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(db->GameListWindow.Get());
}

// The pointer refers into gameDataList and holds only until that list is changed.
const GameSelectData* GameSelectionWindow::Find(APIGameIDs id) const {
    for (const auto& entry : gameDataList) {
        if (entry.ID == id) return &entry;
    }
    return nullptr;
}

// With no settings the app id counts as 0, which hides the button. For example, app id 5 shows it
// for kartlane but hides it for tickrush, and app id 11 hides it for every game.
void GameSelectionWindow::UpdateCloseButton(APIGameIDs gameId) {
    if (!closeButton) return;
    auto* settings = services.appSettings;
    const std::uint32_t appID = settings != nullptr ? settings->appID : 0;
    const bool visible = appID != 0 && appID != 11 && gameId != APIGameIDs::tickrush;
    closeButton->gameObject()->SetActive(visible);
}

void GameSelectionWindow::RaiseLaunch() { onLaunchGameButtonClick.Invoke(); }

}  // namespace ZeltorKorvo::UI
