/*
 * Brings the served app to a signed-in state, opens the assignment wizard and judges controls and
 * texts for the class-room popup tests. SignIn has to come before OpenWizard, which needs the
 * app's popups and a user whose class rooms can load. The two checks work on whatever lies below a
 * given object; the text check also reads drawn pixels, so frames must have been stepped before
 * it.
 */
#include "tests/screens/classroom_popups_support.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/classroom/assign_popup.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app_support.h"

namespace classroompopups {

using zeltor_screens::ScreenPlayer;

void ClassroomPopupsScreen::SignIn(const std::string& account) {
    engine::Log::SetConsoleEnabled(false);
    ASSERT_TRUE(zeltor_test::BootServed(screen, server));
    ASSERT_TRUE(WaitFor([] { return ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr && Active(Db().Start.Get()); }));
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    // The language is switched in the running app and also saved, so that the stored setting
    // agrees with what is shown.
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    std::string username, password;
    ASSERT_TRUE(zeltor_test::SeededAccount(account, &username, &password));
    bool done = false;
    ZeltorKorvo::ZeltorLib::Service().Login(username, password, [&done] { done = true; });
    // The callback only tells that the login has answered; the user's data is waited for as well.
    ASSERT_TRUE(WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); }));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameSelectionWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
}

AssignPopup* ClassroomPopupsScreen::OpenWizard() {
    ZeltorKorvo::ZeltorLibUI::Popups->AddPopup(Db().AssignPopup.Get());
    auto* w = Db().AssignPopup->GetComponent<AssignPopup>();
    w->SetSparkMode(false);
    w->SetTitleText("Sea animals");
    // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded and
    // the wizard is returned all the same.
    EXPECT_TRUE(WaitFor([w] { return w->classesLoaded && !w->Rows().empty(); }));
    screen.StepFrames(3);
    return w;
}

void ClassroomPopupsScreen::ExpectReachable(engine::GameObject* root) {
    for (auto* control : root->GetComponentsInChildren<engine::ui::Selectable>()) {
        SCOPED_TRACE(control->gameObject()->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control->gameObject());
        // The shorter side counts: a control of 200 by 36 fails, one of 40 by 40 passes.
        EXPECT_GE(std::min(r.width, r.height), 40.0f);
    }
}

void ClassroomPopupsScreen::ExpectReadable(engine::GameObject* root, int atLeast) const {
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.checkBehind = false;
    int texts = 0;
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->enabled()) continue;
        ++texts;
        screen.ExpectLegible(text, rules);
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        // The background is sampled one pixel inside the text's top left corner, which relies on
        // no glyph being drawn there.
        const engine::Color32 behind = screen.At(static_cast<int>(r.x + 1), static_cast<int>(r.y + 1));
        // Large text may have less contrast: size 24 needs 3.0, size 23 needs 4.5.
        const double needed = text->fontSize() >= 24 ? 3.0 : 4.5;
        EXPECT_GE(ScreenPlayer::Contrast(engine::Color32(text->color()), behind), needed)
            << text->gameObject()->name << " \"" << text->text() << "\" on " << behind;
    }
    EXPECT_GE(texts, atLeast);
}

}  // namespace classroompopups
