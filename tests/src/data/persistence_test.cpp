// The preferences store on the engine's preferences.

#include "src/data/persistence.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/scoped_temp_dir.h"
#include "src/data/persistence_keys.h"
#include "src/data/user.h"

namespace {

using ZeltorKorvo::Persistence;
namespace Keys = ZeltorKorvo::PersistenceKeys;

// A string_view does not turn into a std::string by itself, so the keys are converted here before
// they go to the preferences calls.
std::string K(std::string_view key) { return std::string(key); }

// Gives each test its own preferences in a temporary directory and installs them as the current
// ones. Persistence finds them there without being handed them, and nothing carries over between
// tests.
class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::SetCurrent(&prefs); }
    // Runs before the members are destroyed, so the current pointer does not outlive the
    // preferences it points to.
    void TearDown() override { engine::Prefs::SetCurrent(nullptr); }

    // Members are made in the order they are declared: the directory has to exist when prefs takes
    // its path, and on the way out prefs goes before the directory does.
    engine::testing::ScopedTempDir temp;
    engine::Prefs prefs{temp.path()};
};

TEST_F(PersistenceTest, FirstStartWithEmptyPreferences) {
    // Stored before the Persistence is made, so the last check shows a value being cleared at
    // construction and not one that was absent all along.
    prefs.SetString(K(Keys::kPreviousScene), "Game");
    Persistence p;
    EXPECT_FALSE(p.LoginData());
    EXPECT_FALSE(p.HasCredentials());
    EXPECT_EQ(p.Language(), "en");
    EXPECT_EQ(p.background.iconColor.a, 0.0f);
    EXPECT_EQ(p.background.gradientStartColor.r, 0.0f);
    EXPECT_TRUE(p.GetMusicVolume());
    EXPECT_TRUE(p.GetSFXVolume());
    EXPECT_TRUE(p.GetInstructionVolume());
    EXPECT_TRUE(p.GetVibrationMode());
    EXPECT_EQ(p.GetResourceID(), 0);
    EXPECT_FALSE(p.GetLoadResourceAsOffline());
    EXPECT_EQ(p.LoadSelectedGameID(), 0);
    EXPECT_EQ(p.LoadSelectedName(), "");
    EXPECT_EQ(p.PreviousScene(), "") << "every start clears it";
}

// The access token alone decides whether there is a pair. An empty one gives none even with r
// stored as refresh token, while a1 without a refresh token gives a pair whose refresh text is
// empty. RefreshToken() still tells that case apart by having no value.
TEST_F(PersistenceTest, StoredTokensRebuildThePair) {
    struct Row {
        const char* access;
        const char* refresh;
        bool hasPair;
    };
    for (const Row& row : {Row{"", "r", false}, Row{"a1", nullptr, true}, Row{"a2", "r2", true}}) {
        // Without this, the r of the first row would still be stored when the second row expects
        // no refresh token.
        prefs.DeleteAll();
        prefs.SetString(K(Keys::kAccessToken), row.access);
        if (row.refresh != nullptr) prefs.SetString(K(Keys::kRefreshToken), row.refresh);
        Persistence p;
        ASSERT_EQ(p.LoginData().has_value(), row.hasPair) << row.access;
        EXPECT_EQ(p.HasCredentials(), row.hasPair);
        if (!row.hasPair) continue;
        EXPECT_EQ(p.LoginData()->access_token, row.access);
        EXPECT_EQ(p.LoginData()->refresh_token, row.refresh == nullptr ? "" : row.refresh);
        // Neither value was stored above, so the store fills them in itself when it rebuilds the
        // pair.
        EXPECT_EQ(p.LoginData()->token_type, "Bearer");
        EXPECT_EQ(p.LoginData()->expires_in, 0);
        EXPECT_EQ(p.RefreshToken().has_value(), row.refresh != nullptr);
    }
}

