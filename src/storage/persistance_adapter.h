#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/data/i_persistance.h"
#include "src/data/player_preferences.h"

namespace ZeltorKorvo {
class User;
}

// The screen UI's persistence: preference keys, one JSON file per user
// ("<user id>_USER_DATA.json" in the offline store's Json folder) and in-memory values
// the screens hand to each other. It reads and edits the signed-in user through the hub's
// user, which `hubUser` gives (null without a hub).
class PersistanceAdapter : public IPersistance {
public:
    explicit PersistanceAdapter(std::function<ZeltorKorvo::User*()> hubUser);

    std::shared_ptr<SessionData> LoadSessionData() override;
    void ClearSessionData() override;
    void SaveSessionData(const SessionData& data) override;
    void SaveGame(ZeltorKorvoGames::UI::Screens::GameID game) override;
    ZeltorKorvoGames::UI::Screens::GameID GetSavedGame() override;
    std::shared_ptr<ZeltorKorvoGames::Core::Resource> GetEditResourceData() override;
    void SaveGrade(int gradeId) override;
    Core::User GetUser() override;
    void SetUser(const Core::User& user) override;
    void SaveLoggedAsGuest() override;
    ClassroomData LoadClassroomData() override;
    int GetSelectedGrade() override;
    void SaveEditData(const ZeltorKorvoGames::Core::Resource& resource) override;
    void ClearEditData() override { editResource_.reset(); }
    int GetSelectedClass() override;
    std::string GetSelectedClassName() override;
    void SetSelectedClass(int classId) override;
    void SetSelectedClassName(const std::string& name) override;
    void SaveClassData(const ClassInfo& info) override;
    std::shared_ptr<ClassInfo> GetClassInfo() override;
    void LoadUserJson() override;
    std::string GetSavedLanguage() override;
    void SaveCurrentLanguage(const std::string& code) override;
    void SetCurrentSpriteAvatar(std::shared_ptr<engine::media::Sprite> sprite) override;
    std::shared_ptr<engine::media::Sprite> GetCurrentAvatarSprite() override;
    void ClearUserSession() override;
    std::string GetUserType() override;

    // Writes playerLocalPrefs to the user's file, replacing it.
    void SavePlayerLocalPrefs();
    // The signed-in user's file; "" without a signed-in user.
    std::string GetUserDataPath();
    const ZeltorKorvoGames::Core::Models::PlayerPreferences& playerLocalPrefs() const { return playerLocalPrefs_; }

    // The user type of a guest's session.
    static constexpr const char* GuestUserType = "guest";
    static constexpr int NoGrade = -10;

private:
    ZeltorKorvo::User* SignedIn() const;
    std::string GradeKey() const;
    void CreateDefaultPrefs(const Core::User& user);

    std::function<ZeltorKorvo::User*()> hubUser_;
    std::shared_ptr<SessionData> sessionData_;
    std::shared_ptr<ZeltorKorvoGames::Core::Resource> editResource_;
    ZeltorKorvoGames::Core::Models::PlayerPreferences playerLocalPrefs_;
    std::shared_ptr<engine::media::Sprite> currentAvatarSprite_;
    std::shared_ptr<ClassInfo> savedClassInfo_;
};
