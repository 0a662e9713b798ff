// The approval popup and the due-date picker as a person sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/resources/approval_popup.h"
#include "src/data/classroom_records.h"
#include "src/resources/submit_for_approval_popup.h"
#include "src/ui/date_picker_popup_builder.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/start_scene_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

// Checks popups over the start window, without signing in. The parameter is the language code,
// which also ends each capture's file name.
class ReviewAndDatePopupsScreen : public ::testing::TestWithParam<const char*> {
protected:
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(zeltor_screens::BootToStartWindow(screen));
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        // The language is switched after the boot and before a test fills or builds its popup. A
        // failed ASSERT above leaves only Boot, so callers wrap the call.
        LocalizationManger::instance()->ChangeLanguage(GetParam());
    }
    // Every shown text of the popup is whole, readable and inside the screen.
    void ExpectReadable(engine::GameObject* popup, int minTexts) {
        ScreenPlayer::Legibility rules;
        rules.minInk = 10;
        rules.band = 4.0f;
        rules.minPixels = 16.0f;
        rules.checkBehind = false;
        int texts = 0;
        for (auto* text : popup->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty()) continue;
            ++texts;
            EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(text->gameObject())));
            screen.ExpectLegible(text, rules);
        }
        // Guards against an empty pass: with no texts found, the loop above would check nothing
        // and still succeed.
        EXPECT_GE(texts, minTexts);
    }

    ScreenPlayer screen;
    // Declared after the screen, so it is constructed after it and destroyed before it.
    engine::testing::FakePlatform platform;
};

TEST_P(ReviewAndDatePopupsScreen, TheApprovalPopupIsReadable) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    engine::GameObject* popup = ZeltorKorvo::ZeltorLib::UIDatabase()->ApprovalPopup.Get();
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    // The popup is activated first and then initialised; the frames stepped next let the capture
    // and the checks see the filled popup.
    popup->GetComponent<ApprovalPopup>()->Initialize(0);
    screen.StepFrames(2);
    ASSERT_EQ(engine::Screen::width(), 540);
    ASSERT_TRUE(screen.Capture(std::string("approval_popup_") + GetParam() + ".png"));
    ExpectReadable(popup, 5);
}

// Its longest texts: the administrators' question, and the student's word that nobody
// can approve.
TEST_P(ReviewAndDatePopupsScreen, TheSubmitPopupIsReadable) {
    // One popup is taken through two states in turn, each captured and read before the next
    // replaces its header.
    ASSERT_NO_FATAL_FAILURE(Boot());
    engine::GameObject* popup = ZeltorKorvo::ZeltorLib::UIDatabase()->SubmitForApprovalPopup.Get();
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    auto* submit = popup->GetComponent<SubmitForApprovalPopup>();
    submit->Refresh();
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("submit_popup_admin_") + GetParam() + ".png"));
    EXPECT_EQ(submit->headerText->text(), LocalizationManger::Localize("submit_to_admin"));
    ExpectReadable(popup, 3);
    // An empty list of approvers is handed over directly, so the nobody-can-approve state needs no
    // reply from a service.
    submit->ShowApprovers({});
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("submit_popup_nobody_") + GetParam() + ".png"));
    EXPECT_EQ(submit->headerText->text(), LocalizationManger::Localize("submit_no_approver"));
    ExpectReadable(popup, 3);
}

TEST_P(ReviewAndDatePopupsScreen, TheDatePickerIsReadable) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Unlike the other two popups, which come from the UI database, the picker is built by the
    // test under the Canvas at the full 540x960 size.
    auto* picker = ZeltorKorvo::UI::DatePickerPopupBuilder::Build(engine::GameObject::Find("Canvas")->transform(),
                                                                  540.0f, 960.0f);
    picker->gameObject()->SetActive(true);
    picker->Reset();
    // The frames come before both the capture and the text count. That count's floor is 5 + 12 +
    // 28 + 4 = 49, with 28 for the shortest month, so it holds whichever month is shown.
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(std::string("date_picker_") + GetParam() + ".png"));
    // Title, date, 5 years, 12 months, the days, the hint and two buttons.
    ExpectReadable(picker->gameObject(), 5 + 12 + 28 + 4);
}

// Three tests in two languages make six runs.
INSTANTIATE_TEST_SUITE_P(Languages, ReviewAndDatePopupsScreen, ::testing::Values("en", "es"));

}  // namespace
