// The window UI's menu scene as the Boot scene makes it: every window, popup, panel and
// widget was handed the hub's own services by the code that built or showed it.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "src/accounts/force_login_popup.h"
#include "src/accounts/forgot_password_window.h"
#include "src/accounts/login_window.h"
#include "src/accounts/panel_select_school.h"
#include "src/accounts/registration_window.h"
#include "src/accounts/start_window.h"
#include "src/accounts/user_profile_window.h"
#include "src/authoring/create_game_window.h"
#include "src/core/app.h"
#include "src/core/hub_windows.h"
#include "src/resources/game_list_window.h"
#include "src/ui/drawer.h"
#include "src/ui/image_picker_services.h"
#include "src/ui/image_picker_widget.h"
#include "src/ui/loading_popup.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/record_audio.h"
#include "src/ui/scroll_snap.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_manager.h"
#include "src/ui/settings_window.h"
#include "src/ui/window_ui_services.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::UI::WindowUIServices;

// Null stands for two cases: the database field holds no object, or its object has no T. Callers
// assert the result before they read a member through it.
template <class T>
T* Of(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The side menu and each of its entries hold the hub's user, web client, settings and
// audio, and the scene's window database.
void ExpectHubsDrawer(const ZeltorKorvo::Drawer* drawer, ZeltorKorvo::UI::UIDatabase* db, const char* window) {
    // A fatal assertion in a helper returns from the helper alone, so with a null drawer the reads
    // below are skipped while the calling test goes on to its next window. The streamed window
    // name tells which call failed.
    ASSERT_NE(drawer, nullptr) << window;
    EXPECT_EQ(drawer->user, &ZeltorLib::User()) << window;
    EXPECT_EQ(drawer->webAPI, &ZeltorLib::WebAPI()) << window;
    // AppSettings() is compared as it stands, without the address-of that User() and WebAPI() need
    // here.
    EXPECT_EQ(drawer->appSettings, ZeltorLib::AppSettings()) << window;
    EXPECT_EQ(drawer->UIDatabase, db) << window;
    // The entries are gathered as raw pointers so that one loop covers them. The first missing
    // entry ends the helper, and the entries after it are then not checked.
    for (const ZeltorKorvo::DrawerToggle* entry :
         {drawer->homeToggle.Get(), drawer->myProfileToggle.Get(), drawer->addGameToggle.Get(),
          drawer->settingsToggle.Get(), drawer->gameSelectionToggle.Get(), drawer->assignToggle.Get()}) {
        ASSERT_NE(entry, nullptr) << window;
        // Six entries share this check, so the object's name is added to the window's to tell them
        // apart.
        EXPECT_EQ(entry->audioManager, &ZeltorLib::AudioManager()) << window << " " << entry->gameObject()->name;
    }
}

TEST(WindowUIServices, AreEmptyWithoutTheHub) {
    // FromHub() takes no argument and depends on the process-wide hub, so a hub left up by an
    // earlier test would make the null checks below meaningless. The test stops here in that case.
    ASSERT_FALSE(ZeltorLib::IsUp());
    const WindowUIServices services = WindowUIServices::FromHub();
    EXPECT_EQ(services.hub, nullptr);
    EXPECT_EQ(services.service, nullptr);
    EXPECT_EQ(services.webAPI, nullptr);
    EXPECT_EQ(services.user, nullptr);
    EXPECT_EQ(services.store, nullptr);
    EXPECT_EQ(services.assetDatabase, nullptr);
    EXPECT_EQ(services.audioManager, nullptr);
    EXPECT_EQ(services.audioDatabase, nullptr);
    EXPECT_EQ(services.appSettings, nullptr);
}

TEST(WindowUIServices, EveryMenuComponentIsMadeWithTheHubsServices) {
    // The pointers taken below belong to the scene this object boots, so it has to stay in scope
    // until the last check.
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ASSERT_TRUE(ZeltorLib::IsUp());
    ZeltorKorvo::UI::UIDatabase* db = &app.db();

    auto* start = Of<ZeltorKorvo::Panels::StartWindow>(db->Start);
    ASSERT_NE(start, nullptr);
    // Services are compared by address, not by content: a second service with equal settings would
    // fail. Since the right side is the address of a referenced object, equality also rules out a
    // member left null.
    EXPECT_EQ(start->webService, &ZeltorLib::Service());
    EXPECT_EQ(start->store, &ZeltorLib::Store());

    auto* login = Of<ZeltorKorvo::Panels::LoginWindow>(db->Login);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->webService, &ZeltorLib::Service());

    auto* forgot = Of<ZeltorKorvo::Panels::ForgotPasswordWindow>(db->ForgotPassword);
    ASSERT_NE(forgot, nullptr);
    EXPECT_EQ(forgot->webAPI, &ZeltorLib::WebAPI());

    auto* registration = Of<ZeltorKorvo::Panels::RegistrationWindow>(db->RegistrationWindow);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->webService, &ZeltorLib::Service());
    EXPECT_EQ(registration->user, &ZeltorLib::User());
    // The picture panel is an object of its own with its own services, so the form's being right
    // says nothing about it. The fatal check comes first because the next two lines read through
    // it.
    ASSERT_TRUE(registration->profilePictureImporterPanel);
    EXPECT_EQ(registration->profilePictureImporterPanel->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(registration->profilePictureImporterPanel->uiDatabase, db);

    auto* profile = Of<ZeltorKorvo::Panels::UserProfileWindow>(db->UserProfileWindow);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->webService, &ZeltorLib::Service());
    EXPECT_EQ(profile->user, &ZeltorLib::User());
    EXPECT_EQ(profile->webAPI, &ZeltorLib::WebAPI());
    ASSERT_TRUE(profile->profilePictureImporterPanel);
    EXPECT_EQ(profile->profilePictureImporterPanel->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(profile->profilePictureImporterPanel->uiDatabase, db);
    // The same helper serves the profile, settings and game list windows. The test goes on after a
    // failure in it, so a broken drawer in one window does not hide the results of the others.
    ExpectHubsDrawer(profile->drawer.Get(), db, "UserProfileWindow");

    auto* settings = Of<ZeltorKorvo::UI::SettingsWindow>(db->SettingsWindow);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->webService, &ZeltorLib::Service());
    EXPECT_EQ(settings->user, &ZeltorLib::User());
    EXPECT_EQ(settings->store, &ZeltorLib::Store());
    // This window holds the hub itself besides single services, so it is compared with the one
    // instance.
    EXPECT_EQ(settings->hub, &ZeltorLib::Instance());
    ExpectHubsDrawer(settings->drawer.Get(), db, "SettingsWindow");

    auto* games = Of<ZeltorKorvo::Panels::GameListWindow>(db->GameListWindow);
    ASSERT_NE(games, nullptr);
    ExpectHubsDrawer(games->drawer.Get(), db, "GameListWindow");

    auto* guest = Of<ZeltorKorvo::Panels::ForceLoginPopup>(db->GuestPopup);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->hub, &ZeltorLib::Instance());

    // This panel is looked up in the scene by its type, not through a field of the window database
    // as the windows above are.
    auto* school = engine::Object::FindObjectOfType<ZeltorKorvo::PanelSelectSchool>(true);
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->webApi, &ZeltorLib::WebAPI());
    EXPECT_EQ(school->user, &ZeltorLib::User());
    EXPECT_EQ(school->store, &ZeltorLib::Store());

    auto* create = Of<ZeltorKorvo::Panels::CreateGameWindow>(db->CreateGameWindow);
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->profilePictureImporter);
    EXPECT_EQ(create->profilePictureImporter->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(create->profilePictureImporter->uiDatabase, db);
    // The recorder is a separate component inside the create window, and is checked for its own
    // audio manager.
    ASSERT_TRUE(create->audioRecorder);
    EXPECT_EQ(create->audioRecorder->audioManager, &ZeltorLib::AudioManager());

    auto* snap = engine::Object::FindObjectOfType<ScrollSnap>(true);
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->audioManager, &ZeltorLib::AudioManager());
    EXPECT_EQ(snap->audioDatabase, &ZeltorLib::AudioDatabase());
}

