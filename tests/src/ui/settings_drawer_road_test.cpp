// The side menu and the settings window by clicks against the stand-in service: sign in,
// open the menu from the game list, change the language and the switches, log out, and
// restart on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/net/reachability.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "service/test_server.h"
#include "engine/media/audio_source.h"
#include "src/core/audio_manager.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/accounts/start_window.h"
#include "src/resources/game_list_window.h"
#include "src/ui/drawer.h"
#include "src/ui/gradient.h"
#include "src/ui/settings_window.h"
#include "src/core/ui_database.h"
#include "src/ui/window.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::Drawer;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::UI::SettingsWindow;

constexpr const char* kListMenu = "Canvas/GameListWindow/TopBar/MenuButton";
constexpr const char* kListDrawer = "Canvas/GameListWindow/Drawer/Panel/Entries/";
constexpr const char* kSettings = "Canvas/SettingsWindow/";

SettingsWindow* Settings() { return zeltor_test::MenuRoad::Db().SettingsWindow->GetComponent<SettingsWindow>(); }

class SettingsDrawerRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }

    void TearDown() override { Stop(); }

    static Drawer* ListDrawer() {
        return Db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>()->drawer.Get();
    }
};

TEST_F(SettingsDrawerRoad, LanguageSwitchesAndLogoutHoldAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());

    // The menu button opens the side menu; its settings entry opens the settings window.
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    ASSERT_NE(ListDrawer(), nullptr);
    EXPECT_TRUE(ListDrawer()->gameObject()->activeSelf());
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "SettingsToggle"));
    ASSERT_TRUE(Current(Db().SettingsWindow));
    EXPECT_TRUE(Active(Db().SettingsWindow));
    EXPECT_FALSE(Active(Db().GameListWindow));
    h->StepFrame();
    EXPECT_EQ(TextAt(std::string(kSettings) + "TopBar/Title"), "Settings");
    EXPECT_TRUE(Settings()->englishToggle->isOn());
    EXPECT_FALSE(Settings()->spanishToggle->isOn());
    // A signed-in user logs out; the guest's buttons are not shown.
    EXPECT_TRUE(Settings()->logoutButton->gameObject()->activeSelf());
    EXPECT_FALSE(Settings()->guestLoginButton->gameObject()->activeSelf());

    // Spanish: the texts change at once and the choice is stored.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "Languages/SpanishToggle"));
    EXPECT_TRUE(Settings()->spanishToggle->isOn());
    EXPECT_FALSE(Settings()->englishToggle->isOn());
    h->StepFrame();
    EXPECT_EQ(TextAt(std::string(kSettings) + "TopBar/Title"), "Ajustes");
    EXPECT_EQ(TextAt(std::string(kSettings) + "LogoutButton"), "Cerrar sesión");
    EXPECT_EQ(TextAt(std::string(kSettings) + "MusicToggle"), "Música: sí");
    EXPECT_EQ(engine::Prefs::Current().GetString("language"), "es");

    // The switches: each stored at once, each relabelled.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "MusicToggle"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "MusicToggle"), "Música: no");
    EXPECT_FALSE(ZeltorLib::Store().GetMusicVolume());
    // Sound effects off is silent; on again confirms with a click.
    auto* effects = ZeltorLib::AudioManager().sfxPlayer.Get();
    h->StepSeconds(2.0f);
    ASSERT_FALSE(effects->isPlaying());
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "SfxToggle"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "SfxToggle"), "Efectos de sonido: no");
    EXPECT_FALSE(ZeltorLib::Store().GetSFXVolume());
    EXPECT_FALSE(effects->isPlaying());
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "SfxToggle"));
    EXPECT_TRUE(ZeltorLib::Store().GetSFXVolume());
    EXPECT_TRUE(effects->isPlaying());
    h->StepSeconds(2.0f);
    ASSERT_FALSE(effects->isPlaying());
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "SfxToggle"));
    EXPECT_FALSE(ZeltorLib::Store().GetSFXVolume());
    EXPECT_FALSE(effects->isPlaying());
    // Vibration off is silent; on again gives one sample pulse.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "VibrationToggle"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "VibrationToggle"), "Vibración: no");
    EXPECT_EQ(platform->vibration->count(), 0);
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "VibrationToggle"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "VibrationToggle"), "Vibración: sí");
    EXPECT_EQ(platform->vibration->count(), 1);
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "VibrationToggle"));
    EXPECT_FALSE(ZeltorLib::Store().GetVibrationMode());
    EXPECT_EQ(platform->vibration->count(), 1);
    // A favourite colour: the menus' background takes it at once and it is stored.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "FavoriteColors/Green"));
    const engine::Color32 green = engine::GameObject::Find(std::string(kSettings) + "FavoriteColors/Green")
                                      ->GetComponentInChildren<ZeltorKorvo::Gradient>()
                                      ->StartColor;
    EXPECT_EQ(ZeltorLibUI::WindowManager->windowbackgroundGradient->StartColor, green);
    EXPECT_EQ(engine::Color32(ZeltorLib::Store().LoadBackground().gradientStartColor), green);
    // Written to the file at once, not only when the app closes.
    EXPECT_FALSE(engine::Prefs::Current().HasUnsavedChanges());

    // Logout: the session is gone from memory and storage, and the start window shows.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "LogoutButton"));
    EXPECT_TRUE(Current(Db().Start));
    EXPECT_TRUE(Active(Db().Start));
    EXPECT_FALSE(Active(Db().SettingsWindow));
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_FALSE(ZeltorLib::Store().HasCredentials());
    EXPECT_TRUE(ZeltorLib::WebAPI().loginData.access_token.empty());
    EXPECT_EQ(TextAt("Canvas/StartWindow/LoginButton"), "Iniciar sesión");

    // A restart on the same data folder stays signed out and keeps the settings.
    ASSERT_NO_FATAL_FAILURE(Restart());
    h->StepSeconds(1.0f);
    EXPECT_TRUE(Current(Db().Start));
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_FALSE(ZeltorLib::Store().HasCredentials());
    EXPECT_EQ(ZeltorLib::Store().Language(), "es");
    EXPECT_FALSE(ZeltorLib::Store().GetMusicVolume());
    EXPECT_FALSE(ZeltorLib::Store().GetSFXVolume());
    EXPECT_FALSE(ZeltorLib::Store().GetVibrationMode());
    EXPECT_TRUE(ZeltorLib::Store().GetInstructionVolume());
    EXPECT_EQ(ZeltorLibUI::WindowManager->windowbackgroundGradient->StartColor, green);
    EXPECT_EQ(TextAt("Canvas/StartWindow/LoginButton"), "Iniciar sesión");
}

