/*
 * Checks how the adapter keeps a player's choices: as engine preferences, as one JSON file per
 * user id, and as session, edit and class records that are null until saved. The fixture signs a
 * user in by filling the shared user object, which the adapter reaches through a function, and
 * reads the JSON file by itself so that disk contents are checked apart from the adapter's
 * getters. LoadUserJson has to follow a sign-in to create or read that user's file. Further tests
 * cover damaged files, calls with nobody signed in and what survives the clearing of a session.
 */
#include "src/storage/persistance_adapter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/json/record.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "src/data/user.h"
#include "engine/json/record_io.h"

namespace {

using ZeltorKorvoGames::Core::Models::PlayerPreferences;
using ZeltorKorvoGames::UI::Screens::GameID;

ZeltorKorvo::Models::UserData Record(int id, const std::string& username, const std::string& firstName) {
    ZeltorKorvo::Models::UserData data;
    data.id = id;
    data.username = username;
    data.first_name = firstName;
    data.last_name = "Ruiz";
    data.group = "teacher";
    data.grade = "3";
    data.language = "es";
    data.email = username + "@school.test";
    data.birth_year = 1990;
    data.birth_day = "04-11";
    data.avatar = "http://host/a.png";
    data.career.name = "Science";
    return data;
}

class PersistanceAdapterTest : public ::testing::Test {
protected:
    // The adapter gets a function and not a copy of the user, so a later SignIn on the same object
    // is seen by its next call.
    PersistanceAdapterTest() : adapter([this] { return &user; }) {}

    // Replaces the record inside the one user object. The adapter is not told, so its JSON
    // preferences stay those of the previous user until LoadUserJson is called.
    void SignIn(int id, const std::string& username, const std::string& firstName = "Ana") {
        user.SetData(Record(id, username, firstName));
    }

    // Mirrors the adapter's naming by hand: id 12 gives "/Json/12_USER_DATA.json" below the
    // persistent data path.
    std::string FileOf(int id) const {
        return engine::Application::persistentDataPath() + "/Json/" + std::to_string(id) + "_USER_DATA.json";
    }

    // Goes around the adapter and parses what is really on disk. Text that does not parse records
    // a failure with its content and yields default preferences, so the test can continue.
    PlayerPreferences ReadFile(int id) const {
        std::ifstream in(FileOf(id));
        std::stringstream text;
        text << in.rdbuf();
        auto prefs = engine::json::FromJson<PlayerPreferences>(text.str());
        EXPECT_TRUE(prefs.has_value()) << text.str();
        return prefs.value_or(PlayerPreferences{});
    }