// The window and popup bases take theirs when they are shown: by the window manager, and
// by the popup manager.
TEST(WindowUIServices, AShownWindowOrPopupHasTheHubsAssetsAndSounds) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ZeltorKorvo::UI::UIDatabase& db = app.db();

    auto* login = Of<ZeltorKorvo::Panels::LoginWindow>(db.Login);
    ASSERT_NE(login, nullptr);
    // The change has to come before the field checks, because showing the window is what hands it
    // these services.
    ZeltorLib::Windows().ChangeTo(db.Login.Get());
    EXPECT_TRUE(db.Login->activeSelf());
    EXPECT_EQ(login->assetDatabase, &ZeltorLib::AssetDatabase());
    EXPECT_EQ(login->audioManager, &ZeltorLib::AudioManager());
    EXPECT_EQ(login->uiDatabase.get(), &db);
    // The switch was asked for through ZeltorLib::Windows(), while the window must hold the
    // manager that ZeltorLibUI names.
    EXPECT_EQ(login->windowManager, ZeltorLibUI::WindowManager);

    ASSERT_NE(ZeltorLibUI::Popups, nullptr);
    // The popup manager's own services are checked before it shows anything. If the notice below
    // lacks them, this tells whether the manager lacked them too or failed to pass them on.
    EXPECT_EQ(ZeltorLibUI::Popups->assetDatabase, &ZeltorLib::AssetDatabase());
    EXPECT_EQ(ZeltorLibUI::Popups->audioManager, &ZeltorLib::AudioManager());
    ZeltorLibUI::Popups->ShowNotificationMessage("Saved");
    auto* notice = Of<ZeltorKorvo::Panels::NotificationPopup>(db.NotificationPopup);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(db.NotificationPopup->activeSelf());
    EXPECT_EQ(notice->assetDatabase, &ZeltorLib::AssetDatabase());
    EXPECT_EQ(notice->audioManager, &ZeltorLib::AudioManager());
}

