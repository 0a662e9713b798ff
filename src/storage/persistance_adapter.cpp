/*
 * Keeps the screens' state in three places: values in memory, keys in the engine's preferences,
 * and one JSON file named after the signed-in user's id. Access to the user goes through SignedIn,
 * so edits, grade keys and file paths follow whoever the hub reports at that moment. SaveGame and
 * SaveGrade set a preference key, change the in-memory record and rewrite the whole file.
 * LoadUserJson works the other way and falls back to defaults. GetSavedGame reads only the
 * in-memory record, so the game stored in the file shows up there only after LoadUserJson has run.
 */
#include "src/storage/persistance_adapter.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/prefs/prefs.h"
#include "src/data/owner_only_file.h"
#include "src/data/user.h"
#include "src/storage/local_storage.h"
#include "engine/json/record_io.h"

namespace {

using ZeltorKorvoGames::Core::Models::PlayerPreferences;
using ZeltorKorvoGames::UI::Screens::GameID;

constexpr const char* kSelectedGame = "CURRENT_SELECTED_GAME";
constexpr const char* kSelectedClass = "SELECTED_CLASS";
constexpr const char* kSelectedClassName = "SELECTED_CLASSNAME";
constexpr const char* kSavedLang = "SavedLang";

engine::Prefs& Prefs() { return engine::Prefs::Current(); }

// The offline store's Json folder; the same folder under the data path before a store woke.
std::string JsonFolder() {
    const std::string& folder = Storage::LocalStorage::JsonPath();
    if (!folder.empty()) return folder;
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "Json").string();
}

}  // namespace

PersistanceAdapter::PersistanceAdapter(std::function<ZeltorKorvo::User*()> hubUser) : hubUser_(std::move(hubUser)) {}

ZeltorKorvo::User* PersistanceAdapter::SignedIn() const {
    // Calling an empty std::function throws, so a missing hub is tested first and counts as no
    // user.
    ZeltorKorvo::User* user = hubUser_ ? hubUser_() : nullptr;
    // A user whose data has not arrived counts as signed out. GetUser and SetUser rely on this
    // when they dereference data() without a check of their own.
    return user != nullptr && user->HasData() ? user : nullptr;
}

// Keeps the grades of several users on one device apart: the user name "ana" gives "ana_GRADE".
// Without a signed-in user the key is plain "_GRADE", which all signed-out use shares.
std::string PersistanceAdapter::GradeKey() const {
    ZeltorKorvo::User* user = SignedIn();
    return (user != nullptr ? user->Username() : std::string()) + "_GRADE";
}

std::shared_ptr<SessionData> PersistanceAdapter::LoadSessionData() { return sessionData_; }

void PersistanceAdapter::ClearSessionData() { throw std::logic_error("ClearSessionData is not implemented"); }

// Replaces the object instead of changing it, so a pointer handed out earlier by LoadSessionData
// keeps the old values.
void PersistanceAdapter::SaveSessionData(const SessionData& data) { sessionData_ = std::make_shared<SessionData>(data); }

// The enum is stored as its integer, in the key as well as in the file, so renumbering the
// enumerators would change the meaning of choices already saved.
void PersistanceAdapter::SaveGame(GameID game) {
    const auto value = static_cast<int>(game);
    Prefs().SetInt(kSelectedGame, value);
    engine::Log::Info("selected game index: " + std::to_string(value));
    playerLocalPrefs_.savedGame = value;
    SavePlayerLocalPrefs();
}

GameID PersistanceAdapter::GetSavedGame() { return static_cast<GameID>(playerLocalPrefs_.savedGame); }

std::shared_ptr<ZeltorKorvoGames::Core::Resource> PersistanceAdapter::GetEditResourceData() { return editResource_; }

// The grade goes to two places with different names: the key is built from the user name, the file
// from the user's id. GetSelectedGrade reads the key, not the field in the file.
void PersistanceAdapter::SaveGrade(int gradeId) {
    Prefs().SetInt(GradeKey(), gradeId);
    playerLocalPrefs_.selectedGrade = gradeId;
    SavePlayerLocalPrefs();
}

