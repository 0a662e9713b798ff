// The sign-up windows (role choice, registration form) and the guest's sign-in prompt as
// a person sees them on the 540x960 portrait screen, drawn offscreen by the SDL renderer,
// in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/accounts/registration_window.h"
#include "src/accounts/role_registration_panel.h"
#include "src/app/boot_scene.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/screens/screen_player.h"

namespace {

using zeltor_screens::ScreenPlayer;

// Puts a freshly booted app in front of a test and judges each window by its pixels and
// rectangles. A test calls Boot first, because Db() dereferences the database pointer that Boot
// waits for. It then opens one window, saves a picture of it and passes it to ExpectUsable. There
// Controls lists what is shown, DrawnPixels measures each item against a backdrop column, and the
// texts are checked one by one. The backdrop column comes from the test and has to be one that no
// control covers.
class SignUpWindowsScreen : public ::testing::TestWithParam<const char*> {
protected:
    // Boots "Boot" with settings that send no request, up to the start window, in the
    // language of the test.
    void Boot() {
        ZeltorKorvo::WebSettings settings;
        settings.clientID = "test-client";
        settings.clientSecret = "test-secret";
        settings.guestUsername = "guest-name";
        settings.guestPassword = "guest-pass";
        settings.UseLoopbackPort(9);
        ZeltorKorvo::BootScene::RegisterScenes(settings);
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
        // The order of the conditions matters: the predicate is polled while the boot is still
        // under way, so the database and its Start entry are tested before anything is read
        // through them. A failed ASSERT here returns from Boot alone, which is why the tests wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(screen.RunUntil([] {
            auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
            return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && db->Start &&
                   db->Start->activeInHierarchy();
        }));
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // The fixed positions used later, such as backdrop column 8, and the pixel limits are
        // meant for this size, so another size stops the test here.
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
    }

    static ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // The active children of `parent` (a window or a dialog's card).
    static std::vector<engine::GameObject*> Controls(engine::GameObject* parent) {
        // Only direct children are collected, so a label inside a button is judged as part of its
        // button. If the parent itself is inactive, the list is empty and the minimum count in
        // ExpectUsable fails.
        std::vector<engine::GameObject*> out;
        for (auto* child : parent->transform()->children()) {
            if (child->gameObject()->activeInHierarchy()) out.push_back(child->gameObject());
        }
        return out;
    }

    // Pixels of `r` that differ from the backdrop sampled at (x, its row).
    int DrawnPixels(const engine::Rect& r, int backdropX) const {
        // Comparing with the same row cancels out a backdrop that changes from top to bottom. A
        // distance of exactly 48 still counts as backdrop.
        return screen.Count(r, [this, backdropX](int, int y, engine::Color32 p) {
            return ScreenPlayer::Distance(p, screen.At(backdropX, y)) > 48;
        });
    }

    // Every control is on screen and drawn, none overlaps another, and every shown text is
    // whole, readable and inside its place.
    void ExpectUsable(engine::GameObject* parent, std::size_t minControls, int backdropX, bool onGradient) {
        const auto controls = Controls(parent);
        EXPECT_GE(controls.size(), minControls);
        for (auto* control : controls) {
            SCOPED_TRACE(control->name);
            const engine::Rect r = ScreenPlayer::ScreenRect(control);
            // Anything selectable is expected to have a filled face; other controls are treated as
            // labels or pictures, whose ink covers only part of their rectangle.
            const bool face = control->GetComponent<engine::ui::Selectable>() != nullptr;
            if (face) {
                // A face of 400 by 50 pixels needs more than 18000 drawn ones, which leaves a
                // tenth for rounded corners or lettering close to the backdrop's colour.
                EXPECT_GT(DrawnPixels(r, backdropX), 0.9f * r.width * r.height);
                // The shorter side decides: 300 by 44 passes, 300 by 40 does not.
                EXPECT_GE(std::min(r.width, r.height), 44.0f) << "too small to tap";
            } else {
                EXPECT_GT(DrawnPixels(r, backdropX), 150);
            }
        }
        ScreenPlayer::ExpectLaidOut(controls);
        ScreenPlayer::Legibility rules;
        rules.minInk = 40;
        rules.band = 24.0f;
        rules.minPixels = 18.0f;
        // On a gradient the colour behind a text varies along it, so that check is kept for flat
        // backdrops such as the guest prompt's card.
        rules.checkBehind = !onGradient;
        int texts = 0;
        for (auto* text : parent->GetComponentsInChildren<engine::ui::Text>()) {
            // Empty or disabled texts show nothing to read, so they are neither checked nor
            // counted.
            if (text->text().empty() || !text->isActiveAndEnabled()) continue;
            ++texts;
            screen.ExpectLegible(text, rules);
        }
        // One control may go without a text: a minimum of 8 controls asks for 7 texts. The cast
        // comes before the subtraction to keep the comparison signed.
        EXPECT_GE(texts, static_cast<int>(minControls) - 1);
    }

    ScreenPlayer screen;
    // Members are built in order of declaration, so this one is created after the screen and
    // destroyed before it.
    engine::testing::FakePlatform platform;
};

