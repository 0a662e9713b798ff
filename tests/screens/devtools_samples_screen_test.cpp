// The developer scenes with the JSON parsing sample and the pooled list sample as a
// developer sees them on the 540x960 portrait screen, drawn offscreen, in each offered
// language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/localization_manger.h"
#include "src/devtools/item.h"
#include "src/devtools/json_parsing_sample_scene.h"
#include "src/devtools/pooled_scroll_test.h"
#include "src/devtools/pooled_scroll_test_scene.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/served_app_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

// Checks two developer scenes on the portrait screen, once per language: the wording, the layout
// and whether the texts can be read. A test first calls Open, which registers its scene with the
// test server, loads it and switches the language. It then captures a picture and looks objects up
// by their path under Canvas. ScreenPlayer does the measuring, on the frames stepped so far.
class DevToolsSamplesScreen : public ::testing::TestWithParam<const char*> {
protected:
    // Opens the developer scene that `registerScene` registers, in the language under test.
    template <class Register>
    void Open(Register registerScene, const char* name) {
        // The scene is registered before it is loaded by name. A failed ASSERT here leaves only
        // Open, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(zeltor_test::ServeDeveloperScene(server, registerScene));
        ASSERT_TRUE(screen.player().LoadSceneNow(name));
        screen.StepFrames(2);
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // Frames are stepped again after the language change, so that the checks look at a screen
        // updated since then.
        screen.StepFrames(2);
        ASSERT_EQ(engine::Screen::width(), 540);
        ASSERT_EQ(engine::Screen::height(), 960);
    }
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }
    static engine::ui::Text* TextAt(const std::string& path) {
        // Gives null both for a path that finds nothing and for an object without a Text. The
        // search covers children, so the path of a button can lead to its label.
        auto* go = At(path);
        return go != nullptr ? go->GetComponentInChildren<engine::ui::Text>() : nullptr;
    }
    // GetParam() is a C string; without the std::string, == would compare addresses instead of
    // characters.
    bool Spanish() const { return std::string(GetParam()) == "es"; }

    // Declared before the screen, so it is destroyed after it: the server outlives the player that
    // uses it.
    zeltor::service::TestServer server;
    ScreenPlayer screen;
};

TEST_P(DevToolsSamplesScreen, TheJsonSampleShowsWhatItReadLegibly) {
    ASSERT_NO_FATAL_FAILURE(Open(&ZeltorKorvo::DevTools::JsonParsingSampleScene::Register,
                                 ZeltorKorvo::DevTools::JsonParsingSampleScene::kName));
    // The language is part of the file name, as in json_parsing_sample_es.png, so one run does not
    // overwrite the other's picture.
    ASSERT_TRUE(screen.Capture(std::string("json_parsing_sample_") + GetParam() + ".png"));
    EXPECT_EQ(TextAt("Canvas/Title")->text(), Spanish() ? "Ejemplo de lectura JSON" : "JSON parsing sample");
    ASSERT_NE(TextAt("Canvas/Output/Line3"), nullptr);
    EXPECT_EQ(TextAt("Canvas/Output/Line1")->text(), "NEW PARSE: 3");
    EXPECT_EQ(TextAt("Canvas/Output/Line2")->text(), "assignment title: Shapes and colours");
    // rfind with position 0 can match only at the start, so this is a prefix test: 0 when the line
    // begins this way, npos otherwise. The rest of the JSON is not compared.
    EXPECT_EQ(TextAt("Canvas/Output/Line3")->text().rfind("data [0][0]: {\"list\":[{", 0), 0u);
    ScreenPlayer::ExpectLaidOut({At("Canvas/Title"), At("Canvas/Caption"), At("Canvas/Output")});
    // The lines are children of Output, so they are checked against each other, apart from their
    // container.
    ScreenPlayer::ExpectLaidOut({At("Canvas/Output/Line1"), At("Canvas/Output/Line2"), At("Canvas/Output/Line3")});
    for (const char* path : {"Canvas/Title", "Canvas/Caption", "Canvas/Output/Line1", "Canvas/Output/Line2"}) {
        screen.ExpectLegible(TextAt(path));
    }
    // The raw JSON read has no spaces to break at: it wraps between characters.
    zeltor_screens::Legibility raw;
    raw.wholeWords = false;
    screen.ExpectLegible(TextAt("Canvas/Output/Line3"), raw);
    for (const char* path : {"Canvas/Output/Line1", "Canvas/Output/Line2", "Canvas/Output/Line3"}) {
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(At(path)), ScreenPlayer::ScreenRect(At("Canvas/Output"))))
            << path;
    }
    screen.ExpectTidy(At("Canvas"));
}