Core::User PersistanceAdapter::GetUser() {
    Core::User out;
    // Set before the user is looked up, so the avatar picture is also returned when no user is
    // signed in.
    out.avatarSprite = currentAvatarSprite_;
    ZeltorKorvo::User* user = SignedIn();
    // The guest tries the app without an account: with no user, or as the shared guest.
    const bool guestSession = sessionData_ && sessionData_->userType == GuestUserType;
    // Without a user, only the session's type can tell a guest, and the remaining fields keep
    // their defaults.
    if (user == nullptr) {
        out.isGuest = guestSession;
        return out;
    }
    out.isGuest = user->isGuest();
    const auto& data = *user->data();
    out.userID = data.id;
    out.name = data.first_name;
    out.lastName = data.last_name;
    out.grade = data.grade;
    out.career = data.career.name;
    out.username = data.username;
    out.language = data.language;
    out.email = data.email;
    out.birthYear = data.birth_year;
    out.avatar = data.avatar;
    out.userType = data.group;
    out.birthDay = data.birth_day;
    // The screens keep from the guest what needs an account of one's own.
    out.isGuest = user->isGuest();
    return out;
}

void PersistanceAdapter::SetUser(const Core::User& user) {
    ZeltorKorvo::User* hub = SignedIn();
    if (hub == nullptr) {
        engine::Log::Warning("PersistanceAdapter: no signed-in user to edit");
        return;
    }
    // The edit is made on a copy of the whole record, so what is not assigned below, such as the
    // id, the career, the group and the birth day, passes through SetData unchanged.
    ZeltorKorvo::Models::UserData data = *hub->data();
    data.first_name = user.name;
    data.last_name = user.lastName;
    data.grade = user.grade;
    data.username = user.username;
    data.language = user.language;
    data.email = user.email;
    data.birth_year = user.birthYear;
    data.avatar = user.avatar;
    hub->SetData(data);
}

// Starts a fresh session, dropping whatever the earlier one held. GetUser compares this type when
// no user is signed in.
void PersistanceAdapter::SaveLoggedAsGuest() {
    auto session = std::make_shared<SessionData>();
    session->userType = GuestUserType;
    sessionData_ = std::move(session);
}

ClassroomData PersistanceAdapter::LoadClassroomData() { throw std::logic_error("LoadClassroomData is not implemented"); }

// NoGrade (-10) comes back when no grade was saved under the current user's key.
int PersistanceAdapter::GetSelectedGrade() { return Prefs().GetInt(GradeKey(), NoGrade); }

// Keeps a copy, so assigning to the caller's resource later does not replace the stored one. It
// stays until ClearEditData, ClearUserSession or the next call.
void PersistanceAdapter::SaveEditData(const ZeltorKorvoGames::Core::Resource& resource) {
    editResource_ = std::make_shared<ZeltorKorvoGames::Core::Resource>(resource);
}

int PersistanceAdapter::GetSelectedClass() { return Prefs().GetInt(kSelectedClass, 0); }

std::string PersistanceAdapter::GetSelectedClassName() { return Prefs().GetString(kSelectedClassName, ""); }

void PersistanceAdapter::SetSelectedClass(int classId) { Prefs().SetInt(kSelectedClass, classId); }

void PersistanceAdapter::SetSelectedClassName(const std::string& name) { Prefs().SetString(kSelectedClassName, name); }

void PersistanceAdapter::SaveClassData(const ClassInfo& info) { savedClassInfo_ = std::make_shared<ClassInfo>(info); }

std::shared_ptr<ClassInfo> PersistanceAdapter::GetClassInfo() { return savedClassInfo_; }

void PersistanceAdapter::CreateDefaultPrefs(const Core::User& user) {
    // The braces fill the record by position, so a change in the order of its fields must be
    // matched here.
    playerLocalPrefs_ = PlayerPreferences{user.userID, NoGrade, 0, user.name};
    SavePlayerLocalPrefs();
}