TEST_F(PersistenceTest, SaveAndDeleteCredentials) {
    Persistence p;
    ZeltorKorvo::Models::LoginData data;
    data.access_token = "acc";
    data.refresh_token = "ref";
    p.SaveLoginCredentials(data);
    EXPECT_EQ(prefs.GetString(K(Keys::kAccessToken)), "acc");
    EXPECT_EQ(prefs.GetString(K(Keys::kRefreshToken)), "ref");
    // Set here to show that deleting the credentials clears the previous scene along with the two
    // tokens.
    p.SetPreviousScene("Game");
    p.DeleteLoginCredentials();
    EXPECT_FALSE(prefs.HasKey(K(Keys::kAccessToken)));
    EXPECT_FALSE(prefs.HasKey(K(Keys::kRefreshToken)));
    EXPECT_FALSE(p.LoginData());
    EXPECT_EQ(p.PreviousScene(), "");
    p.DeleteData();
    // DeleteData has to save as well as delete; a deletion left pending would make
    // HasUnsavedChanges true.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

// A switch is on if its key is absent or holds exactly 1. So 2 and -1 read as off, unlike the
// usual rule that a non-zero number counts as true.
TEST_F(PersistenceTest, SwitchesReadOnOnlyForAbsentOrOne) {
    Persistence p;
    struct Row {
        std::string_view key;
        bool (Persistence::*get)() const;
    };
    for (const Row& row : {Row{Keys::kMusicVolume, &Persistence::GetMusicVolume},
                           Row{Keys::kSfxVolume, &Persistence::GetSFXVolume},
                           Row{Keys::kInstructionVolume, &Persistence::GetInstructionVolume},
                           Row{Keys::kVibrationOn, &Persistence::GetVibrationMode}}) {
        for (const auto& [value, on] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
            prefs.SetInt(K(row.key), value);
            EXPECT_EQ((p.*row.get)(), on) << row.key << "=" << value;
        }
    }
    p.SetMusicVolume(false);
    // The fallback of 9 is neither of the values a switch writes, so a setter that stored nothing
    // would show up here.
    EXPECT_EQ(prefs.GetInt(K(Keys::kMusicVolume), 9), 0);
    p.SetVibrationMode(true);
    EXPECT_EQ(prefs.GetInt(K(Keys::kVibrationOn), 9), 1);
}

// With nothing stored this flag reads as false, the opposite of the switches above, and a stored 2
// is false as well.
TEST_F(PersistenceTest, OfflineFlagIsTrueOnlyForOne) {
    Persistence p;
    p.SetLoadResourceAsOffline(true);
    EXPECT_EQ(prefs.GetInt(K(Keys::kIsOffline)), 1);
    EXPECT_TRUE(p.GetLoadResourceAsOffline());
    prefs.SetInt(K(Keys::kIsOffline), 2);
    EXPECT_FALSE(p.GetLoadResourceAsOffline());
}

// The name is the enum member's own spelling. A value without a name gives its number as text, so
// 0 reads back as the string 0.
TEST_F(PersistenceTest, SelectedGameNamesTheMember) {
    Persistence p;
    p.SaveSelectedGame(APIGameIDs::quizmore);
    EXPECT_EQ(p.LoadSelectedGameID(), 3);
    EXPECT_EQ(p.LoadSelectedName(), "quizmore");
    p.SaveSelectedGame(static_cast<APIGameIDs>(0));
    EXPECT_EQ(p.LoadSelectedName(), "0");
}

// A stored id wins. Without one, the first school of the current user is taken and stored: from 17
// and 30 it gives 17, and after SaveSchoolID(5) the answer is 5.
TEST_F(PersistenceTest, SchoolFallsBackToTheUsersFirstSchool) {
    Persistence p;
    ZeltorKorvo::User user;
    p.currentUser = &user;
    EXPECT_EQ(p.GetSchoolID(), 0) << "no user, no school";
    ZeltorKorvo::Models::UserData data;
    user.SetData(data);
    EXPECT_EQ(p.GetSchoolID(), 0);
    // Finding no school must leave the key unset, since a stored 0 could stand in the way of the
    // fallback to 17 below.
    EXPECT_FALSE(prefs.HasKey(K(Keys::kSchoolID)));
    data.schools = {{17, ""}, {30, ""}};
    user.SetData(data);
    EXPECT_EQ(p.GetSchoolID(), 17);
    EXPECT_EQ(prefs.GetInt(K(Keys::kSchoolID)), 17);
    p.SaveSchoolID(5);
    EXPECT_EQ(p.GetSchoolID(), 5);
}

// Colours are stored as comma-separated text, short enough that 0.5 is written as 0.5, yet exact
// enough that 0.333f compares equal after reading.
TEST_F(PersistenceTest, ColoursReadBackExactly) {
    Persistence p;
    const engine::Color icon(1.0f, 0.5f, 0.0f, 1.0f);
    const engine::Color start(0.1f, 0.2f, 0.3f, 0.4f);
    const engine::Color end(0.333f, 0.0f, 1.0f, 0.25f);
    p.SaveWindowBackgroundFavoriteColor(icon, start, end);
    EXPECT_EQ(prefs.GetString(K(Keys::kIconColor)), "1,0.5,0,1");
    // A second store has to take the colours from the preferences, so the comparison covers the
    // stored text and not the values p still holds.
    const ZeltorKorvo::Background loaded = Persistence().LoadBackground();
    EXPECT_EQ(loaded.iconColor.g, 0.5f);
    EXPECT_EQ(loaded.gradientStartColor.a, 0.4f);
    EXPECT_EQ(loaded.gradientEndColor.r, 0.333f);
    EXPECT_EQ(p.background.iconColor.r, 1.0f);
    // A part that cannot be read gives 0, and so does one that is missing: red is 0.5, green fails
    // on the x, and alpha is not there.
    const engine::Color partial = Persistence::DecodeColor("0.5,x");
    EXPECT_EQ(partial.r, 0.5f);
    EXPECT_EQ(partial.g, 0.0f);
    EXPECT_EQ(partial.a, 0.0f);
}

// An empty stored language counts as none and gives en. SetLanguage does not write es to the
// preferences; SaveLanguage does, and a store made afterwards reads it.
TEST_F(PersistenceTest, LanguageFallsBackToEnglish) {
    prefs.SetString(K(Keys::kLanguage), "");
    EXPECT_EQ(Persistence().Language(), "en");
    Persistence p;
    p.SetLanguage("es");
    // The key may still be there with the empty text set above, so the check is that es was not
    // stored, not that the key is absent.
    EXPECT_FALSE(prefs.HasKey(K(Keys::kLanguage)) && prefs.GetString(K(Keys::kLanguage)) == "es");
    p.SaveLanguage("es");
    EXPECT_EQ(prefs.GetString(K(Keys::kLanguage)), "es");
    EXPECT_EQ(Persistence().Language(), "es");
}

}  // namespace
