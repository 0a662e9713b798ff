// The screen UI's picture frame with its buttons, over an importer the test answers for.
#include "src/ui/image_picker_widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/text/base64.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using OnImage = std::function<void(std::shared_ptr<engine::media::Sprite>)>;

// Records each request; the test answers it.
class ScriptedImporter : public IImageImporter {
public:
    // Callbacks are kept in the order of the requests and nothing is answered until the test calls
    // one. A stored callback can be called again, which serves to send a second answer.
    std::vector<OnImage> camera;
    std::vector<OnImage> gallery;
    void GetImageFromGallery(OnImage onImage) override { gallery.push_back(std::move(onImage)); }
    void GetImageFromCamera(OnImage onImage) override { camera.push_back(std::move(onImage)); }
};

std::shared_ptr<engine::media::Sprite> Picture(int w, int h) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->Fill(engine::Color32(10, 120, 200, 255));
    return engine::media::Sprite::FromTexture(texture);
}

// Puts the widget together as a scene would, with a frame, a group of three buttons and the
// scripted importer in place of a real one.
struct WidgetScene : engine::ui::test::UiScene {
    std::shared_ptr<ScriptedImporter> importer = std::make_shared<ScriptedImporter>();
    std::shared_ptr<engine::media::Sprite> placeholder = Picture(4, 4);
    ImagePickerWidget* widget = nullptr;

    WidgetScene() {
        auto* root = Place("Picker", Rect(20.0f, 300.0f, 500.0f, 400.0f));
        // The object stays inactive while its fields are filled in, so that the widget finds its
        // references, the importer and the frame's picture when it is switched on below.
        root->gameObject()->SetActive(false);
        widget = root->gameObject()->AddComponent<ImagePickerWidget>();
        widget->selectedImage = AddImage("Frame", root, Rect(0.0f, 100.0f, 300.0f, 300.0f));
        // Must be set before the activation, since the widget takes the picture it finds in the
        // frame as its default.
        widget->selectedImage->SetSprite(placeholder);
        auto* group = Place("Buttons", root, Rect(0.0f, 0.0f, 500.0f, 90.0f));
        widget->imageButtonsGroup = group->gameObject();
        auto button = [&](const char* name, float x) {
            auto* image = AddImage(name, group, Rect(x, 0.0f, 150.0f, 80.0f));
            auto* b = image->gameObject()->AddComponent<engine::ui::Button>();
            b->targetGraphic = image;
            return b;
        };
        widget->cameraButton = button("Camera", 0.0f);
        widget->galleryButton = button("Gallery", 170.0f);
        widget->graphicsBankButton = button("Bank", 340.0f);
        widget->importer = importer;
        root->gameObject()->SetActive(true);
        harness.StepFrame();
    }
};

TEST(ImagePickerWidget, APickedPictureFillsTheFrameUnchangedAndIsHandedOut) {
    WidgetScene s;
    EXPECT_EQ(s.widget->defaultSprite, s.placeholder) << "the frame's own picture is the default";
    EXPECT_FALSE(s.widget->isImageSelected());
    // The default picture does not count as a selection, so there is no image and no payload to
    // hand out yet.
    EXPECT_EQ(s.widget->GetSelectedImage(), nullptr);
    EXPECT_FALSE(s.widget->GetBase64Texture().has_value());

    ASSERT_TRUE(s.ui.Click("Canvas/Picker/Buttons/Gallery"));
    ASSERT_EQ(s.importer->gallery.size(), 1u);
    EXPECT_TRUE(s.importer->camera.empty());
    auto picked = Picture(30, 20);
    // Answers the stored request as the importer would, with a picture whose unequal sides would
    // reveal a swapped width and height.
    s.importer->gallery[0](picked);
    EXPECT_EQ(s.widget->selectedImage->sprite(), picked);
    EXPECT_TRUE(s.widget->isImageSelected());
    ASSERT_NE(s.widget->GetSelectedImage(), nullptr);
    EXPECT_EQ(s.widget->GetSelectedImage()->Width(), 30);

    const std::optional<std::string> payload = s.widget->GetBase64Texture();
    ASSERT_TRUE(payload.has_value());
    ASSERT_EQ(payload->rfind("base64", 0), 0u);
    // The payload is the word base64 followed directly by the data, so the first 6 characters are
    // cut off before decoding.
    auto bytes = engine::text::Base64::Decode(payload->substr(6));
    ASSERT_TRUE(bytes);
    auto decoded = engine::media::Texture2D::FromEncoded(*bytes);
    ASSERT_TRUE(decoded) << "the payload is a picture an outside decoder reads";
    EXPECT_EQ(decoded->Width(), 30);
    EXPECT_EQ(decoded->Height(), 20);
    ASSERT_GE(bytes->size(), 8u);
    // The second byte of a PNG file is the letter P. The size check above keeps this index in
    // range.
    EXPECT_EQ((*bytes)[1], 'P');

    s.widget->ResetImage();
    EXPECT_EQ(s.widget->selectedImage->sprite(), s.placeholder);
    EXPECT_FALSE(s.widget->isImageSelected());
}

TEST(ImagePickerWidget, TheCameraButtonAsksTheCameraAndAnUnreadablePictureGivesAnEmptyValue) {
    WidgetScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/Picker/Buttons/Camera"));
    ASSERT_EQ(s.importer->camera.size(), 1u);
    auto picked = Picture(8, 8);
    // The sprite hands out its texture as const, so the cast is needed to take away its
    // readability after the picture was made.
    std::const_pointer_cast<engine::media::Texture2D>(picked->texture())->MakeUnreadable();
    s.importer->camera[0](picked);
    // An unreadable picture gives a value that is empty, which differs from having no picture,
    // where there is no value at all.
    ASSERT_TRUE(s.widget->GetBase64Texture().has_value());
    EXPECT_EQ(*s.widget->GetBase64Texture(), "");
    // No sprite at all leaves the frame as it was.
    s.importer->camera[0](nullptr);
    EXPECT_EQ(s.widget->selectedImage->sprite(), picked);
}

TEST(ImagePickerWidget, WithoutANetworkServiceTheBankIsNotOfferedAndTheButtonsCanHide) {
    WidgetScene s;
    // The scene sets up no network service, and that switches off the bank button alone; the other
    // two depend on the importer.
    EXPECT_FALSE(s.widget->graphicsBankButton->IsInteractable());
    EXPECT_TRUE(s.widget->cameraButton->IsInteractable());
    EXPECT_TRUE(s.widget->galleryButton->IsInteractable());
    // Hides the group object that holds the three buttons, so they disappear and return together.
    s.widget->EnableDisableButtons(false);
    EXPECT_FALSE(s.widget->imageButtonsGroup->activeSelf());
    s.widget->EnableDisableButtons(true);
    EXPECT_TRUE(s.widget->imageButtonsGroup->activeSelf());
}

}  // namespace