TEST_F(SettingsDrawerRoad, LanguageChosenInTheStartWindowHoldsAcrossARestart) {
    EXPECT_EQ(TextAt("Canvas/StartWindow/LoginButton"), "Log in");
    ASSERT_TRUE(ui->Click("Canvas/StartWindow/LanguageDropdown"));
    ASSERT_NE(engine::GameObject::Find("Canvas/Dropdown List"), nullptr);
    ASSERT_TRUE(ui->Click("Canvas/Dropdown List/Content/Item 1: Espa\xC3\xB1ol"));
    h->StepFrame();
    EXPECT_EQ(TextAt("Canvas/StartWindow/LoginButton"), "Iniciar sesión");
    EXPECT_EQ(engine::Prefs::Current().GetString("language"), "es");
    EXPECT_FALSE(engine::Prefs::Current().HasUnsavedChanges()) << "written at once, not only on quit";

    ASSERT_NO_FATAL_FAILURE(Restart());
    h->StepFrame();
    EXPECT_EQ(ZeltorLib::Store().Language(), "es");
    EXPECT_EQ(TextAt("Canvas/StartWindow/LoginButton"), "Iniciar sesión");
    EXPECT_EQ(Db().Start->GetComponent<ZeltorKorvo::Panels::StartWindow>()->languageDropdown->value(), 1);
}

// Who sees which entries of the side menu. The editor window is not part of this build,
// so its entry is never shown; the guest sees the profile entry but cannot use it.
struct MenuCase {
    const char* role;
    bool home;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.role; }