    // Members are built in this order and destroyed in reverse, so the harness exists before the
    // user and the adapter and outlives them both.
    engine::testing::Harness h;
    ZeltorKorvo::User user;
    PersistanceAdapter adapter;
};

TEST_F(PersistanceAdapterTest, AFreshInstallHasTheDocumentedDefaults) {
    SignIn(12, "ana");
    EXPECT_EQ(adapter.GetSavedLanguage(), "en");
    // The value -10 is what a user gets for whom no grade was ever saved.
    EXPECT_EQ(adapter.GetSelectedGrade(), -10);
    EXPECT_EQ(adapter.GetSelectedClass(), 0);
    EXPECT_EQ(adapter.GetSelectedClassName(), "");
    EXPECT_EQ(adapter.GetSavedGame(), GameID::noGame);
    EXPECT_EQ(adapter.LoadSessionData(), nullptr);
    EXPECT_EQ(adapter.GetEditResourceData(), nullptr);
    EXPECT_EQ(adapter.GetClassInfo(), nullptr);
}

// Reads the raw preferences by literal key. A renamed key would still pass a save and load through
// the adapter, but it would lose the values already stored on devices, and that shows up here.
TEST_F(PersistanceAdapterTest, PreferenceKeysAreTheDocumentedOnes) {
    SignIn(12, "ana");
    adapter.SaveCurrentLanguage("es");
    adapter.SetSelectedClass(2017);
    adapter.SetSelectedClassName("Room 4");
    adapter.SaveGrade(9);
    auto& prefs = engine::Prefs::Current();
    EXPECT_EQ(prefs.GetString("SavedLang"), "es");
    EXPECT_EQ(prefs.GetInt("SELECTED_CLASS"), 2017);
    EXPECT_EQ(prefs.GetString("SELECTED_CLASSNAME"), "Room 4");
    // The grade's key starts with the username, "ana" plus "_GRADE", whereas the language and
    // class keys are shared by whoever is signed in.
    EXPECT_EQ(prefs.GetInt("ana_GRADE"), 9);
    EXPECT_EQ(adapter.GetSavedLanguage(), "es");
    EXPECT_EQ(adapter.GetSelectedClass(), 2017);
    EXPECT_EQ(adapter.GetSelectedClassName(), "Room 4");
}

TEST_F(PersistanceAdapterTest, TwoUsersKeepSeparateGradesAndFiles) {
    SignIn(12, "ana", "Ana");
    adapter.LoadUserJson();
    adapter.SaveGrade(7);
    SignIn(30, "ben", "Ben");
    // Ana's 7 must not show through. This is read before Ben's file is loaded, so the username in
    // the key is what separates the two.
    EXPECT_EQ(adapter.GetSelectedGrade(), -10);
    adapter.LoadUserJson();
    adapter.SaveGrade(13);
    EXPECT_EQ(engine::Prefs::Current().GetInt("ana_GRADE"), 7);
    EXPECT_EQ(engine::Prefs::Current().GetInt("ben_GRADE"), 13);
    EXPECT_EQ(ReadFile(12).selectedGrade, 7);
    // The file's userName holds the first name "Ana", while the preference key is built from the
    // username "ana".
    EXPECT_EQ(ReadFile(12).userName, "Ana");
    EXPECT_EQ(ReadFile(30).selectedGrade, 13);
    EXPECT_EQ(ReadFile(30).userID, 30);
    SignIn(12, "ana");
    // Signing in again is enough to get the grade back; no LoadUserJson is needed.
    EXPECT_EQ(adapter.GetSelectedGrade(), 7);
}

TEST_F(PersistanceAdapterTest, ANewUsersFileIsCreatedWithDefaultsAndReadBackUnchanged) {
    SignIn(12, "ana", "Ana");
    adapter.LoadUserJson();
    const PlayerPreferences created = ReadFile(12);
    EXPECT_EQ(created.userID, 12);
    EXPECT_EQ(created.selectedGrade, -10);
    EXPECT_EQ(created.savedGame, 0);
    EXPECT_EQ(created.userName, "Ana");
    // The first load created the file and this one reads it. Comparing JSON text covers each
    // serialized field at once, without a list here that would have to be kept up to date.
    adapter.LoadUserJson();
    EXPECT_EQ(engine::json::ToJsonText(adapter.playerLocalPrefs()), engine::json::ToJsonText(created));
}

TEST_F(PersistanceAdapterTest, SavingAGameWritesTheFileAndIsReadWithoutTheFile) {
    SignIn(12, "ana");
    adapter.LoadUserJson();
    adapter.SaveGame(GameID::quizmore);
    // The file and the preference store the game as its number; quizmore is 7, so reordering the
    // enumeration would change the meaning of saved data.
    EXPECT_EQ(ReadFile(12).savedGame, 7);
    EXPECT_EQ(engine::Prefs::Current().GetInt("CURRENT_SELECTED_GAME"), 7);
    // With the file gone, the right answer can only come from what the adapter or the preferences
    // hold.
    std::filesystem::remove(FileOf(12));
    EXPECT_EQ(adapter.GetSavedGame(), GameID::quizmore);
    // A later load of another user's file replaces the preferences.
    SignIn(30, "ben");
    adapter.LoadUserJson();
    // Ben's new file has no game, and Ana's 7 saved under the shared key must not be taken for
    // his.
    EXPECT_EQ(adapter.GetSavedGame(), GameID::noGame);
}

TEST_F(PersistanceAdapterTest, AnUnreadableUserFileIsRecreatedWithDefaults) {
    // Covers broken syntax, an empty file, and two texts that are valid JSON but whose root is not
    // an object.
    for (const char* damaged : {"{not json", "", "[1,2]", "\"text\""}) {
        SignIn(12, "ana", "Ana");
        adapter.SaveGame(GameID::burstly);  // something the damaged file must not leave behind
        // The test writes the file itself, so the folder must exist first; creating one that is
        // already there does no harm.
        std::filesystem::create_directories(std::filesystem::path(FileOf(12)).parent_path());
        // The temporary stream is closed at the end of this statement, so the damaged text is on
        // disk before the load below.
        std::ofstream(FileOf(12), std::ios::trunc) << damaged;
        h.ExpectLog(engine::LogLevel::Warning, "recreating it with defaults");
        adapter.LoadUserJson();
        EXPECT_EQ(adapter.GetSavedGame(), GameID::noGame) << damaged;
        const PlayerPreferences recreated = ReadFile(12);
        EXPECT_EQ(recreated.userID, 12) << damaged;
        EXPECT_EQ(recreated.selectedGrade, -10) << damaged;
        EXPECT_EQ(recreated.userName, "Ana") << damaged;
    }
}

TEST_F(PersistanceAdapterTest, GetUserCopiesTheHubRecordAndSetUserWritesTheEditedFieldsBack) {
    SignIn(12, "ana", "Ana");
    // Some fields change their names on the way: first_name becomes name, group becomes userType,
    // and career is flattened to the career's name.
    Core::User u = adapter.GetUser();
    EXPECT_EQ(u.userID, 12);
    EXPECT_EQ(u.name, "Ana");
    EXPECT_EQ(u.lastName, "Ruiz");
    EXPECT_EQ(u.grade, "3");
    EXPECT_EQ(u.career, "Science");
    EXPECT_EQ(u.username, "ana");
    EXPECT_EQ(u.language, "es");
    EXPECT_EQ(u.email, "ana@school.test");
    EXPECT_EQ(u.birthYear, 1990);
    EXPECT_EQ(u.birthDay, "04-11");
    EXPECT_EQ(u.avatar, "http://host/a.png");
    EXPECT_EQ(u.userType, "teacher");
    EXPECT_EQ(adapter.GetUserType(), "teacher");

    u.name = "Anabel";
    u.lastName = "Soto";
    u.email = "anabel@school.test";
    u.birthYear = 1991;
    u.userType = "student";  // not an edited field
    adapter.SetUser(u);
    const auto& data = *user.data();
    EXPECT_EQ(data.first_name, "Anabel");
    EXPECT_EQ(data.last_name, "Soto");
    EXPECT_EQ(data.email, "anabel@school.test");
    EXPECT_EQ(data.birth_year, 1991);
    // The changed userType is dropped on the way back, so an edited profile cannot alter the
    // user's group.
    EXPECT_EQ(data.group, "teacher");
}

// The adapter's function still returns a valid user object here, one that never received a record,
// so a non-null pointer alone does not mean that someone is signed in.
TEST_F(PersistanceAdapterTest, WithoutASignedInUserNothingCrashesAndNoFileIsWritten) {
    EXPECT_EQ(adapter.GetUser().userID, 0);
    EXPECT_EQ(adapter.GetUserType(), "");
    EXPECT_EQ(adapter.GetUserDataPath(), "");
    h.ExpectLog(engine::LogLevel::Warning, "no signed-in user");
    adapter.LoadUserJson();
    adapter.SaveGame(GameID::noosle);
    adapter.SetUser(Core::User{});
    // An id of 0 is what the empty user reports, so this is the name a careless write would have
    // used.
    EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() + "/Json/0_USER_DATA.json"));
}

