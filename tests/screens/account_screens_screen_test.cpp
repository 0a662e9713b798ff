// The screen UI's accounts screens as a person sees them on the 540x960 portrait screen,
// drawn offscreen by the SDL renderer, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/screens/grade_select_screen.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/app/boot_scene.h"
#include "src/games/shell/screens/game_selection_button.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/screen_name.h"
#include "src/app/start_scene.h"
#include "src/core/localization_manger.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/app_test_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

// Boots the app's scenes offline, brings up one account screen and measures what the renderer
// drew, once for "en" and once for "es". Each test gets a fresh fixture: SetUp loads the boot
// scene and waits for the screen manager, Show switches to a screen by name, and ExpectReadable or
// a test's own loop captures the picture and checks it. The manager pointer is null until SetUp
// has found it, so the helpers work only after that. Expected counts are exact, so adding or
// removing a control or label on a screen means changing the numbers in its test.
class AccountScreensScreen : public ::testing::TestWithParam<const char*> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use manager
    // without checking it for null.
    void SetUp() override {
        ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings(), ZeltorKorvo::UI::NewStartScene::kName);
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
        // Loading the boot scene is just the start: frames have to run until it has handed over to
        // the start scene, and the manager is looked up after that.
        ASSERT_TRUE(screen.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }));
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        ASSERT_NE(manager, nullptr);
        // A manager can exist before it has a current screen. Waiting for one lets the start scene
        // finish its own opening step before the language changes and a test asks for another
        // screen.
        ASSERT_TRUE(screen.RunUntil([this] { return manager->GetCurrentScreen() != nullptr; }));
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
    }

    // An ASSERT inside a helper returns from the helper alone, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on to measure whichever screen was
    // still up.
    void Show(const std::string& name) {
        manager->ChangeTo(name);
        // Both conditions matter: the manager must name the requested screen as current, and that
        // screen's object must be active together with its parents.
        ASSERT_TRUE(screen.RunUntil([&] {
            ZeltorScreen* current = manager->GetCurrentScreen();
            return current == manager->GetScreenByName(name) && current->gameObject()->activeInHierarchy();
        }));
        // Thirty further frames keep the capture away from the very moment of the switch.
        screen.StepFrames(30);
    }

    // The screen's controls: every active child but its full-screen background.
    static std::vector<engine::GameObject*> Controls(engine::GameObject* root) {
        // Looks at direct children alone, so a row of buttons counts as one control and its
        // contents need a second call on the row itself. Inactive children, such as a hidden back
        // button, are left out.
        std::vector<engine::GameObject*> out;
        for (auto* child : root->transform()->children()) {
            if (child->gameObject()->activeInHierarchy() && child->gameObject()->name != "Background") {
                out.push_back(child->gameObject());
            }
        }
        return out;
    }

    // Counts the pixels in the rectangle that differ from the background by more than 48. The
    // reference is taken at x = 8 on the same row, so a background that changes from top to bottom
    // still works, but that column must stay free of controls: one reaching over it would be
    // compared with its own colour.
    int DrawnPixels(const engine::Rect& r) const {
        return screen.Count(r, [this](int, int y, engine::Color32 p) {
            return ScreenPlayer::Distance(p, screen.At(8, y)) > 48;
        });
    }

    // Captures the shown screen and checks that every control is drawn, inside the
    // screen, apart from the others, and every text legible.
    void ExpectReadable(const std::string& name, std::size_t controls, int texts) {
        // The pixel thresholds and the layouts are meant for 540x960, so another screen size stops
        // the check at once.
        engine::GameObject* root = manager->GetScreenByName(name)->gameObject();
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
        ASSERT_TRUE(screen.Capture("account_" + name + "_" + GetParam() + ".png"));
        const auto list = Controls(root);
        // A wrong count does not stop the function, so the log still shows which controls fail
        // below.
        EXPECT_EQ(list.size(), controls);
        for (auto* control : list) {
            SCOPED_TRACE(control->name);
            const engine::Rect r = ScreenPlayer::ScreenRect(control);
            // The component is looked for on the control itself, not on its children, so a row
            // that merely holds buttons is not treated as a face.
            const bool face = control->GetComponent<engine::ui::Button>() != nullptr ||
                              control->GetComponent<engine::ui::InputField>() != nullptr;
            if (face) {
                // A button or field has to fill its rectangle: at 200x50 more than 9000 of the
                // 10000 pixels must stand out from the background.
                EXPECT_GT(DrawnPixels(r), 0.9f * r.width * r.height);
            } else {
                // Labels and groups leave most of their rectangle empty, so a small fixed amount
                // of ink is enough to prove they were drawn.
                EXPECT_GT(DrawnPixels(r), 100);
            }
        }
        ScreenPlayer::ExpectLaidOut(list);
        ScreenPlayer::Legibility rules;
        rules.minInk = 10;
        rules.minPixels = 18.0f;
        // Switched off here and for the profile drawer; the two popup tests leave it at its
        // default.
        rules.checkBehind = false;
        int shown = 0;
        // Unlike the control list, this goes down the whole tree, so labels nested in rows and
        // buttons count too. Empty texts are neither counted nor checked.
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty()) continue;
            ++shown;
            screen.ExpectLegible(text, rules);
        }
        EXPECT_EQ(shown, texts);
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(root);
    }

    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
    ScreenManager* manager = nullptr;
};