// Each user boots a player of their own, so that the users run side by side.
class SettingsDrawerMenu : public SettingsDrawerRoad, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SettingsDrawerMenu, EntriesFollowTheUser) {
    const MenuCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SignIn(c.role));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    Drawer* drawer = ListDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->homeToggle->gameObject()->activeSelf(), c.home);
    if (c.home) {
        EXPECT_TRUE(drawer->homeToggle->toggle->IsInteractable());
    }
    EXPECT_TRUE(drawer->myProfileToggle->gameObject()->activeSelf());
    EXPECT_TRUE(drawer->addGameToggle->gameObject()->activeSelf());
    const bool guest = std::string(c.role) == "guest";
    EXPECT_EQ(drawer->myProfileToggle->toggle->IsInteractable(), !guest);
    EXPECT_EQ(drawer->addGameToggle->toggle->IsInteractable(), !guest);
    EXPECT_TRUE(drawer->settingsToggle->gameObject()->activeSelf());
    EXPECT_TRUE(drawer->gameSelectionToggle->gameObject()->activeSelf());

    if (c.home) {
        // Home while the game list shows only closes the menu.
        ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "HomeToggle"));
        EXPECT_FALSE(drawer->gameObject()->activeSelf());
        EXPECT_TRUE(Current(Db().GameListWindow));
        // Offline, a teacher still sees home but cannot use it.
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
        EXPECT_TRUE(drawer->homeToggle->gameObject()->activeSelf());
        EXPECT_FALSE(drawer->homeToggle->toggle->IsInteractable());
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    }

    // The settings window of the guest offers log in and sign up instead of logout.
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "SettingsToggle"));
    ASSERT_TRUE(Current(Db().SettingsWindow));
    EXPECT_EQ(Settings()->guestLoginButton->gameObject()->activeSelf(), guest);
    EXPECT_EQ(Settings()->guestSignUpButton->gameObject()->activeSelf(), guest);
    EXPECT_EQ(Settings()->logoutButton->gameObject()->activeSelf(), !guest);
    EXPECT_EQ(Settings()->saveButton->gameObject()->activeSelf(), !guest);
    ASSERT_TRUE(ui->Click(std::string(kSettings) + (guest ? "GuestLoginButton" : "LogoutButton")));
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_TRUE(Current(guest ? Db().Login : Db().Start));
}

INSTANTIATE_TEST_SUITE_P(SettingsDrawerRoad, SettingsDrawerMenu,
                         ::testing::Values(MenuCase{"guest", false}, MenuCase{"student", false},
                                           MenuCase{"parent", false}, MenuCase{"teacher", true}),
                         [](const auto& row) { return std::string(row.param.role); });

// Marking the settings entry when the settings window is enabled raises the entry's
// event, which asks for the settings window again from inside its own showing. The
// window is shown once, and the road goes on as usual.
TEST_F(SettingsDrawerRoad, SettingsEntryReraisedFromTheWindowsEnableShowsItOnce) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    std::map<std::string, int> shown;
    auto* manager = ZeltorLibUI::WindowManager;
    auto previous = manager->SetProperties();
    manager->SetProperties([&shown, previous](ZeltorKorvo::Panels::Window& w) {
        ++shown[w.gameObject()->name];
        if (previous) previous(w);
    });

    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "SettingsToggle"));
    ASSERT_TRUE(Current(Db().SettingsWindow));
    EXPECT_EQ(shown["SettingsWindow"], 1);
    Drawer* own = Settings()->drawer.Get();
    EXPECT_TRUE(own->settingsToggle->toggle->isOn());

    // In the settings window's own menu, the settings entry is clicked off; Escape closes
    // the menu (and only the menu).
    ASSERT_NO_FATAL_FAILURE(OpenMenu(std::string(kSettings) + "TopBar/MenuButton"));
    ASSERT_TRUE(own->gameObject()->activeSelf());
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "Drawer/Panel/Entries/SettingsToggle"));
    EXPECT_FALSE(own->settingsToggle->toggle->isOn());
    ui->PressKey(engine::input::KeyCode::Escape);
    h->StepSeconds(0.4f);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_TRUE(Current(Db().SettingsWindow));

    // Save goes to the game list; its menu leads back to settings, whose enable step now
    // switches the entry on and so raises it.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "SaveButton"));
    ASSERT_TRUE(Current(Db().GameListWindow));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "SettingsToggle"));
    EXPECT_TRUE(Current(Db().SettingsWindow));
    EXPECT_TRUE(Active(Db().SettingsWindow));
    EXPECT_FALSE(Active(Db().GameListWindow));
    EXPECT_FALSE(ListDrawer()->gameObject()->activeSelf());
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_TRUE(own->settingsToggle->toggle->isOn());
    EXPECT_EQ(shown["SettingsWindow"], 2);

    // The window works as before: one click, one change, and Escape goes back.
    ASSERT_TRUE(ui->Click(std::string(kSettings) + "MusicToggle"));
    EXPECT_FALSE(ZeltorLib::Store().GetMusicVolume());
    ui->PressKey(engine::input::KeyCode::Escape);
    EXPECT_TRUE(Current(Db().GameListWindow));
    // The game list's menu marks none of its entries.
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    EXPECT_FALSE(ListDrawer()->settingsToggle->toggle->isOn());
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "GameSelectionToggle"));
    EXPECT_TRUE(Current(Db().GameSelectionWindow));
}

}  // namespace
