// The game list of Quizmore as a signed-in student sees it on the 540x960 portrait screen,
// drawn offscreen by the SDL renderer, in each offered language: the top bar, the search bar
// and the first resource card with its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/core/localization_manger.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/ui/scroll_snap.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::ResourceCard;

class GameListScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* Under(engine::GameObject* parent, const std::string& path) {
        auto* t = parent->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }

    ZeltorKorvo::Panels::GameListWindow& List() { return *window->GetComponent<ZeltorKorvo::Panels::GameListWindow>(); }

    // The active cards in list order.
    std::vector<ResourceCard*> Cards() {
        std::vector<ResourceCard*> out;
        engine::Transform* content = List().resourceListPanel->listContainer.Get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* slot = content->GetChild(i)->gameObject();
            if (slot->destroyPending() || !slot->activeInHierarchy()) continue;
            if (auto* card = slot->GetComponentInChildren<ResourceCard>()) out.push_back(card);
        }
        return out;
    }

    bool Idle() { return !Active(Db().LoadingWidget.Get()); }

    // Picks Quizmore in the picker and launches it, then narrows the list by a keyword to
    // the seeded resource with a picture and waits until its picture is on the card.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton")));
        window = Db().GameListWindow.Get();
        ASSERT_TRUE(WaitFor([this] { return Active(window) && !Cards().empty() && Idle(); }));
        auto* search = List().searchController.Get();
        ASSERT_TRUE(search->searchField);
        search->searchField->SetText("Quizmore 1");
        ASSERT_TRUE(screen.Click(Under(window, "SearchBar/SearchButton")));
        ASSERT_TRUE(WaitFor([this] {
            const auto cards = Cards();
            return Idle() && cards.size() == 1 && cards[0]->resource.title == "Play Quizmore 1" &&
                   cards[0]->coverImage->sprite() != cards[0]->defaultCover;
        })) << Cards().size();
        screen.StepFrames(3);
    }

    engine::GameObject* window = nullptr;
};