TEST_P(AccountScreensScreen, StartScreen) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::Start));
    // Welcome, three buttons, the language label and its dropdown.
    ExpectReadable(AccountScreenName::Start, 6, 6);
}

TEST_P(AccountScreensScreen, LoginScreen) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::Login));
    // Title, two labels, two fields (their placeholders), three buttons.
    ExpectReadable(AccountScreenName::Login, 8, 8);
}

TEST_P(AccountScreensScreen, CreateUserScreen) {
    // The 14 texts are nine from the title, five fields, role line, create and back, then two in
    // the chooser, two in the role row and one beside the box.
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::CreateUser));
    // Title, the picture chooser, five fields, the role row, the line naming the role, the
    // over-18 box, create and back; the chooser's camera and gallery (the picture bank is
    // for signed-in users), the role row's two labels and the box's label.
    ExpectReadable(AccountScreenName::CreateUser, 12, 14);
    // No role is picked beforehand, so this also fixes teacher as the role the screen opens with.
    EXPECT_EQ(engine::GameObject::Find("Canvas/CreateUserScreen/RoleLine")->GetComponent<engine::ui::Text>()->text(),
              LocalizationManger::Localize("register_creating_teacher"));
    // To the outer check the chooser and the role row are single controls, so their buttons are
    // tested for overlap separately.
    const auto picture = Controls(engine::GameObject::Find("Canvas/CreateUserScreen/ImageWidget/PictureButtons"));
    ScreenPlayer::ExpectLaidOut(picture);
    EXPECT_EQ(picture.size(), 2u);
    const auto roles = Controls(engine::GameObject::Find("Canvas/CreateUserScreen/Roles"));
    ScreenPlayer::ExpectLaidOut(roles);
    EXPECT_EQ(roles.size(), 2u);
}

TEST_P(AccountScreensScreen, EditUserScreen) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::EditUser));
    // Title, the picture chooser, four fields (placeholders shown: nobody is signed in),
    // update and back; the chooser's three buttons.
    ExpectReadable(AccountScreenName::EditUser, 8, 10);
    const auto picture = Controls(engine::GameObject::Find("Canvas/EditUserScreen/ImageWidget/PictureButtons"));
    ScreenPlayer::ExpectLaidOut(picture);
    EXPECT_EQ(picture.size(), 3u);
}

