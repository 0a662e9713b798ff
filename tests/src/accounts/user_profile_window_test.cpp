// The profile window by clicks against the stand-in service: opened from the side menu,
// it shows the user's record, checks and saves a change that holds across a restart,
// and stays read-only offline.
#include "src/accounts/user_profile_window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/net/reachability.h"
#include "engine/ui/input_field.h"
#include "service/database.h"
#include "service/media_store.h"
#include "src/core/localization_manger.h"
#include "src/resources/game_list_window.h"
#include "src/ui/drawer.h"
#include "src/ui/notification_popup.h"
#include "tests/src/core/menu_road.h"

#include <cstdlib>
#include <span>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/platform/permissions.h"
#include "src/ui/picture_browser_popup.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Panels::UserProfileWindow;

// This is a complete object path, while the next two end in a slash because the name of an entry
// or field is appended to them.
constexpr const char* kListMenu = "Canvas/GameListWindow/TopBar/MenuButton";
constexpr const char* kListDrawer = "Canvas/GameListWindow/Drawer/Panel/Entries/";
constexpr const char* kProfile = "Canvas/UserProfileWindow/";

// Each test gets its own fixture object and so boots its own app. The helpers reach the window in
// two ways: by scene path for what a user would click or type, and by component pointer for state
// such as IsInteractable.
class UserProfileRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }
    // The reachability mode is static and outlives the fixture. TearDown also runs after a failed
    // assertion, so a test that went offline cannot leave the next one without a network.
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    // Looked up again on each call instead of being kept, since Restart may replace the window
    // object.
    static UserProfileWindow* Profile() { return Db().UserProfileWindow->GetComponent<UserProfileWindow>(); }

    static std::string Field(const char* name) {
        auto* object = engine::GameObject::Find(std::string(kProfile) + name);
        // A missing object yields a marker text, so the comparison fails with a readable message
        // instead of a null dereference. The object itself must carry an InputField.
        return object != nullptr ? object->GetComponent<engine::ui::InputField>()->text() : "<no field>";
    }

    // Signs in, goes to the game list and opens the profile from its side menu.
    void OpenProfile(const std::string& role) {
        // After a restart the user may already be loaded, and then the sign-in is skipped. The
        // assertions in this method return only from the method itself, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        if (!ZeltorLib::User().HasData()) {
            ASSERT_NO_FATAL_FAILURE(SignIn(role));
        }
        // Either window may come first, so the wait accepts both and the step to the game list is
        // taken only from the game selection.
        ASSERT_TRUE(WaitFor([] { return Current(Db().GameSelectionWindow) || Current(Db().GameListWindow); }));
        if (Current(Db().GameSelectionWindow)) {
            ASSERT_NO_FATAL_FAILURE(OpenGameList());
        }
        ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
        ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
        ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "MyProfileToggle"));
        ASSERT_TRUE(Current(Db().UserProfileWindow));
        // The window becomes current before its loading is over; the fields are ready to compare
        // once the loading widget is gone.
        ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
    }

    // Reads one column of the user's row straight from the service's database, so a test can
    // compare what is shown with what is kept. A missing value comes back as "?".
    std::string Stored(const std::string& column, const std::string& username) {
        std::string value;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            // The user name is bound as a parameter, but SQL placeholders cannot stand for a
            // column, so the column name is joined into the statement and must be a plain
            // identifier such as first_name.
            value = store.QueryText("SELECT " + column + " FROM users WHERE username = ?", username).value_or("?");
        });
        return value;
    }

    // Counts the log lines that contain the path, one per line however often it occurs there. The
    // count covers the whole log of this server, so tests compare two readings rather than expect
    // a fixed number.
    int Requests(const std::string& path) const {
        int n = 0;
        for (const std::string& line : server.logLines()) n += line.find(path) != std::string::npos ? 1 : 0;
        return n;
    }

    // Empties the field, then types into it as a user would.
    bool Retype(const char* name, const std::string& text) {
        auto* object = engine::GameObject::Find(std::string(kProfile) + name);
        if (object == nullptr) return false;
        // Clearing goes directly to the component, while the new text goes through the simulated
        // input. With an empty text the field simply stays cleared.
        object->GetComponent<engine::ui::InputField>()->SetText("");
        return ui->Type(std::string(kProfile) + name, text);
    }

    // An empty result means that no error popup is open, so it can be compared directly with an
    // expected message.
    static std::string ErrorShown() {
        if (!Active(Db().ErrorPopup)) return "";
        return Db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }
};