TEST_P(DevToolsSamplesScreen, ThePooledListSampleShowsBothListsLegibly) {
    ASSERT_NO_FATAL_FAILURE(Open(&ZeltorKorvo::DevTools::PooledScrollTestScene::Register,
                                 ZeltorKorvo::DevTools::PooledScrollTestScene::kName));
    ASSERT_TRUE(screen.Capture(std::string("pooled_scroll_test_") + GetParam() + ".png"));
    EXPECT_EQ(TextAt("Canvas/ApplyButton")->text(), Spanish() ? "Aplicar" : "Apply");
    EXPECT_EQ(TextAt("Canvas/GridCaption")->text(), Spanish() ? "Cuadrícula" : "Grid");
    ScreenPlayer::ExpectLaidOut({At("Canvas/Title"), At("Canvas/CountLabel"), At("Canvas/CountInput"),
                                 At("Canvas/ApplyButton"), At("Canvas/ListCaption"), At("Canvas/GridCaption"),
                                 At("Canvas/LayoutList"), At("Canvas/GridList")});
    for (const char* path : {"Canvas/Title", "Canvas/CountLabel", "Canvas/ApplyButton", "Canvas/ListCaption",
                             "Canvas/GridCaption"}) {
        screen.ExpectLegible(TextAt(path));
    }
    // The shown entries lie inside their list, side by side or one below the other, and
    // each number reads on its colour.
    for (const char* list : {"Canvas/LayoutList", "Canvas/GridList"}) {
        SCOPED_TRACE(list);
        const engine::Rect bounds = ScreenPlayer::ScreenRect(At(list));
        std::vector<engine::GameObject*> entries;
        auto* content = At(std::string(list) + "/Content");
        ASSERT_NE(content, nullptr);
        for (auto* item : content->GetComponentsInChildren<ZeltorKorvo::DevTools::Item>()) {
            const engine::Rect r = ScreenPlayer::ScreenRect(item->gameObject());
            // Entries not within the list's rectangle are skipped, as clipping may hide them or
            // part of them.
            if (!ScreenPlayer::Within(r, bounds)) continue;
            entries.push_back(item->gameObject());
            screen.ExpectLegible(item->Number.Get());
            const engine::Color32 ink(item->Number->color());
            // A contrast of exactly 3.0 passes. A failure names the entry's number and the loop
            // goes on to the next one.
            EXPECT_GE(ScreenPlayer::Contrast(ink, screen.Behind(item->Number.Get())), 3.0) << item->Number->text();
        }
        // Without this minimum, a list with no entry inside its bounds would pass, since the loop
        // would have checked nothing.
        EXPECT_GE(entries.size(), 4u);
        ScreenPlayer::ExpectLaidOut(entries);
    }
    // Entries scrolled out of a list are clipped away; the rest of the screen is checked whole.
    for (const char* path : {"Canvas/Title", "Canvas/CountLabel", "Canvas/CountInput", "Canvas/ApplyButton",
                             "Canvas/ListCaption", "Canvas/GridCaption"}) {
        SCOPED_TRACE(path);
        screen.ExpectTidy(At(path));
    }
    ScreenPlayer::ExpectReachable(At("Canvas"));
}

// Two tests with two values make four runs. Spanish() is true only for "es", so any other value
// added here would be held to the English wording.
INSTANTIATE_TEST_SUITE_P(Languages, DevToolsSamplesScreen, ::testing::Values("en", "es"));

}  // namespace