TEST_P(AccountScreensScreen, GameSelectionScreen) {
    // The button grid counts as one of the three controls, while its eleven names plus the title
    // make up the twelve texts.
    ASSERT_NO_FATAL_FAILURE(Show(ScreenName::GameSelectionScreen));
    // Title, the eleven games, the signed-in user's profile widget and, with no saved game, no
    // back button.
    ExpectReadable(ScreenName::GameSelectionScreen, 3, 12);
    const auto buttons = Controls(engine::GameObject::Find("Canvas/GameSelectionScreen/ButtonsParent"));
    ScreenPlayer::ExpectLaidOut(buttons);
    EXPECT_EQ(buttons.size(), 11u);
    // Each button shows its game's icon, drawn, beside the name and clear of the badge's corner.
    for (auto* button : buttons) {
        SCOPED_TRACE(button->name);
        const auto* id = button->GetComponent<ZeltorKorvoGames::UI::Screens::GameSelectionButton>();
        ASSERT_NE(id, nullptr);
        auto* icon = button->transform()->Find("Icon");
        ASSERT_NE(icon, nullptr);
        auto* widget = icon->gameObject()->GetComponent<ZeltorKorvoGames::UI::Widgets::GameIconWidget>();
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->image);
        EXPECT_TRUE(widget->image->enabled());
        // Compares against the icon table entry for this button's own id, so a correctly drawn
        // icon on the wrong game still fails.
        EXPECT_EQ(widget->image->sprite(), widget->icons->GetSprite(id->id));
        const engine::Rect tile = ScreenPlayer::ScreenRect(button);
        const engine::Rect r = ScreenPlayer::ScreenRect(icon->gameObject());
        EXPECT_TRUE(ScreenPlayer::Within(r, tile));
        for (const char* other : {"Name", "Badge", "Spinner"}) {
            auto* part = button->transform()->Find(other);
            ASSERT_NE(part, nullptr) << other;
            EXPECT_FALSE(ScreenPlayer::Overlap(r, ScreenPlayer::ScreenRect(part->gameObject()))) << other;
            // The name is skipped here because it would be compared with its own rectangle.
            if (std::string(other) != "Name") {
                EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(button->transform()->Find("Name")->gameObject()),
                                                   ScreenPlayer::ScreenRect(part->gameObject())))
                    << other;
            }
        }
        // The icon's deepened square stands out from the button's own colour.
        const engine::Color32 face = screen.At(static_cast<int>(tile.x + tile.width - 6), static_cast<int>(tile.y + tile.height - 6));
        // The face colour is sampled six pixels in from the tile's far corner. More than 60% of
        // the icon's area must differ from it: over 1500 pixels for a 50x50 icon.
        const int drawn = screen.Count(r, [&](int, int, engine::Color32 p) { return ScreenPlayer::Distance(p, face) > 48; });
        EXPECT_GT(drawn, 0.6f * r.width * r.height);
    }
}

TEST_P(AccountScreensScreen, TheTickrushQuestion) {
    ASSERT_NO_FATAL_FAILURE(Show(ScreenName::GameSelectionScreen));
    auto* picker = manager->GetScreen<ZeltorKorvoGames::UI::Screens::GameSelectionScreen>();
    // The popup is opened directly with fixed English strings, so both language runs draw the same
    // words.
    picker->comfirmPopup->Show("Opening Tickrush", "Are you sure you want to play Tickrush?", "Yes", "No");
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("account_tickrush_question_") + GetParam() + ".png"));
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.minPixels = 18.0f;
    int texts = 0;
    for (auto* text : picker->comfirmPopup->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty()) continue;
        ++texts;
        screen.ExpectLegible(text, rules);
    }
    // One text for each string passed to Show: title, question and the two answers.
    EXPECT_EQ(texts, 4);
}

TEST_P(AccountScreensScreen, ForgotPasswordScreen) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::ForgotPassword));
    ExpectReadable(AccountScreenName::ForgotPassword, 6, 6);
}

TEST_P(AccountScreensScreen, GradeSelectScreenWithAGradeTapped) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::GradeSelect));
    auto* grades = manager->GetScreen<ZeltorKorvoGames::UI::Screens::GradeSelectScreen>();
    // Calls the handler directly instead of sending a tap, and does so before the capture, so the
    // screen is checked with a grade chosen.
    grades->OnGradeSelected(6);
    screen.StepFrames(2);
    // Title, fourteen grades, continue and back.
    ExpectReadable(AccountScreenName::GradeSelect, 17, 17);
}

