// Pictures from the camera (the platform's picker, faked) and from the gallery (the in-app
// picture browser over a temp pictures folder), through the registry's adapter.
#include "src/ui/image_importer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/platform/permissions.h"
#include "engine/testing/fake_platform.h"
#include "engine/media/sprite.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "src/ui/back_navigation.h"
#include "src/ui/natvex_image_importer.h"
#include "src/ui/picture_browser_popup.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::platform::Permission;
using ZeltorKorvo::UI::PictureBrowserPopup;

// The start of the click paths into the picture browser. Tiles and bars are found by name below
// it, so these names have to match the browser's own hierarchy.
constexpr const char* kBrowser = "PictureBrowserCanvas/PictureBrowserPopup/";

// Writes a plain picture of the given size. Tests recognise a picture by its size, and one of them
// reads the red value 200 back from a pixel.
void WritePng(const std::string& path, int w, int h) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->Fill(engine::Color32(200, 40, 40, 255));
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // Binary mode keeps the encoded bytes unchanged on platforms where text mode translates line
    // ends.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Gives each test a UI scene, a faked platform and a folder with two pictures, apple.png at 40x20
// and boat.png at 16x32. The sizes differ so that a received sprite tells which file it came from.
class ImageImporterTest : public ::testing::Test {
protected:
    engine::ui::test::UiScene scene;
    // Declared before the importer, so the fake is there when the importer is built and is
    // destroyed after it.
    engine::testing::FakePlatform platform;
    ImageImporter importer;
    std::vector<std::shared_ptr<engine::media::Sprite>> received;
    std::string pictures;

    void SetUp() override {
        pictures = scene.harness.tempPath() + "/Pictures";
        std::filesystem::create_directories(pictures);
        WritePng(pictures + "/apple.png", 40, 20);
        WritePng(pictures + "/boat.png", 16, 32);
        ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        // Both permissions are granted by default, so a permission test withdraws just the one it
        // is about.
        platform.permissions->SetGranted(Permission::kExternalStorageRead, true);
        platform.permissions->SetGranted(Permission::kExternalStorageWrite, true);
    }
    // The environment belongs to the whole process; left set, the variable would point later tests
    // at this test's folder.
    void TearDown() override { ::unsetenv("XDG_PICTURES_DIR"); }

    // Appends each sprite it is given, so a callback made twice shows as a size of 2. It captures
    // the fixture and must not be called after the test has ended.
    std::function<void(std::shared_ptr<engine::media::Sprite>)> Collect() {
        return [this](std::shared_ptr<engine::media::Sprite> s) { received.push_back(std::move(s)); };
    }
    // The instance is tested first, because there may be no browser at all when nothing has opened
    // the gallery.
    static bool BrowserOpen() { return PictureBrowserPopup::instance && PictureBrowserPopup::instance->isOpen(); }
};

TEST_F(ImageImporterTest, CameraAndGalleryShareOneImporter) {
    auto* camera = dynamic_cast<ZeltorKorvo::Importers::NatvexImageImporter*>(importer.cameraImporter.get());
    // Without this check two failed casts would both be null and the comparison below would pass.
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(static_cast<void*>(camera),
              static_cast<void*>(dynamic_cast<ZeltorKorvo::Importers::NatvexImageImporter*>(importer.galleryImporter.get())));
}

