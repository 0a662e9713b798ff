#pragma once

#include <memory>
#include <string>

#include "src/data/class_info.h"
#include "src/data/game_id.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_user.h"
#include "src/data/session_data.h"

namespace engine::media {
class Sprite;
}

// The screen UI's small settings and the data its screens hand to each other: keys in
// the preferences, one file per user, and values kept in memory.
class IPersistance {
public:
    virtual ~IPersistance() = default;

    // Null until saved.
    virtual std::shared_ptr<SessionData> LoadSessionData() = 0;
    // Not offered: throws std::logic_error.
    virtual void ClearSessionData() = 0;
    virtual void SaveSessionData(const SessionData& data) = 0;
    // Stores the game under "CURRENT_SELECTED_GAME" and in the user's file.
    virtual void SaveGame(ZeltorKorvoGames::UI::Screens::GameID game) = 0;
    // The game of the user's preferences as last loaded or saved.
    virtual ZeltorKorvoGames::UI::Screens::GameID GetSavedGame() = 0;
    // Null until saved.
    virtual std::shared_ptr<ZeltorKorvoGames::Core::Resource> GetEditResourceData() = 0;
    // Stores the grade under the user name + "_GRADE" and in the user's file.
    virtual void SaveGrade(int gradeId) = 0;
    // A new record from the signed-in user; an empty one without a user.
    virtual Core::User GetUser() = 0;
    // Copies the edited fields into the signed-in user's record; nothing is sent.
    virtual void SetUser(const Core::User& user) = 0;
    // A session whose user type is the guest's (none of the service's groups).
    virtual void SaveLoggedAsGuest() = 0;
    // Not offered: throws std::logic_error.
    virtual ClassroomData LoadClassroomData() = 0;
    // -10 when the user never chose one.
    virtual int GetSelectedGrade() = 0;
    virtual void SaveEditData(const ZeltorKorvoGames::Core::Resource& resource) = 0;
    // No resource is held for editing afterwards (the editor then makes a new one).
    virtual void ClearEditData() = 0;
    // 0 when none.
    virtual int GetSelectedClass() = 0;
    virtual std::string GetSelectedClassName() = 0;
    virtual void SetSelectedClass(int classId) = 0;
    virtual void SetSelectedClassName(const std::string& name) = 0;
    virtual void SaveClassData(const ClassInfo& info) = 0;
    // Null until saved.
    virtual std::shared_ptr<ClassInfo> GetClassInfo() = 0;
    // Loads the signed-in user's file, creating it with defaults when it is missing or
    // unreadable.
    virtual void LoadUserJson() = 0;
    // The language code stored under "SavedLang"; "en" when none.
    virtual std::string GetSavedLanguage() = 0;
    virtual void SaveCurrentLanguage(const std::string& code) = 0;
    virtual void SetCurrentSpriteAvatar(std::shared_ptr<engine::media::Sprite> sprite) = 0;
    virtual std::shared_ptr<engine::media::Sprite> GetCurrentAvatarSprite() = 0;

    // Forgets what belongs to the user who signed out: the session, the resource being
    // edited, the class handed over and the selected class.
    virtual void ClearUserSession() = 0;

    // The signed-in user's group ("teacher", "parent", "student"); "" without a user.
    virtual std::string GetUserType() { return GetUser().userType; }
};