TEST_P(AccountScreensScreen, MessageBox) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::Login));
    SimplePopup* box = SimplePopup::instance.Get();
    ASSERT_NE(box, nullptr);
    box->PopupMessage(LocalizationManger::Localize("error"), LocalizationManger::Localize("invalid_credentials"));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("account_message_box_") + GetParam() + ".png"));
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.minPixels = 18.0f;
    for (auto* text : box->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty()) screen.ExpectLegible(text, rules);
    }
}

TEST_P(AccountScreensScreen, ProfileDrawerOfAStudentAndOfATeacher) {
    ASSERT_NO_FATAL_FAILURE(Show(AccountScreenName::Start));
    // The drawer is not one of the screens reached through Show, so it is found by type and
    // switched on by hand over the start screen.
    auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    drawer->gameObject()->SetActive(true);
    Core::User student;
    student.name = "Guadalupe";
    student.username = "guadalupe.montenegro";
    student.email = "guadalupe.montenegro@example.org";
    student.career = "Astronaut";
    student.grade = "13";
    student.language = "2";
    student.userType = "student";
    // The teacher is a copy of the student with just the role changed, so the different row
    // counts, 11 and 8, come from the role alone. Both go through the same drawer, student first,
    // so rows left over from the student would show up in the teacher's count.
    for (const Core::User& user : {student, [&] {
             Core::User teacher = student;
             teacher.userType = "teacher";
             return teacher;
         }()}) {
        SCOPED_TRACE(user.userType);
        drawer->ShowUserInfo(user);
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("account_drawer_" + user.userType + "_" + GetParam() + ".png"));
        auto* panel = engine::GameObject::Find("Canvas/UserProfileDrawer/Panel");
        ASSERT_NE(panel, nullptr);
        std::vector<engine::GameObject*> shown;
        for (auto* child : panel->transform()->children()) {
            auto* object = child->gameObject();
            // The lines without text (the picture not loaded, the empty career) take no room.
            auto* text = object->GetComponentInChildren<engine::ui::Text>();
            if (object->activeInHierarchy() && object->name != "Spacer" && object->name != "Picture" &&
                (text == nullptr || !text->text().empty())) {
                shown.push_back(object);
            }
        }
        // With the app's language choice for every role.
        EXPECT_EQ(shown.size(), user.userType == "teacher" ? 8u : 11u);
        ScreenPlayer::ExpectLaidOut(shown);
        ScreenPlayer::Legibility rules;
        rules.minInk = 10;
        rules.minPixels = 18.0f;
        rules.checkBehind = false;
        for (auto* text : panel->GetComponentsInChildren<engine::ui::Text>()) {
            if (!text->text().empty()) screen.ExpectLegible(text, rules);
        }
        if (user.userType == "student") {
            // The stored grade is not the displayed number: "13" has to appear as the text under
            // profile_grade_6.
            EXPECT_EQ(drawer->gradeDisplay->text(), LocalizationManger::Localize("profile_grade_6"));
        }
    }
}

// The screens with a picture chooser, and the drawer with its language choice: contrast,
// 44 px controls and no text over another.
TEST_P(AccountScreensScreen, PictureChoosersAndTheDrawerAreTidy) {
    for (const char* name : {AccountScreenName::CreateUser, AccountScreenName::EditUser}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Show(name));
        ASSERT_TRUE(screen.Capture(std::string("account_tidy_") + name + "_" + GetParam() + ".png"));
        screen.ExpectTidy(manager->GetScreenByName(name)->gameObject());
    }
    auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    drawer->gameObject()->SetActive(true);
    // Career, grade and language stay unset, so the drawer is also checked with a sparse profile
    // and a third role.
    Core::User parent;
    parent.name = "Chidi";
    parent.username = "parent.okafor";
    parent.email = "parent.okafor@example.org";
    parent.userType = "parent";
    drawer->ShowUserInfo(parent);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("account_tidy_drawer_") + GetParam() + ".png"));
    screen.ExpectTidy(drawer->gameObject());
}

// Each code here runs every TEST_P above once and ends up in the names of the captured pictures,
// which keeps the languages from overwriting each other.
INSTANTIATE_TEST_SUITE_P(Languages, AccountScreensScreen, ::testing::Values("en", "es"));

}  // namespace
