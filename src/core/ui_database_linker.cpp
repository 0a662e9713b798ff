/*
 * Prepares a scene's popups and passes its database to the hub once the scene starts. Each linker
 * registers itself on waking, and its Start then puts the loading widget and leaderboard into
 * their initial state before calling the hub. The menu linker passes on a database it was given,
 * while the game linker assembles one from its own fields.
 */
#include "src/core/ui_database_linker.h"

#include "engine/core/log.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"

namespace ZeltorKorvo {

engine::Ref<UIDatabaseLinker>& UIDatabaseLinker::Live() {
    static engine::Ref<UIDatabaseLinker> live;
    return live;
}

UIDatabaseLinker* UIDatabaseLinker::Instance() { return Live().Get(); }

void UIDatabaseLinker::Awake() {
    // A later linker simply replaces the earlier one, so the newest scene wins.
    Live() = this;
}

void StartUIDatabaseLinker::Start() {
    if (!sceneDatabase) {
        engine::Log::Error("StartUIDatabaseLinker: the scene set no UIDatabase");
        return;
    }
    if (sceneDatabase->LoadingWidget) {
        // The widget ends up hidden, but has been through one activation before the hub receives
        // it.
        sceneDatabase->LoadingWidget->SetActive(true);
        sceneDatabase->LoadingWidget->SetActive(false);
    }
    if (sceneDatabase->LeaderboardPopup) sceneDatabase->LeaderboardPopup->SetActive(false);
    // Tested after the popups are hidden, so a scene opened without the hub still starts with them
    // closed.
    if (zeltorLib == nullptr) {
        engine::Log::Error("StartUIDatabaseLinker: no hub; start from the \"Boot\" scene");
        return;
    }
    zeltorLib->OnUIDatabaseReady(sceneDatabase);
}

void GameUIDatabaseLinker::Start() {
    // Only an inactive widget goes through the on-off cycle; one that is already showing stays on.
    if (LoadingWidget && !LoadingWidget->activeSelf()) {
        LoadingWidget->SetActive(true);
        LoadingWidget->SetActive(false);
    }
    if (LeaderboardPopup) LeaderboardPopup->SetActive(false);
    // Entries not assigned below stay empty Refs, so users of a game scene's database must test an
    // entry before using it.
    auto database = std::make_shared<UI::UIDatabase>();
    database->LoadingWidget = LoadingWidget;
    database->LeaderboardPopup = LeaderboardPopup;
    database->ReflectionPopup = ReflectionsPopup;
    database->ImageInspectorPopup = ImageInspectorPopup;
    database->GuestPopup = GuestPopup;
    database->completeAssignmentPopup = FinishAssignmentPopup;
    database->NotificationPopup = NotificationPopup;
    database->NoConnectionPopup = NoConnectionPopup;
    if (zeltorLib == nullptr) {
        engine::Log::Error("GameUIDatabaseLinker: no hub; start from the \"Boot\" scene");
        return;
    }
    zeltorLib->OnUIDatabaseReady(database);
}

}  // namespace ZeltorKorvo