// The screen UI's menu: its spinner, its screen manager and its picture frames (the sign-up
// and profile forms, the resource editor's picture bubble) have the registry's entries.
TEST(WindowUIServices, TheScreenMenuIsMadeWithTheRegistrysEntries) {
    // These two lines must run before the app is made: with no registry the picker services come
    // back empty instead of failing.
    EXPECT_EQ(ImagePickerServices::FromRegistry().importer, nullptr);
    EXPECT_EQ(ImagePickerServices::FromRegistry().network, nullptr);
    zeltor_test::BootedApp app("NewStart");
    // The scene is not active as soon as the app is constructed, so the harness runs until its
    // name matches. If it never does, the test stops here.
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 40));
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    // Without these two checks a null registry entry would equal a null member in the loop below,
    // and frames that were given nothing would pass.
    ASSERT_NE(registry->imageImporter, nullptr);
    ASSERT_NE(registry->networkService, nullptr);
    // The screen menu's spinner says its deadline's error in the registry's texts, and the
    // menu's screen manager is the registry's.
    ASSERT_TRUE(LoadingPopup::instance);
    EXPECT_EQ(LoadingPopup::instance->localization, registry->localization);
    EXPECT_EQ(registry->Part<AppScreens>().screenManager.Get(), engine::Object::FindObjectOfType<ScreenManager>());
    // The comparison above would also hold if both sides were null, so this line makes sure there
    // is a screen manager at all.
    EXPECT_TRUE(registry->Part<AppScreens>().screenManager);
    const std::vector<ImagePickerWidget*> frames = engine::Object::FindObjectsOfType<ImagePickerWidget>(true);
    // The sign-up form, the profile form and the picture bubble make three. The lower bound also
    // keeps the loop from passing with no frames to look at.
    ASSERT_GE(frames.size(), 3u);
    for (const ImagePickerWidget* frame : frames) {
        EXPECT_EQ(frame->importer, registry->imageImporter) << frame->gameObject()->name;
        EXPECT_EQ(frame->network, registry->networkService) << frame->gameObject()->name;
    }
}

}  // namespace
