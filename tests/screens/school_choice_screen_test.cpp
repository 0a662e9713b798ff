// The school choice of both menus on the 540x960 portrait screen, drawn offscreen by the
// SDL renderer, in each offered language: the screen UI's popup and the window UI's panel
// in front of the class-room form, each with found schools listed and one ticked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/accounts/panel_select_school.h"
#include "src/accounts/school_item.h"
#include "src/accounts/select_school_popup.h"
#include "src/app/boot_scene.h"
#include "src/app/start_scene.h"
#include "src/classroom/class_room_list.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/app_test_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::SchoolItem;

// Boots the app offline into one of its two menu scenes, switches to the language given as the
// test parameter, and fills that menu's school choice with two rows made from its own prefab. Both
// tests take the same path: Boot, open the choice, ListSchools, then ExpectReadable on the object
// that holds the controls. The order matters, because the rows need the loaded scene's prefab,
// list and toggle group, and the checks read the frame captured last. Each case has its own
// player, so no scene carries over.
class SchoolChoiceScreen : public ::testing::TestWithParam<const char*> {
protected:
    // A failed ASSERT only returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void Boot(const std::string& menuScene) {
        ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings(), menuScene);
        ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
        // The boot scene moves on to the menu by itself; RunUntil gives it up to 600 frames, ten
        // seconds of test time.
        ASSERT_TRUE(screen.RunUntil([&] { return engine::SceneManager::activeSceneName() == menuScene; }));
        screen.StepFrames(3);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        screen.StepFrames(2);
    }

    // Rows as a search's reply makes them, the second one ticked.
    void ListSchools(engine::GameObject* prefab, engine::GameObject* content, engine::ui::ToggleGroup* group) {
        // The leading number is the id that SelectedSchool reports, so ticking the second row must
        // give 2. The accented name also puts a non-ASCII letter through the font.
        const ZeltorKorvo::Models::SchoolData schools[] = {
            {1, "Maple Grove Elementary", "United States", "Springfield", "IL"},
            {2, "Colegio Río Claro", "Mexico", "Monterrey", "NL"},
        };
        std::vector<engine::ui::Toggle*> toggles;
        for (const auto& school : schools) {
            engine::GameObject* row = engine::Object::Instantiate(prefab, content->transform());
            row->SetActive(true);
            // The row's toggle joins the same group that SelectedSchool is asked about later, so a
            // wrong group here would lose the tick.
            row->GetComponent<SchoolItem>()->SetData(school, group);
            toggles.push_back(row->GetComponent<engine::ui::Toggle>());
        }
        screen.StepFrames(2);
        toggles[1]->SetIsOn(true);
        screen.StepFrames(3);
    }

    // The control paths are relative to `root`. The capture has to come before the text checks,
    // which measure the pixels of the last captured frame.
    void ExpectReadable(engine::GameObject* root, const std::string& shot, const std::vector<std::string>& controls) {
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
        // The language is part of the name, as in school_choice_popup_es.png, so the runs in two
        // languages keep separate pictures.
        ASSERT_TRUE(screen.Capture("school_choice_" + shot + "_" + GetParam() + ".png"));
        std::vector<engine::GameObject*> list;
        for (const std::string& path : controls) {
            engine::Transform* t = root->transform()->Find(path);
            ASSERT_NE(t, nullptr) << path;
            SCOPED_TRACE(path);
            EXPECT_TRUE(t->gameObject()->activeInHierarchy());
            EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(t->gameObject())));
            list.push_back(t->gameObject());
        }
        ScreenPlayer::ExpectLaidOut(list);
        ScreenPlayer::Legibility rules;
        // Half the default of 20, so that a text of few letters can still pass.
        rules.minInk = 10;
        rules.minPixels = 16.0f;
        // What lies behind the letters is judged by ExpectTidy below, through its contrast check.
        rules.checkBehind = false;
        int shown = 0;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty() || !text->isActiveAndEnabled()) continue;
            ++shown;
            SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
            screen.ExpectLegible(text, rules);
        }
        // Title, hint, placeholder, two buttons and three texts per row at least.
        EXPECT_GE(shown, 12);
        screen.ExpectTidy(root);
    }

    // The parameter is a const char*, so it is made a string first; a plain == would compare
    // pointers, not letters.
    bool Spanish() const { return std::string(GetParam()) == "es"; }

    ScreenPlayer screen;
    // Members are built in order and destroyed in reverse, so this comes up after the player has
    // booted and goes before it.
    engine::testing::FakePlatform platform;
};

// Both menus are held to these same seven names, so renaming a control in one of them fails that
// menu's test.
const std::vector<std::string> kControls = {"Title", "Hint", "Keywords", "SearchButton", "SchoolList", "SelectButton",
                                            "CloseButton"};

TEST_P(SchoolChoiceScreen, ThePopupOfTheScreenUi) {
    ASSERT_NO_FATAL_FAILURE(Boot(ZeltorKorvo::UI::NewStartScene::kName));
    auto* popup = ZeltorKorvo::SelectSchoolPopup::instance.Get();
    ASSERT_NE(popup, nullptr);
    popup->OpenPanel();
    ListSchools(popup->itemPrefab.Get(), popup->searchBarContent.Get(), popup->toggleGroup.Get());
    EXPECT_EQ(ZeltorKorvo::SchoolItem::SelectedSchool(popup->toggleGroup.Get()), 2);
    // Opened again with a ticked row, Select is on.
    popup->OpenPanel();
    screen.StepFrames(3);
    EXPECT_TRUE(popup->selectSchool->interactable());
    engine::GameObject* card = popup->panelSearchSchools.Get();
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ASSERT_NO_FATAL_FAILURE(ExpectReadable(card, "popup", kControls));
    // Comparing with the literal title proves that the language switch made in Boot reached this
    // popup.
    const std::string title = card->transform()->Find("Title")->gameObject()->GetComponent<engine::ui::Text>()->text();
    EXPECT_EQ(title, Spanish() ? "Elige tu escuela" : "Choose your school");
}

TEST_P(SchoolChoiceScreen, ThePanelOfTheWindowUi) {
    ASSERT_NO_FATAL_FAILURE(Boot(ZeltorKorvo::UI::StartScene::kName));
    auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
    ASSERT_NE(db, nullptr);
    db->CreationWindows->SetActive(true);
    screen.StepFrames(2);
    // The true argument includes inactive objects, so the panel is found even while it is hidden.
    auto* panel = db->CreationWindows->GetComponentInChildren<ZeltorKorvo::PanelSelectSchool>(true);
    ASSERT_NE(panel, nullptr);
    // Nobody is signed in, so no record names a school: the panel opens its search.
    panel->OpenCreateClassPanel();
    ListSchools(panel->itemPrefab.Get(), panel->searchBarContent.Get(), panel->toggleGroup.Get());
    // As a row ticked by the teacher makes it.
    panel->SelectSchool->SetInteractable(true);
    screen.StepFrames(3);
    engine::GameObject* layer = panel->panelSearchSchools.Get();
    ASSERT_TRUE(layer->activeInHierarchy());
    EXPECT_FALSE(panel->panelCreateClassRoom->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(ExpectReadable(layer, "panel", kControls));
}

// Two tests in two languages make four cases; the value is both the language code and part of the
// picture's name.
INSTANTIATE_TEST_SUITE_P(Languages, SchoolChoiceScreen, ::testing::Values("en", "es"));

}  // namespace