TEST_F(PersistanceAdapterTest, AGuestSessionHasNoneOfTheServiceGroups) {
    adapter.SaveLoggedAsGuest();
    auto session = adapter.LoadSessionData();
    ASSERT_NE(session, nullptr);
    // Compares by inequality to leave the guest's own type text free; it just must not match a
    // group or be empty, which would make a guest look like a service user.
    for (const char* group : {"teacher", "parent", "student", ""}) EXPECT_NE(session->userType, group);
    EXPECT_EQ(session->selectedGame, "Kartlane");
    EXPECT_EQ(session->selectedClassroom, "2017");
}

TEST_F(PersistanceAdapterTest, HandedOverValuesAreKeptInMemory) {
    SessionData session;
    session.userType = "student";
    adapter.SaveSessionData(session);
    ZeltorKorvoGames::Core::Resource edit;
    edit.id = 5;
    edit.title = "Draft";
    adapter.SaveEditData(edit);
    ClassInfo info;
    info.classID = 8;
    info.className = "Room";
    adapter.SaveClassData(info);
    ASSERT_NE(adapter.LoadSessionData(), nullptr);
    EXPECT_EQ(adapter.LoadSessionData()->userType, "student");
    ASSERT_NE(adapter.GetEditResourceData(), nullptr);
    EXPECT_EQ(adapter.GetEditResourceData()->title, "Draft");
    ASSERT_NE(adapter.GetClassInfo(), nullptr);
    EXPECT_EQ(adapter.GetClassInfo()->className, "Room");
}

TEST_F(PersistanceAdapterTest, ClearingTheSessionForgetsWhatBelongsToTheUserWhoLeft) {
    SignIn(12, "ana");
    adapter.LoadUserJson();
    adapter.SaveGame(GameID::wobbler);
    adapter.SaveGrade(9);
    adapter.SaveCurrentLanguage("es");
    adapter.SaveSessionData(SessionData{"teacher"});
    adapter.SaveEditData(ZeltorKorvoGames::Core::Resource{});
    adapter.SaveClassData(ClassInfo{});
    adapter.SetSelectedClass(44);
    adapter.SetSelectedClassName("Room 4");
    adapter.ClearUserSession();
    EXPECT_EQ(adapter.LoadSessionData(), nullptr);
    EXPECT_EQ(adapter.GetEditResourceData(), nullptr);
    EXPECT_EQ(adapter.GetClassInfo(), nullptr);
    EXPECT_EQ(adapter.GetSelectedClass(), 0);
    EXPECT_EQ(adapter.GetSelectedClassName(), "");
    // The game is forgotten in the adapter while the file keeps wobbler, stored as 6, as the last
    // check shows. Clearing must therefore not write the reset value to the user's file.
    EXPECT_EQ(adapter.GetSavedGame(), GameID::noGame);
    // What belongs to the device or stays with the user's own keys and file survives.
    EXPECT_EQ(adapter.GetSavedLanguage(), "es");
    // Clearing leaves the user object filled, so the key is still built from "ana" and finds the
    // 9.
    EXPECT_EQ(adapter.GetSelectedGrade(), 9);
    EXPECT_EQ(ReadFile(12).savedGame, 6);
}

TEST_F(PersistanceAdapterTest, TheOperationsTheScreensNeverCallAreRefused) {
    EXPECT_THROW(adapter.ClearSessionData(), std::logic_error);
    // The cast discards the result on purpose; just the exception matters.
    EXPECT_THROW((void)adapter.LoadClassroomData(), std::logic_error);
}

}  // namespace