TEST_P(SignUpWindowsScreen, RoleWindowWithAChosenRole) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(screen.Click(Db().Start->transform()->Find("SignUpButton")->gameObject()));
    engine::GameObject* window = Db().RoleRegistrationWindow.Get();
    ASSERT_TRUE(window->activeInHierarchy());
    auto* roles = window->GetComponent<ZeltorKorvo::Panels::RoleRegistrationPanel>();
    ASSERT_TRUE(screen.Click(roles->teacherButton->gameObject()));
    screen.StepFrames(20);
    ASSERT_TRUE(screen.Capture(std::string("role_window_") + GetParam() + ".png"));
    // At least 8 controls, and so at least 7 texts, measured against column 8 in the left margin.
    ExpectUsable(window, 8, 8, true);
    // The chosen role is told apart from the others.
    const engine::Rect chosen = ScreenPlayer::ScreenRect(roles->teacherButton->gameObject());
    // The parent button was not clicked, so it serves as the example of a role that is not chosen.
    // Both faces are sampled 6 pixels in from their corner, which keeps the two readings
    // comparable.
    const engine::Rect other = ScreenPlayer::ScreenRect(roles->parentButton->gameObject());
    const engine::Color32 chosenFace = screen.At(static_cast<int>(chosen.x + 6), static_cast<int>(chosen.y + 6));
    const engine::Color32 otherFace = screen.At(static_cast<int>(other.x + 6), static_cast<int>(other.y + 6));
    EXPECT_GT(ScreenPlayer::Distance(chosenFace, otherFace), 60) << chosenFace << " vs " << otherFace;
}

TEST_P(SignUpWindowsScreen, RegistrationFormEmptyAndFilled) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* form = Db().RegistrationWindow->GetComponent<ZeltorKorvo::Panels::RegistrationWindow>();
    // The form is opened directly rather than through the role window, so the role is set by hand,
    // before the window is shown.
    form->selectedRole = ZeltorKorvo::Panels::RegistrationWindow::Role::Teacher;
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().RegistrationWindow.Get());
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("registration_window_") + GetParam() + ".png"));
    ExpectUsable(Db().RegistrationWindow.Get(), 9, 8, true);

    // The accented letters are written as UTF-8 bytes. The literal is split after \xAD because the
    // letter a that follows is a hexadecimal digit and would be read as part of the escape.
    form->firstName->SetText("Mar\xC3\xAD" "a Jos\xC3\xA9");
    form->lastName->SetText("Fern\xC3\xA1ndez");
    form->email->SetText("maria.fernandez@example.com");
    form->username->SetText("mariafernandez");
    form->password->SetText("secret123");
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("registration_window_filled_") + GetParam() + ".png"));
    // The same limits apply again, now with the typed values among the texts that have to be
    // legible.
    ExpectUsable(Db().RegistrationWindow.Get(), 9, 8, true);
}

TEST_P(SignUpWindowsScreen, GuestPrompt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Db().GuestPopup->SetActive(true);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("guest_prompt_") + GetParam() + ".png"));
    auto* card = Db().GuestPopup->transform()->Find("Card")->gameObject();
    const engine::Rect c = ScreenPlayer::ScreenRect(card);
    // ExpectUsable is not given the card's rectangle, so a control that sticks out of the card has
    // to be caught here.
    for (auto* control : Controls(card)) {
        SCOPED_TRACE(control->name);
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(control), c)) << "inside the card";
    }
    // The card is white and opaque: its backdrop is sampled at its left inner edge.
    ExpectUsable(card, 4, static_cast<int>(c.x + 4), false);
}

// Each test runs once per value. The value is also part of the picture names, so the two languages
// do not overwrite each other's captures.
INSTANTIATE_TEST_SUITE_P(Languages, SignUpWindowsScreen, ::testing::Values("en", "es"));

}  // namespace
