// The screen UI's resource list as a signed-in student sees it on the 540x960 portrait
// screen, drawn offscreen, in each offered language: its cards, the assigned ones, and an
// empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/resources/screens/resource_card.h"
#include "src/data/screen_search_filter.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "tests/screens/resource_list_screen_support.h"

namespace resourcelistscreen {
namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Checks the list as OpenList leaves it: first the layout of controls and cards, then the header's
// icon, then contrast and reach.
TEST_P(ResourceListScreenShot, ListIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_TRUE(screen.Capture(std::string("resource_list_") + GetParam() + ".png"));
    // GetParam() is a const char*, so it is made a std::string first; comparing it directly with
    // "es" would compare addresses, not letters.
    const bool spanish = std::string(GetParam()) == "es";
    // The words are written out here instead of being looked up through the localization, so a
    // missing or wrong translation shows up as a failure.
    EXPECT_EQ(list->searchWidget->categoryDropdown->captionText->text(), spanish ? "Todos los juegos" : "All games");
    std::vector<engine::GameObject*> controls = {
        list->searchWidget->categoryDropdown->gameObject(), list->searchWidget->gradesDropdown->gameObject(),
        list->searchWidget->gamesDropdown->gameObject(), list->searchWidget->searchBox->gameObject(),
        engine::GameObject::Find("Canvas/ResourceList/TopBar/BackButton")};
    for (ResourceCard* card : list->zeltorPooledScroll->activeElements()) {
        // A card joins the layout check only when it lies between 0 and 960 - 200 = 760. One at y
        // 500 with height 200 ends at 700 and is added; one at y 600 ends at 800 and is left out.
        const engine::Rect r = ScreenPlayer::ScreenRect(card->gameObject());
        // Cards fully on screen are laid out beside the controls and each other.
        if (r.y >= 0.0f && r.y + r.height <= 960.0f - 200.0f) controls.push_back(card->gameObject());
    }
    // Five controls are always in the vector, so a sixth entry means that at least one card passed
    // the bounds above.
    ASSERT_GE(controls.size(), 6u) << "the first card is in view";
    ScreenPlayer::ExpectLaidOut(controls);
    for (auto* control : controls) EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
    ExpectTextsLegible(engine::GameObject::Find("Canvas/ResourceList"), 6);

    // The header shows the listed game's icon beside its name, clear of the bar's buttons.
    auto* icon = list->gameIcon.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->image);
    EXPECT_TRUE(icon->image->isActiveAndEnabled());
    // Must come before the comparison below: if the sprite and the lookup were both null, they
    // would compare equal and the check would pass with no icon.
    ASSERT_NE(icon->image->sprite(), nullptr);
    // The filter's gameID is the game being listed, so the header's icon has to agree with the
    // list's contents.
    EXPECT_EQ(icon->image->sprite(), icon->icons->GetSprite(list->searchFilter.gameID));
    const engine::Rect iconRect = ScreenPlayer::ScreenRect(icon->gameObject());
    EXPECT_TRUE(ScreenPlayer::Within(iconRect, ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/ResourceList/TopBar"))));
    for (const char* name : {"BackButton", "GameTitle", "FilterText", "CreateButton"}) {
        auto* part = engine::GameObject::Find(std::string("Canvas/ResourceList/TopBar/") + name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_FALSE(ScreenPlayer::Overlap(iconRect, ScreenPlayer::ScreenRect(part))) << name;
    }
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(engine::GameObject::Find("Canvas/ResourceList/TopBar"));
        // The filters, the search box and the cards in view as well.
        screen.ExpectContrast(list->searchWidget->gameObject());
        // The search widget gets the contrast and reach checks one by one, while the top bar and
        // the cards go through ExpectTidy.
        ScreenPlayer::ExpectReachable(list->searchWidget->gameObject());
        for (ResourceCard* card : list->zeltorPooledScroll->activeElements()) {
            // A card cut by the screen's edge is passed over, since its hidden part cannot be
            // judged.
            if (!ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card->gameObject()))) continue;
            screen.ExpectTidy(card->gameObject());
        }
    }
}

TEST_P(ResourceListScreenShot, AssignedCardsAndTheirDueDatesReadWell) {
    ASSERT_NO_FATAL_FAILURE(OpenList());
    // A copy of the current filter, so that only the search kind changes and the game and other
    // settings stay as OpenList left them.
    ZeltorKorvoGames::UI::Screens::SearchFilter assigned = list->searchFilter;
    assigned.setSearchBy(ZeltorKorvoGames::UI::Screens::SearchFilterBy::searchMyAssignments);
    list->ApplyFilter(assigned);
    ASSERT_TRUE(WaitFor([this] {
        for (ResourceCard* card : list->zeltorPooledScroll->activeElements()) {
            // Ribbon and message must be on the same card. The pointers are tested before use, so
            // a card without either is simply not a match.
            if (card->ribbon && card->ribbon->isActiveAndEnabled() && card->message && !card->message->text().empty()) {
                return true;
            }
        }
        return false;
    }));
    // A loading popup that does not exist counts as closed.
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("resource_list_assigned_") + GetParam() + ".png"));
    int tagged = 0;
    for (ResourceCard* card : list->zeltorPooledScroll->activeElements()) {
        // The wait above accepts a tagged card anywhere in the pool, but only cards wholly on
        // screen count here. Each of those is checked for tidiness, tagged or not.
        if (!ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card->gameObject()))) continue;
        if (card->ribbon && card->ribbon->isActiveAndEnabled()) ++tagged;
        screen.ExpectTidy(card->gameObject());
    }
    EXPECT_GE(tagged, 1);
}

TEST_P(ResourceListScreenShot, AnEmptyListSaysSoWhereTheListWouldBe) {
    ASSERT_NO_FATAL_FAILURE(OpenList());
    // Setting the text is only half of the search: the click on SearchButton below is what submits
    // it.
    list->searchWidget->searchBox->SetText("no such game anywhere");
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/ResourceList/SearchWidget/SearchButton")));
    // Empty data alone would not prove that the message is up, so both are waited for.
    ASSERT_TRUE(WaitFor([this] {
        return list->zeltorPooledScroll->data().empty() && list->listMessage->gameObject()->activeInHierarchy();
    }));
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }));
    screen.StepSeconds(0.5f);
    ASSERT_TRUE(screen.Capture(std::string("resource_list_empty_") + GetParam() + ".png"));
    const bool spanish = std::string(GetParam()) == "es";
    // substr counts bytes, not letters: the accented letter takes two in UTF-8, so "A", its two
    // bytes, "n", a space and "n" make six, as does "Nothin".
    EXPECT_EQ(list->listMessage->text().substr(0, 6), spanish ? "A\xC3\xBAn n" : "Nothin");
    // Drawn where the cards would be, in front of everything: its ink is on the screen.
    ScreenPlayer::Legibility rules;
    // Twice the ink that ExpectTextsLegible asks for, and checkBehind keeps its default here,
    // whereas that helper turns it off.
    rules.minInk = 40;
    screen.ExpectLegible(list->listMessage.Get(), rules);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(list->listMessage->gameObject())));
}

// Runs each test of the fixture linked into the program once per language, those of the detail
// overlay included. Without custom names, gtest numbers the cases: /0 is "en" and /1 is "es".
INSTANTIATE_TEST_SUITE_P(Languages, ResourceListScreenShot, ::testing::Values("en", "es"));

}  // namespace
}  // namespace resourcelistscreen
