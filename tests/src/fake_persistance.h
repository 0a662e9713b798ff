/*
 * Implements the persistence interface on plain public members, so a test can seed a value
 * beforehand and inspect it afterwards. Saving a session, edited resource or class copies it into
 * a new shared object, and a null pointer means that nothing is stored. Calls with no stored
 * counterpart here throw, apart from LoadUserJson, which does nothing.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "src/data/i_persistance.h"

// An in-memory persistence service for tests that need the registry's stored user or
// language without the preferences and files behind the real adapter.
class FakePersistance : public IPersistance {
public:
    FakePersistance() = default;
    // Sets the user type alone; the user's other fields keep their defaults.
    explicit FakePersistance(std::string userType) { user.userType = std::move(userType); }

    // Hands out the stored object itself, so a caller that modifies it changes what later loads
    // see. Null until a session is saved.
    std::shared_ptr<SessionData> LoadSessionData() override { return session; }
    // Throws so that a test reaching this call stops instead of going on with invented behaviour.
    void ClearSessionData() override { throw std::logic_error("not offered"); }
    // Allocates a new copy, so pointers handed out earlier keep showing the previous session.
    void SaveSessionData(const SessionData& data) override { session = std::make_shared<SessionData>(data); }
    void SaveGame(ZeltorKorvoGames::UI::Screens::GameID value) override { game = value; }
    ZeltorKorvoGames::UI::Screens::GameID GetSavedGame() override { return game; }
    std::shared_ptr<ZeltorKorvoGames::Core::Resource> GetEditResourceData() override { return edit; }
    void SaveGrade(int gradeId) override { grade = gradeId; }
    Core::User GetUser() override { return user; }
    void SetUser(const Core::User& value) override { user = value; }
    void SaveLoggedAsGuest() override { session = std::make_shared<SessionData>(SessionData{"guest"}); }
    ClassroomData LoadClassroomData() override { throw std::logic_error("not offered"); }
    int GetSelectedGrade() override { return grade; }
    void SaveEditData(const ZeltorKorvoGames::Core::Resource& resource) override {
        edit = std::make_shared<ZeltorKorvoGames::Core::Resource>(resource);
    }
    void ClearEditData() override { edit.reset(); }
    int GetSelectedClass() override { return classId; }
    std::string GetSelectedClassName() override { return className; }
    void SetSelectedClass(int value) override { classId = value; }
    void SetSelectedClassName(const std::string& value) override { className = value; }
    void SaveClassData(const ClassInfo& info) override { classInfo = std::make_shared<ClassInfo>(info); }
    std::shared_ptr<ClassInfo> GetClassInfo() override { return classInfo; }
    // The user is already in memory, set by the constructor or SetUser, so there is nothing to
    // read.
    void LoadUserJson() override {}
    std::string GetSavedLanguage() override { return language; }
    void SaveCurrentLanguage(const std::string& code) override { language = code; }
    void SetCurrentSpriteAvatar(std::shared_ptr<engine::media::Sprite> sprite) override { avatar = std::move(sprite); }
    std::shared_ptr<engine::media::Sprite> GetCurrentAvatarSprite() override { return avatar; }
    // Drops the session, the edit data and the class selection. User, language, avatar, game and
    // grade survive, so a test that needs them reset must do it itself.
    void ClearUserSession() override {
        session.reset();
        edit.reset();
        classInfo.reset();
        classId = 0;
        className.clear();
    }

    Core::User user;
    std::string language = "en";
    std::shared_ptr<SessionData> session;
    std::shared_ptr<ZeltorKorvoGames::Core::Resource> edit;
    std::shared_ptr<ClassInfo> classInfo;
    std::shared_ptr<engine::media::Sprite> avatar;
    ZeltorKorvoGames::UI::Screens::GameID game = ZeltorKorvoGames::UI::Screens::GameID::noGame;
    // What GetSelectedGrade returns until SaveGrade is called.
    int grade = -10;
    int classId = 0;
    std::string className;
};