TEST_F(UserProfileRoad, AParentEditsTheProfileAndSeesItAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(OpenProfile("parent"));
    const std::string username = ZeltorLib::User().Username();
    // The expected values come from the service's row and not from the client's record, so a field
    // filled from the wrong place would show.
    EXPECT_EQ(Field("FirstName"), Stored("first_name", username));
    EXPECT_EQ(Field("LastName"), Stored("last_name", username));
    EXPECT_EQ(Field("Username"), username);
    EXPECT_EQ(Field("Email"), Stored("email", username));
    EXPECT_EQ(TextAt(std::string(kProfile) + "TopBar/Title"), "My profile");
    EXPECT_TRUE(Profile()->drawer->myProfileToggle->toggle->isOn());
    // The user name is shown, never edited; the rest is.
    EXPECT_FALSE(Profile()->usernameInputField->IsInteractable());
    EXPECT_TRUE(Profile()->firstNameInputField->IsInteractable());
    EXPECT_TRUE(Profile()->saveChangesButton->IsInteractable());
    // The class-room button is not part of this window.
    EXPECT_FALSE(Profile()->manageClassroomButton);

    // Blanks around the names are dropped; an empty e-mail is allowed.
    ASSERT_TRUE(Retype("FirstName", "  Ada "));
    ASSERT_TRUE(Retype("LastName", "Lovelace  "));
    ASSERT_TRUE(Retype("Email", ""));
    ASSERT_TRUE(ui->Click(std::string(kProfile) + "SaveChangesButton"));
    // Waits for both conditions: the popup tells that the save was answered, and the hidden
    // loading widget that the work behind it has ended.
    ASSERT_TRUE(WaitFor([] { return Active(Db().NotificationPopup) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(Db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "Your profile was saved.");
    EXPECT_EQ(Stored("first_name", username), "Ada");
    EXPECT_EQ(Stored("last_name", username), "Lovelace");
    // The record is fetched again after the save and shown as the service keeps it.
    EXPECT_EQ(ZeltorLib::User().FirstName(), "Ada");
    EXPECT_EQ(Field("FirstName"), "Ada");
    EXPECT_EQ(Field("LastName"), "Lovelace");

    // Back goes to the game list and empties the fields.
    ASSERT_TRUE(ui->Click("Canvas/NotificationPopup/Card/OkButton"));
    // Gives the popup a few frames to close before the button of the window behind it is clicked.
    h->StepFrames(3);
    ASSERT_TRUE(ui->Click(std::string(kProfile) + "TopBar/BackButton"));
    EXPECT_TRUE(Current(Db().GameListWindow));
    EXPECT_EQ(Profile()->firstNameInputField->text(), "");

    // From here on the names can no longer come from the memory of the first run; the profile has
    // to load them again.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(OpenProfile("parent"));
    EXPECT_EQ(Field("FirstName"), "Ada");
    EXPECT_EQ(Field("LastName"), "Lovelace");
}

TEST_F(UserProfileRoad, AFailedCheckSaysWhyAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenProfile("teacher"));
    // Each row breaks one field and keeps the others acceptable, so the expected message has a
    // single cause. "Ri-vera", for example, comes with a good first name and an empty e-mail,
    // which is allowed.
    struct Case {
        const char* first;
        const char* last;
        const char* email;
        const char* key;
    };
    const Case cases[] = {
        {"   ", "Rivera", "", "first_name_empty"},
        {"R2D2", "Rivera", "", "first_name_invalid"},
        {"Ana", " ", "", "last_name_empty"},
        {"Ana", "Ri-vera", "", "last_name_invalid"},
        {"Ana", "Rivera", "ana@", "email_format_incorrect"},
        {"Ana", "Rivera", "ana@@example.org", "email_format_incorrect"},
    };
    // Taken after the profile was opened, so the comparison at the end covers the clicks of the
    // loop alone.
    const int before = Requests("edit_user_profile");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.last + "|" + c.email);
        ASSERT_TRUE(Retype("FirstName", c.first));
        ASSERT_TRUE(Retype("LastName", c.last));
        ASSERT_TRUE(Retype("Email", c.email));
        ASSERT_TRUE(ui->Click(std::string(kProfile) + "SaveChangesButton"));
        // A failed check sends nothing that could be waited for, so a fixed number of frames
        // passes before the popup is read.
        h->StepFrames(3);
        // Compared through the localization key, so a reworded message does not break the test
        // while a wrong choice of message does.
        EXPECT_EQ(ErrorShown(), LocalizationManger::Localize(c.key));
        EXPECT_FALSE(Active(Db().LoadingWidget));
        // The popup must be closed before the next row, or its old text could be taken for the
        // answer to the next click.
        ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
        h->StepFrames(3);
    }
    EXPECT_EQ(Requests("edit_user_profile"), before);
    // The typed names may live in the fields only: the service's row still has to match the record
    // that the client loaded.
    EXPECT_EQ(Stored("first_name", ZeltorLib::User().Username()), ZeltorLib::User().FirstName());
}

