#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/data/i_image_importer.h"

class INetworkService;
struct ImagePickerServices;
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

// A picture frame with camera, gallery and graphics bank buttons, for the screen UI: the
// picked picture fills the frame unchanged and is handed out as a texture or as the
// "base64" PNG value. The bank is offered only while the service answers (checked each
// time the frame is shown).
class ImagePickerWidget : public engine::Component {
public:
    // The frame's picture while nothing is chosen; taken from the frame when it wakes.
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::ui::Image> selectedImage;
    // --- Given by the scene builder ---
    // Asked for the camera's and the gallery's pictures.
    std::shared_ptr<IImageImporter> importer;
    // Says whether the service answers, and so whether the bank is offered.
    std::shared_ptr<INetworkService> network;
    // A window UI scene's database, whose graphics bank the bank button opens when no
    // bankPicker is set.
    ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;
    engine::Ref<engine::GameObject> imageButtonsGroup;
    engine::Ref<engine::ui::Button> cameraButton;
    engine::Ref<engine::ui::Button> galleryButton;
    engine::Ref<engine::ui::Button> graphicsBankButton;
    // The object whose picture picker the bank button opens (the screen UI's bank); empty:
    // the graphics bank window of the scene's window UI.
    engine::Ref<engine::GameObject> bankPicker;

    // Takes the registry's importer and network check.
    void Use(const ImagePickerServices& services);
    void Awake() override;
    void OnEnable() override;
    void OpenCameraPicker();
    void OpenGalleryPicker();
    // The graphics bank of the scene (its picture picker), when it has one.
    void OpenGalleryBank();
    void SelectImageCallback(std::shared_ptr<engine::media::Sprite> newAvatar);
    bool isImageSelected() const;
    // Nothing while the default picture (or none) shows.
    std::shared_ptr<const engine::media::Texture2D> GetSelectedImage() const;
    // Nothing while nothing is chosen; "" for a picture that cannot be read back.
    std::optional<std::string> GetBase64Texture() const;
    void ResetImage();
    void EnableDisableButtons(bool active);

private:
    bool started_ = false;
};