void PersistanceAdapter::LoadUserJson() {
    const Core::User user = GetUser();
    const std::string path = GetUserDataPath();
    // The preferences in memory are left as they were, since without a user there is no file name
    // to look for.
    if (path.empty()) {
        engine::Log::Warning("PersistanceAdapter: no signed-in user; the user's file is not loaded");
        return;
    }
    std::error_code ec;
    // With the error_code overload a failed check gives false instead of throwing, and so leads to
    // the defaults as well.
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::Info(path + " doesnt exists. Creating Default Json");
        CreateDefaultPrefs(user);
        return;
    }
    engine::Log::Info(path + " exists");
    const std::optional<std::string> text = ZeltorKorvo::OwnerOnlyFile::Read(path);
    // This first text is the reason logged when Read gives nothing; the later steps can replace it
    // with their own.
    std::string error = "unreadable";
    std::optional<PlayerPreferences> prefs;
    if (text) {
        const std::optional<engine::json::Json> value = engine::json::Parse(*text, &error);
        // Text such as "[1, 2]" is valid JSON but no record. It gets its own reason here and is
        // not passed to FromJson.
        if (value && !value->is_object()) error = "not an object";
        if (value && value->is_object()) prefs = engine::json::FromJson<PlayerPreferences>(*value, &error);
    }
    if (!prefs) {
        // A damaged file would otherwise leave the previous user's preferences in place.
        engine::Log::Warning(path + " cannot be read (" + error + "); recreating it with defaults");
        CreateDefaultPrefs(user);
        return;
    }
    playerLocalPrefs_ = *prefs;
}

std::string PersistanceAdapter::GetSavedLanguage() { return Prefs().GetString(kSavedLang, "en"); }

void PersistanceAdapter::SaveCurrentLanguage(const std::string& code) { Prefs().SetString(kSavedLang, code); }

void PersistanceAdapter::SetCurrentSpriteAvatar(std::shared_ptr<engine::media::Sprite> sprite) {
    currentAvatarSprite_ = std::move(sprite);
}

std::shared_ptr<engine::media::Sprite> PersistanceAdapter::GetCurrentAvatarSprite() { return currentAvatarSprite_; }

void PersistanceAdapter::ClearUserSession() {
    sessionData_.reset();
    editResource_.reset();
    savedClassInfo_.reset();
    // Only the copy in memory is reset. The user's file is not rewritten, so the next LoadUserJson
    // for the same user brings the saved choices back.
    playerLocalPrefs_ = PlayerPreferences{};
    // These are the same values the getters return for keys that were never set, so a cleared
    // class reads like one not yet chosen.
    Prefs().SetInt(kSelectedClass, 0);
    Prefs().SetString(kSelectedClassName, "");
}

std::string PersistanceAdapter::GetUserType() {
    ZeltorKorvo::User* user = SignedIn();
    return user != nullptr ? user->Group() : std::string();
}

void PersistanceAdapter::SavePlayerLocalPrefs() {
    const std::string path = GetUserDataPath();
    if (path.empty()) {
        engine::Log::Warning("PersistanceAdapter: no signed-in user; the preferences stay in memory");
        return;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The folder must exist before the file is written, and the write is skipped when it cannot be
    // made. Either failure is only logged, and the values remain in memory.
    if (!ZeltorKorvo::OwnerOnlyFile::EnsureFolder(folder) ||
        !ZeltorKorvo::OwnerOnlyFile::Write(path, engine::json::ToJsonText(playerLocalPrefs_))) {
        engine::Log::Error("PersistanceAdapter: cannot write " + path);
    }
}

// For the user id 42 the name is "42_USER_DATA.json" in the Json folder. LoadUserJson and
// SavePlayerLocalPrefs both test for the empty result before touching the disk.
std::string PersistanceAdapter::GetUserDataPath() {
    ZeltorKorvo::User* user = SignedIn();
    if (user == nullptr) return "";
    return JsonFolder() + "/" + std::to_string(user->ID()) + "_USER_DATA.json";
}