TEST_F(ImageImporterTest, ACameraPictureArrivesAsASpriteOfItsSize) {
    importer.GetImageFromCamera(Collect());
    // The request reaches the picker at once; the picture is answered separately, by the injection
    // below.
    EXPECT_EQ(platform.imagePicker->cameraPicks(), 1);
    platform.imagePicker->InjectPicture(engine::media::Texture2D::Create(64, 48));
    EXPECT_TRUE(received.empty()) << "the picture comes on a later frame";
    scene.harness.StepFrame();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_FLOAT_EQ(received[0]->rect().width, 64.0f);
    EXPECT_FLOAT_EQ(received[0]->rect().height, 48.0f);
    // The sprite is centred on its pivot and uses 100 pixels per unit, so a 64x48 picture measures
    // 0.64 by 0.48 units.
    EXPECT_FLOAT_EQ(received[0]->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(received[0]->pixelsPerUnit(), 100.0f);
}

TEST_F(ImageImporterTest, FailuresSayWhyAndDoNotCallBack) {
    struct Case {
        const char* name;
        bool missing;
        const char* message;
    };
    for (const Case& c : {Case{"a failed pick", false, "error_image_download_fail"},
                          Case{"a machine without a camera", true, "error_no_camera"}}) {
        SCOPED_TRACE(c.name);
        scene.harness.ExpectLog(engine::LogLevel::Warning, c.message);
        // Both cases use the same importer, so the second one also shows that a failed request
        // does not block the next.
        importer.GetImageFromCamera(Collect());
        if (c.missing) {
            platform.imagePicker->InjectMissingDevice();
        } else {
            platform.imagePicker->InjectFailure();
        }
        scene.harness.StepFrame();
        EXPECT_TRUE(received.empty());
        // The two messages differ, so the warning from the first case cannot satisfy the second.
        EXPECT_TRUE(scene.harness.LogContains(engine::LogLevel::Warning, c.message));
    }
}

TEST_F(ImageImporterTest, TheGalleryWithoutTheReadPermissionOnlyAsksForIt) {
    platform.permissions->SetGranted(Permission::kExternalStorageRead, false);
    importer.GetImageFromGallery(Collect());
    // Two frames pass so that a browser opening late would be noticed too.
    scene.harness.StepFrames(2);
    ASSERT_EQ(platform.permissions->requests().size(), 1u);
    EXPECT_EQ(platform.permissions->requests()[0], Permission::kExternalStorageRead);
    EXPECT_FALSE(BrowserOpen());
    EXPECT_TRUE(received.empty());
}

TEST_F(ImageImporterTest, TheGalleryWithoutTheWritePermissionAsksAndOpensAtOnce) {
    platform.permissions->SetGranted(Permission::kExternalStorageWrite, false);
    importer.GetImageFromGallery(Collect());
    ASSERT_EQ(platform.permissions->requests().size(), 1u);
    EXPECT_EQ(platform.permissions->requests()[0], Permission::kExternalStorageWrite);
    // No frame is stepped before this check: the missing write permission is asked for but does
    // not hold up the browsing.
    EXPECT_TRUE(BrowserOpen());
}

TEST_F(ImageImporterTest, AClickInTheGalleryPicksThatPictureAndAnEarlierOneStaysValid) {
    importer.GetImageFromGallery(Collect());
    ASSERT_TRUE(BrowserOpen());
    scene.harness.StepFrame();
    ASSERT_EQ(PictureBrowserPopup::instance->files().size(), 2u);
    EXPECT_EQ(PictureBrowserPopup::instance->tileNames[0]->text(), "apple.png");
    // Two files fill tiles 0 and 1, so tile 2 has nothing to show and must be hidden.
    EXPECT_FALSE(PictureBrowserPopup::instance->tiles[2]->gameObject()->activeSelf());
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile1"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(BrowserOpen());
    // The sprite is 16x32, so the second tile gave boat.png and not the 40x20 apple.
    EXPECT_FLOAT_EQ(received[0]->rect().width, 16.0f);
    EXPECT_FLOAT_EQ(received[0]->rect().height, 32.0f);

    // A second pick must not take the first picture from whoever shows it.
    std::weak_ptr<const engine::media::Texture2D> first = received[0]->texture();
    // This copy stands in for a widget still showing the picture. Clearing the list drops the
    // fixture's own reference, and the weak pointer then tells whether the texture lived through
    // the second pick.
    auto firstSprite = received[0];
    received.clear();
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile0"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0]->rect().width, 40.0f);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(firstSprite->texture()->Width(), 16);
    // Reading a pixel shows that the texture still has its contents, not merely that the object
    // exists.
    EXPECT_EQ(firstSprite->texture()->GetPixel32(0, 0).r, 200);
}

TEST_F(ImageImporterTest, ClosingTheGalleryReportsNothing) {
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "TopBar/CloseButton"));
    scene.harness.StepFrames(2);
    EXPECT_FALSE(BrowserOpen());
    EXPECT_TRUE(received.empty());
    // Closing is a choice and not a failure, so it must not log the warning that a failed pick
    // does.
    EXPECT_EQ(scene.harness.LogCount(engine::LogLevel::Warning, "error_image_download_fail"), 0);
}

TEST_F(ImageImporterTest, ALaterRequestReplacesAnEarlierOne) {
    std::vector<std::shared_ptr<engine::media::Sprite>> early;
    importer.GetImageFromCamera([&](std::shared_ptr<engine::media::Sprite> s) { early.push_back(std::move(s)); });
    // The camera has not answered yet when this request takes its place. The picture injected next
    // belongs to the replaced request, so neither callback may receive it.
    importer.GetImageFromGallery(Collect());
    platform.imagePicker->InjectPicture(engine::media::Texture2D::Create(8, 8));
    scene.harness.StepFrame();
    EXPECT_TRUE(early.empty());
    EXPECT_TRUE(received.empty()) << "the camera's late answer is not the gallery's picture";
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile0"));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(early.empty());
}