TEST_F(UserProfileRoad, OfflineTheProfileIsShownReadOnlyWithoutARequest) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    // Switched off only now because sign-in and game list need the service. OpenProfile leaves no
    // room for this step, so the test walks the rest of the way itself.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    // Read just before the window opens, so requests made by the sign-in do not count.
    const int fetches = Requests("users_info");
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "MyProfileToggle"));
    ASSERT_TRUE(Current(Db().UserProfileWindow));
    h->StepFrames(5);
    EXPECT_FALSE(Active(Db().LoadingWidget));
    EXPECT_EQ(Requests("users_info"), fetches);
    EXPECT_EQ(Field("FirstName"), ZeltorLib::User().FirstName());
    EXPECT_EQ(Field("Username"), ZeltorLib::User().Username());
    // The fields and the button have different types; the casts give the list one common element
    // type, which the range loop needs.
    for (auto* control : {static_cast<engine::ui::Selectable*>(Profile()->firstNameInputField.Get()),
                          static_cast<engine::ui::Selectable*>(Profile()->lastNameInputField.Get()),
                          static_cast<engine::ui::Selectable*>(Profile()->emailInputField.Get()),
                          static_cast<engine::ui::Selectable*>(Profile()->saveChangesButton.Get())}) {
        EXPECT_FALSE(control->IsInteractable()) << control->gameObject()->name;
    }
    // Typing into a field that cannot be edited changes nothing.
    (void)ui->Type(std::string(kProfile) + "FirstName", "Someone");
    // The click path was tried as well as the flag: even if the field took the focus, its text has
    // to stay that of the loaded record.
    EXPECT_EQ(Field("FirstName"), ZeltorLib::User().FirstName());
}