TEST_P(GameListScreen, TheTopBarTheSearchBarAndACardAreOnScreenDrawnAndLegible) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(screen.Capture(std::string("game_list_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window);
    }
    auto* topBar = Under(window, "TopBar");
    auto* searchBar = Under(window, "SearchBar");
    auto* list = Under(window, "ResourceList");
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOut({topBar, searchBar, list}));

    // The top bar: back, the game's logo, the title, create and menu, inside the bar.
    ASSERT_NE(Under(topBar, "CreateGameButton"), nullptr);
    EXPECT_TRUE(Under(topBar, "CreateGameButton")->activeInHierarchy());
    const engine::Rect bar = ScreenPlayer::ScreenRect(topBar);
    const engine::Color32 barColour = screen.At(static_cast<int>(bar.x + 2), static_cast<int>(bar.y + 2));
    std::vector<engine::GameObject*> top;
    for (const char* name : {"BackButton", "SelectedGameImage", "Title", "CreateGameButton", "MenuButton"}) {
        auto* control = Under(topBar, name);
        ASSERT_NE(control, nullptr) << name;
        top.push_back(control);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(top));
    for (auto* control : top) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_TRUE(Within(r, bar));
        if (control->GetComponent<engine::ui::Button>() != nullptr || control->name == "SelectedGameImage") {
            EXPECT_GT(DrawnPixels(r, barColour), 0.9f * r.width * r.height);
        }
        for (auto* text : control->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }

    // The search bar: the tabs it shows, the keyword field with its button and the grades.
    const engine::Rect band = ScreenPlayer::ScreenRect(searchBar);
    const engine::Color32 bandColour = screen.At(static_cast<int>(band.x + 2), static_cast<int>(band.y + 2));
    std::vector<engine::GameObject*> controls;
    auto* tabs = Under(searchBar, "Tabs");
    ASSERT_NE(tabs, nullptr);
    int shownTabs = 0;
    for (auto* child : tabs->transform()->children()) {
        if (!Active(child->gameObject()) || child->gameObject()->GetComponent<engine::ui::Toggle>() == nullptr) continue;
        controls.push_back(child->gameObject());
        ++shownTabs;
    }
    EXPECT_GE(shownTabs, 5) << "a signed-in student sees every tab but the review";
    for (const char* name : {"Keyword", "SearchButton", "GradesBar"}) {
        auto* control = Under(searchBar, name);
        ASSERT_NE(control, nullptr) << name;
        controls.push_back(control);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(controls));
    for (auto* control : controls) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_TRUE(Within(r, band));
        if (control->name == "GradesBar") continue;  // a strip of grade buttons on the band
        if (control->GetComponent<engine::ui::Button>() != nullptr) {
            EXPECT_GT(DrawnPixels(r, bandColour), 0.9f * r.width * r.height);
        } else {
            // Tabs and the field are light faces on the light band: a face of its own
            // shade fills the rectangle, apart from the letters.
            const engine::Color32 face = screen.At(static_cast<int>(r.x + 3), static_cast<int>(r.y + 3));
            EXPECT_GT(ScreenPlayer::Distance(face, bandColour), 8) << face << " on " << bandColour;
            EXPECT_GT(screen.CountNear(r, face, 6), 0.6f * r.width * r.height);
        }
        for (auto* text : control->GetComponentsInChildren<engine::ui::Text>()) {
            if (!text->text().empty()) ExpectLegible(text);
        }
    }
    // The grade buttons the bar shows are shown whole: none is cut at the bar's edge, at rest
    // and when it has glided to its last stop.
    auto* grades = Under(searchBar, "GradesBar");
    auto* gradeScroll = grades->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(gradeScroll, nullptr);
    auto* snap = grades->GetComponent<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    for (const float goal : {0.0f, -1.0e6f}) {
        SCOPED_TRACE(goal);
        gradeScroll->content->SetAnchoredPosition(engine::Vector2(snap->SnapGoalOf(goal), 0.0f));
        screen.StepFrames(2);
        const engine::Rect view = ScreenPlayer::ScreenRect(grades);
        int whole = 0;
        int offered = 0;
        for (auto* button : gradeScroll->content->children()) {
            if (!button->gameObject()->activeSelf()) continue;
            ++offered;
            const engine::Rect r = ScreenPlayer::ScreenRect(button->gameObject());
            if (!ScreenPlayer::Overlap(r, view)) continue;
            EXPECT_TRUE(Within(r, view)) << button->gameObject()->name << " is cut at the bar's edge";
            ++whole;
        }
        EXPECT_GE(whole, std::min(offered, 6));
    }
    gradeScroll->content->SetAnchoredPosition(engine::Vector2::Zero());
    screen.StepFrames(2);

    // The keyword typed is shown whole in its field.
    const auto typed = Under(searchBar, "Keyword")->GetComponentsInChildren<engine::ui::Text>();
    bool keywordShown = false;
    for (auto* text : typed) keywordShown = keywordShown || text->text() == "Quizmore 1";
    EXPECT_TRUE(keywordShown);

    // The card: inside the list and the screen, its picture drawn over the cover, its title
    // whole and apart from the picture.
    ResourceCard* card = Cards()[0];
    const engine::Rect cardRect = ScreenPlayer::ScreenRect(card->gameObject());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(cardRect));
    EXPECT_TRUE(Within(cardRect, ScreenPlayer::ScreenRect(list)));
    const engine::Color32 cardColour =
        screen.At(static_cast<int>(cardRect.x + 4), static_cast<int>(cardRect.y + 4));
    EXPECT_GT(ScreenPlayer::Distance(cardColour, screen.At(6, static_cast<int>(cardRect.y + 4))), 48)
        << "the card stands out from the window";
    auto* cover = card->coverImage->gameObject();
    const engine::Rect picture = ScreenPlayer::ScreenRect(cover);
    EXPECT_TRUE(Within(picture, cardRect));
    EXPECT_GT(DrawnPixels(picture, cardColour), 0.5f * picture.width * picture.height);
    // The picture is the resource's own, not the plain placeholder.
    const engine::Color32 placeholder(196, 214, 238, 255);
    EXPECT_LT(screen.CountNear(picture, placeholder, 12), 0.5f * picture.width * picture.height);
    // The picture keeps its shape and sits in the middle of the cover, under the play mark.
    int left = -1, right = -1;
    const int row = static_cast<int>(picture.y + picture.height / 2);
    for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.x + picture.width); ++x) {
        if (ScreenPlayer::Distance(screen.At(x, row), cardColour) <= 48) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0);
    const auto leftEdge = static_cast<float>(left);
    const auto rightEdge = static_cast<float>(right);
    EXPECT_NEAR((leftEdge + rightEdge + 1) / 2.0f, picture.x + picture.width / 2, 3.0f) << left << ".." << right;
    const engine::Rect mark = ScreenPlayer::ScreenRect(card->playImage.Get());
    EXPECT_GE(mark.x, leftEdge - 0.5f);
    EXPECT_LE(mark.x + mark.width, rightEdge + 1.5f);
    const engine::Rect title = ScreenPlayer::ScreenRect(card->title->gameObject());
    EXPECT_TRUE(Within(title, cardRect));
    EXPECT_FALSE(Overlap(title, picture));
    EXPECT_EQ(card->title->text(), "Play Quizmore 1");
    ExpectLegible(card->title.Get());
    for (auto* text : {card->user.Get(), card->content.Get()}) {
        if (text != nullptr && Active(text->gameObject()) && !text->text().empty()) {
            EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(text->gameObject()), cardRect));
            ExpectLegible(text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameListScreen, ::testing::Values("en", "es"));

}  // namespace