TEST_F(ImageImporterTest, TheGalleryPagesThroughAFullFolder) {
    // With the two pictures from SetUp this makes kPageSize + 4 files: one full page and a second
    // page with tiles 0 to 3 in use.
    for (int i = 0; i < PictureBrowserPopup::kPageSize + 2; ++i) {
        // Counting from 10 keeps the numbers at two digits, so that sorting by name also sorts by
        // number.
        WritePng(pictures + "/p" + std::to_string(10 + i) + ".png", 4, 4);
    }
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    PictureBrowserPopup* b = PictureBrowserPopup::instance.Get();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->files().size(), static_cast<std::size_t>(PictureBrowserPopup::kPageSize + 4));
    EXPECT_EQ(b->pageText->text(), "1 / 2");
    EXPECT_FALSE(b->previousButton->IsInteractable());
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "BottomBar/NextButton"));
    EXPECT_EQ(b->page(), 1);
    EXPECT_TRUE(b->tiles[3]->gameObject()->activeSelf());
    EXPECT_FALSE(b->tiles[4]->gameObject()->activeSelf());
    // A tile shows the file at page * kPageSize + tile, so tile 0 of page 1 is the file at index
    // kPageSize.
    EXPECT_EQ(b->tileNames[0]->text(), b->files()[PictureBrowserPopup::kPageSize].name);
    EXPECT_FALSE(b->nextButton->IsInteractable());
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile3"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0]->rect().width, 4.0f);
}

TEST_F(ImageImporterTest, AnEmptyFolderSaysSo) {
    const std::string empty = scene.harness.tempPath() + "/Empty";
    std::filesystem::create_directories(empty);
    ::setenv("XDG_PICTURES_DIR", empty.c_str(), 1);
    // The variable was changed after SetUp, so the gallery has to look up the folder when it is
    // asked for, not when the importer is built.
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    PictureBrowserPopup* b = PictureBrowserPopup::instance.Get();
    ASSERT_NE(b, nullptr);
    // Being active in the hierarchy also requires every parent to be active, so the text is really
    // part of the open browser.
    EXPECT_TRUE(b->emptyText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(b->tiles[0]->gameObject()->activeSelf());
}

TEST_F(ImageImporterTest, TheGalleryOpensSubfoldersAndGoesBackUp) {
    std::filesystem::create_directories(pictures + "/Trips");
    WritePng(pictures + "/Trips/sea.png", 12, 6);
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    PictureBrowserPopup* b = PictureBrowserPopup::instance.Get();
    ASSERT_NE(b, nullptr);
    // The folder comes first, then the folder's own pictures.
    ASSERT_EQ(b->files().size(), 3u);
    // The slash at the end of the name marks a folder among the tiles.
    EXPECT_EQ(b->tileNames[0]->text(), "Trips/");
    EXPECT_EQ(b->tileNames[1]->text(), "apple.png");
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile0"));
    EXPECT_TRUE(received.empty()) << "a folder is opened, not picked";
    EXPECT_EQ(b->folder(), pictures + "/Trips");
    ASSERT_EQ(b->files().size(), 1u);
    EXPECT_EQ(b->tileNames[0]->text(), "sea.png");
    // The list shrinks from three entries to one, so a tile filled for the parent folder must be
    // hidden again.
    EXPECT_FALSE(b->tiles[1]->gameObject()->activeSelf());
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "TopBar/UpButton"));
    EXPECT_EQ(b->folder(), pictures);
    EXPECT_EQ(b->files().size(), 3u);
    // The same tile is clicked twice with different results: the first click opens Trips, the
    // second picks sea.png, which is 12 wide.
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile0"));
    ASSERT_TRUE(scene.ui.Click(std::string(kBrowser) + "Tile0"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0]->rect().width, 12.0f);
    EXPECT_FALSE(BrowserOpen());
}

TEST_F(ImageImporterTest, EscapeClosesTheGalleryWithoutAReport) {
    // Escape reaches the browser through the back navigation, which this scene does not have until
    // the object is added here.
    engine::GameObject::Create("Hub")->AddComponent<ZeltorKorvo::UI::BackNavigation>();
    importer.GetImageFromGallery(Collect());
    scene.harness.StepFrame();
    ASSERT_TRUE(BrowserOpen());
    scene.ui.PressKey(engine::input::KeyCode::Escape);
    EXPECT_FALSE(BrowserOpen());
    EXPECT_TRUE(received.empty());
}

}  // namespace