TEST_F(UserProfileRoad, TheGuestCannotOpenTheProfile) {
    ASSERT_NO_FATAL_FAILURE(SignIn("guest"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    auto* drawer = Db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>()->drawer.Get();
    EXPECT_FALSE(drawer->myProfileToggle->toggle->IsInteractable());
    // Passes when the click is refused or when it opens nothing. The next line then checks the
    // window whatever the click returned.
    EXPECT_FALSE(ui->Click(std::string(kListDrawer) + "MyProfileToggle") && Current(Db().UserProfileWindow));
    EXPECT_FALSE(Current(Db().UserProfileWindow));
}


// A picture file in a pictures folder of the test's own.
std::string PicturesWith(const std::string& root, int w, int h) {
    const std::string folder = root + "/Pictures";
    std::filesystem::create_directories(folder);
    auto texture = engine::media::Texture2D::Create(w, h);
    // One flat colour, so any pixel read back later can be compared with these values.
    texture->Fill(engine::Color32(250, 200, 20, 255));
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // Binary mode writes the PNG bytes unchanged. The stream closes when the function returns, so
    // the caller finds a complete file.
    std::ofstream out(folder + "/me.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return folder;
}

// Follows one picture from the gallery to the service and back. The size of 48 and the green value
// of 200 identify it at each end, so a default or earlier picture would not pass.
TEST_F(UserProfileRoad, ATeacherPicksAProfilePictureFromTheGalleryAndItIsSaved) {
    const std::string folder = PicturesWith(h->tempPath(), 48, 48);
    ::setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    // Granted before the gallery is opened, so the browser does not depend on a permission answer
    // during the test.
    platform->permissions->SetGranted(engine::platform::Permission::kExternalStorageRead, true);
    platform->permissions->SetGranted(engine::platform::Permission::kExternalStorageWrite, true);
    ASSERT_NO_FATAL_FAILURE(OpenProfile("teacher"));
    const std::string username = ZeltorLib::User().Username();
    const std::string before = Stored("avatar", username);
    ASSERT_TRUE(Active(Profile()->profilePictureImporterPanel->imageButtonsGroup));
    ASSERT_TRUE(ui->Click(std::string(kProfile) + "PictureButtons/GalleryButton"));
    auto* browser = ZeltorKorvo::UI::PictureBrowserPopup::instance.Get();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->isOpen());
    // The popup gets one frame after opening before its first tile is clicked.
    h->StepFrame();
    ASSERT_TRUE(ui->Click("PictureBrowserCanvas/PictureBrowserPopup/Tile0"));
    // Kept in a variable because the checks need the sprite as it was shown before the save.
    const auto shown = Profile()->profilePicture->sprite();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, Profile()->defaultPicture);
    EXPECT_EQ(shown->texture()->Width(), 48);
    ASSERT_TRUE(ui->Click(std::string(kProfile) + "SaveChangesButton"));
    ASSERT_TRUE(WaitFor([] { return Active(Db().NotificationPopup) && !Active(Db().LoadingWidget); }));
    // The avatar column holds the key under which the media store keeps the picture; it is used
    // for the lookup below.
    const std::string after = Stored("avatar", username);
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before) << "the picked picture is stored as the new avatar";
    // The bytes are copied out because the media store is handed to the callback only. If nothing
    // is found they stay empty and the decoding below has no picture to return.
    std::string bytes;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database&, zeltor::service::MediaStore& media) {
        if (auto item = media.Load(after)) bytes = item->bytes;
    });
    auto stored = engine::media::Texture2D::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(stored) << "the service holds a PNG";
    EXPECT_EQ(stored->Width(), 48);
    // The picture was filled with (250, 200, 20), so green must still be 200 after encoding,
    // upload and decoding; PNG loses no colour.
    EXPECT_EQ(stored->GetPixel32(1, 1).g, 200);
    ::unsetenv("XDG_PICTURES_DIR");
}

// Saving and changing the picture are separate rights: a student has the first without the second.
TEST_F(UserProfileRoad, AStudentIsOfferedNoPictureButtons) {
    ASSERT_NO_FATAL_FAILURE(OpenProfile("student"));
    EXPECT_TRUE(Profile()->saveChangesButton->IsInteractable());
    EXPECT_FALSE(Active(Profile()->profilePictureImporterPanel->imageButtonsGroup));
}

TEST_F(UserProfileRoad, OfflineATeachersProfileOffersNoPictureButtons) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kListMenu));
    ASSERT_TRUE(ui->Click(std::string(kListDrawer) + "MyProfileToggle"));
    ASSERT_TRUE(Current(Db().UserProfileWindow));
    h->StepFrames(5);
    EXPECT_FALSE(Profile()->saveChangesButton->IsInteractable());
    // The same role sees these buttons while online, so it is the lost connection that hides them
    // here.
    EXPECT_FALSE(Active(Profile()->profilePictureImporterPanel->imageButtonsGroup)) << "read-only offline";
}

}  // namespace
