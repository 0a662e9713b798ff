// The picture buttons of a teacher's profile window and the in-app gallery, on the 540x960
// portrait screen, drawn offscreen, in each offered language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/ui/picture_browser_popup.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::UI::PictureBrowserPopup;

// The texture is encoded in memory and written in binary mode, so no byte of the PNG is altered as
// a line ending. The folder in `path` must already exist, because an output stream creates the
// file but not its directories.
void WritePng(const std::string& path, int w, int h, engine::Color32 colour) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->Fill(colour);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The parameter is a language code, which selects the language after sign-in, the expected strings
// and the names of the screenshots.
class MediaCaptureScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }
    // The environment belongs to the whole process, so a picture folder set by one test would
    // otherwise still be in force for the next. Unsetting a variable that was never set does no
    // harm, which covers the profile test.
    void TearDown() override { ::unsetenv("XDG_PICTURES_DIR"); }

    // A fatal assertion returns only from the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The language is both switched live and saved to the
    // store, and the switch comes after booting because it needs the LocalizationManger instance.
    void SignInAs(const std::string& role) {
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn({}, role));
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
        screen.StepFrames(2);
    }
    // Empty or disabled texts draw nothing, so a legibility check on them would fail for want of
    // ink.
    void CheckTexts(engine::GameObject* root) {
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (!text->text().empty() && text->enabled()) ExpectLegible(text);
        }
    }
};

TEST_P(MediaCaptureScreen, ATeachersProfileOffersCameraAndGalleryBesideThePicture) {
    ASSERT_NO_FATAL_FAILURE(SignInAs("teacher"));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    // The list window can be active while the loading widget still shows, so both conditions must
    // hold before the menu button is clicked.
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/MenuButton")));
    // The drawer gets 0.4 seconds of stepped time after the menu click before one of its entries
    // is clicked.
    screen.StepSeconds(0.4f);
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/Drawer/Panel/Entries/MyProfileToggle")));
    auto* window = Db().UserProfileWindow.Get();
    ASSERT_TRUE(Active(window));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(2);
    // Captured ahead of the layout checks, so a picture exists even when one of them fails. The
    // language in the name keeps the two runs from overwriting each other.
    ASSERT_TRUE(screen.Capture(std::string("profile_picture_buttons_") + GetParam() + ".png"));
    auto* camera = At("Canvas/UserProfileWindow/PictureButtons/CameraButton");
    auto* gallery = At("Canvas/UserProfileWindow/PictureButtons/GalleryButton");
    auto* picture = At("Canvas/UserProfileWindow/ProfilePicture");
    ASSERT_TRUE(Active(camera));
    ASSERT_TRUE(Active(gallery));
    ExpectLaidOut({camera, gallery, picture, At("Canvas/UserProfileWindow/TopBar"),
                   At("Canvas/UserProfileWindow/FirstName")});
    for (auto* control : {camera, gallery}) {
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
        EXPECT_GE(ScreenPlayer::ScreenRect(control).height, 44.0f);
    }
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(camera->GetComponentInChildren<engine::ui::Text>()->text(), es ? "Cámara" : "Camera");
    EXPECT_EQ(gallery->GetComponentInChildren<engine::ui::Text>()->text(), es ? "Galería" : "Gallery");
    {
        // The trace lasts only to the end of this block, so its message is attached to failures of
        // ExpectTidy and not to those of later checks.
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window);
    }
    CheckTexts(window);
}

