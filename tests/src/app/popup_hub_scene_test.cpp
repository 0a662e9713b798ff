// The screen UI's menu scene holds the popup hub and the picture viewer: once the scene is
// up every overlay the hub names is there, hidden, and the single instances are its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/resources/screens/search_panel.h"
#include "src/ui/big_image.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/popups.h"
#include "src/ui/spinner.h"
#include <cmath>
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Popups::Popups;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::SearchFilter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;
using ZeltorKorvoGames::UI::Screens::SearchPanel;

class PopupHubSceneTest : public zeltor_test::ClassroomScreensRoad {};

TEST_F(PopupHubSceneTest, TheHubHoldsEveryOverlayOfTheSceneAndHidesThem) {
    Popups* hub = Popups::instance.Get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->loadingPopup.Get(), LoadingPopup::instance.Get());
    EXPECT_EQ(hub->simplePopup.Get(), SimplePopup::instance.Get());
    EXPECT_EQ(hub->bigImage.Get(), BigImage::instance.Get());
    ASSERT_TRUE(hub->confirmationPopup);
    const std::pair<const char*, engine::GameObject*> hidden[] = {
        {"userProfileDrawer", hub->userProfileDrawer.Get()},
        {"resourceDetail", hub->resourceDetail.Get()},
        {"pictureImporter", hub->pictureImporter.Get()},
        {"selectSchoolPopup", hub->selectSchoolPopup.Get()},
        {"searchPanel", hub->searchPanel.Get()},
        {"popUpImagePickerWidget", hub->popUpImagePickerWidget.Get()},
        {"bigImage", hub->bigImage ? hub->bigImage->gameObject() : nullptr},
        {"loadingPopup", hub->loadingPopup ? hub->loadingPopup->gameObject() : nullptr},
    };
    for (const auto& [name, object] : hidden) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_FALSE(object->activeSelf()) << name;
    }
    ASSERT_TRUE(hub->reviseApprovePopup);
    // In front of every screen: the viewer is built last, under only the start-up splash,
    // which is gone once the start screen shows.
    engine::Transform* menu = hub->bigImage->transform()->parent();
    const int viewer = hub->bigImage->transform()->GetSiblingIndex();
    for (int i = viewer + 1; i < menu->childCount(); ++i) {
        EXPECT_EQ(menu->GetChild(i)->gameObject()->name, "Splash");
        EXPECT_FALSE(menu->GetChild(i)->gameObject()->activeSelf());
    }
    // The message box still speaks after the hub hid its object.
    SimplePopup::instance->PopupMessage("Title", "Body");
    EXPECT_TRUE(SimplePopup::instance->Popup->activeInHierarchy());
}

// The older search panel stays in the scene: opened, it takes the saved game, and each of
// its ways raises the query it built, then closes.
TEST_F(PopupHubSceneTest, TheOlderSearchPanelBuildsItsQueries) {
    auto* panel = Popups::instance->searchPanel->GetComponent<SearchPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<SearchFilter> raised;
    panel->onSearchFilter = [&raised](const SearchFilter& f) { raised.push_back(f); };
    h.ExpectLog(engine::LogLevel::Warning, "no signed-in user; the preferences stay in memory");
    App::reference->persistance->SaveGame(GameID::noosle);
    panel->Open();
    Settle(2);
    ASSERT_TRUE(panel->mainPanel->activeInHierarchy());
    ASSERT_EQ(panel->gamesDropdown->options.size(), panel->gameIDs.size());
    EXPECT_EQ(panel->gameIDs[static_cast<std::size_t>(panel->gamesDropdown->value())], GameID::noosle);
    ASSERT_TRUE(Ui().Click("Canvas/SearchPanel/MainPanel/Categories/MyGames"));
    // The third grade row: kindergarten.
    panel->gradesDropdown->SetValue(2);
    ASSERT_TRUE(Ui().Type("Canvas/SearchPanel/MainPanel/Keyword", "cat"));
    ASSERT_TRUE(Ui().Click("Canvas/SearchPanel/MainPanel/SearchButton"));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].searchBy(), SearchFilterBy::searchMyResources);
    EXPECT_EQ(raised[0].gameID, GameID::noosle);
    EXPECT_EQ(raised[0].gradeId, 6);
    EXPECT_EQ(raised[0].keyword, "cat");
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    panel->Open();
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/SearchPanel/MainPanel/OfflineButton"));
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].searchBy(), SearchFilterBy::searchOfflineResources);
    EXPECT_TRUE(panel->allGamesToggle->isOn());
    EXPECT_FALSE(panel->myGamesToggle->isOn());
    EXPECT_EQ(panel->searchInputField->text(), "");

    panel->Open();
    Settle(2);
    panel->gradesDropdown->SetValue(0);
    ASSERT_TRUE(Ui().Click("Canvas/SearchPanel/MainPanel/AssignedButton"));
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[2].searchBy(), SearchFilterBy::searchMyAssignments);
    EXPECT_EQ(raised[2].gradeId, -1) << "the all-grades row";
}

// Waiting shows a turning ring over the spinner's title.
TEST_F(PopupHubSceneTest, TheSpinnersRingTurnsWhileItShows) {
    LoadingPopup* spinner = LoadingPopup::instance.Get();
    spinner->ShowLoadingPopup("LOADING");
    engine::GameObject* ring = Find("Canvas/ScreenLoadingPopup/Panel/Spinner");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->GetComponent<zeltorkorv::Spinner>(), nullptr);
    const float before = ring->transform()->localEulerAngles().z;
    h.StepSeconds(0.25f);
    const float after = ring->transform()->localEulerAngles().z;
    EXPECT_GT(std::fabs(after - before), 10.0f);
    spinner->CloseLoadingPopup();
    Settle(30);
}

}  // namespace