TEST_P(MediaCaptureScreen, TheGalleryShowsThePicturesAsTilesAndPagesThem) {
    ASSERT_NO_FATAL_FAILURE(SignInAs("teacher"));
    const std::string folder = screen.tempPath() + "/Pictures";
    std::filesystem::create_directories(folder);
    const std::vector<engine::Color32> colours = {{200, 40, 40, 255}, {40, 160, 60, 255}, {40, 60, 200, 255}};
    // Three pictures more than a page holds leave exactly three for the second page. Numbering
    // from 10 keeps the numbers at two digits, so name order equals creation order: i = 0 gives
    // holiday_10.png, 120 wide in the first colour, and i = 3 gives holiday_13.png, 150 wide in
    // the first colour again.
    for (int i = 0; i < PictureBrowserPopup::kPageSize + 3; ++i) {
        WritePng(folder + "/holiday_" + std::to_string(10 + i) + ".png", 120 + 10 * i, 90,
                 colours[static_cast<std::size_t>(i) % colours.size()]);
    }
    ::setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    PictureBrowserPopup* browser = PictureBrowserPopup::Get();
    ASSERT_NE(browser, nullptr);
    int reports = 0;
    // The variable is set before opening, so the browser can find the folder. The callback counts
    // results; nothing is picked here, so the count has to stay at zero.
    browser->Open([&](const engine::platform::ImagePickResult&) { ++reports; });
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("picture_browser_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls = {At("PictureBrowserCanvas/PictureBrowserPopup/TopBar"),
                                                 At("PictureBrowserCanvas/PictureBrowserPopup/Folder"),
                                                 At("PictureBrowserCanvas/PictureBrowserPopup/BottomBar")};
    // The first page is full, so every tile must be active. The fatal check on the pointer comes
    // before it is dereferenced.
    for (const auto& tile : browser->tiles) {
        ASSERT_TRUE(tile);
        EXPECT_TRUE(Active(tile->gameObject()));
        controls.push_back(tile->gameObject());
    }
    ExpectLaidOut(controls);
    for (auto* control : controls) EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
    // Each thumbnail is drawn: its picture's colour covers much of its tile.
    for (int i = 0; i < 3; ++i) {
        // Thumbnail i must show colour i, which also checks the order of the files. A 100 by 80
        // thumbnail, for example, needs more than 2400 pixels close to its colour.
        const engine::Rect r = ScreenPlayer::ScreenRect(browser->thumbnails[static_cast<std::size_t>(i)]->gameObject());
        EXPECT_GT(screen.CountNear(r, colours[static_cast<std::size_t>(i)], 12), 0.3f * r.width * r.height) << i;
    }
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(browser->gameObject());
    }
    CheckTexts(browser->gameObject());
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(At("PictureBrowserCanvas/PictureBrowserPopup/TopBar/Title")->GetComponent<engine::ui::Text>()->text(),
              es ? "Tus imágenes" : "Your pictures");
    ASSERT_TRUE(screen.Click(browser->nextButton->gameObject()));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("picture_browser_page2_") + GetParam() + ".png"));
    // Only the three leftover pictures are on this page: they fill tiles 0 to 2, and tile 3 must
    // be hidden, not left showing a picture from the first page.
    EXPECT_TRUE(Active(browser->tiles[2]->gameObject()));
    EXPECT_FALSE(Active(browser->tiles[3]->gameObject()));
    CheckTexts(browser->gameObject());
    // Checked before OnClose, so it covers opening and paging but says nothing about what closing
    // reports.
    EXPECT_EQ(reports, 0);
    browser->OnClose();
}

TEST_P(MediaCaptureScreen, AnEmptyGallerySaysSoReadably) {
    ASSERT_NO_FATAL_FAILURE(SignInAs("teacher"));
    // The folder exists but holds no files, so this exercises an empty listing and not a missing
    // directory.
    const std::string folder = screen.tempPath() + "/Nothing";
    std::filesystem::create_directories(folder);
    ::setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    PictureBrowserPopup* browser = PictureBrowserPopup::Get();
    browser->Open([](const engine::platform::ImagePickResult&) {});
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("picture_browser_empty_") + GetParam() + ".png"));
    // Fatal, because the legibility check below needs a text that is actually drawn.
    ASSERT_TRUE(Active(browser->emptyText->gameObject()));
    ExpectLegible(browser->emptyText.Get());
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(browser->emptyText->text(), es ? "No hay imágenes en esta carpeta." : "There are no pictures in this folder.");
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(browser->gameObject());
    }
}

// Each of the three tests runs once per language, six runs in all. The tests expect English for
// any code other than "es", so a further language needs its own expected strings.
INSTANTIATE_TEST_SUITE_P(Languages, MediaCaptureScreen, ::testing::Values("en", "es"));

}  // namespace
