/*
 * Lets the user fill one picture slot from the camera, the gallery or a graphics bank, and hands
 * the choice on as a texture or as text. All three sources end in SelectImageCallback, which
 * changes the frame's sprite; no separate flag is kept, so a choice exists exactly when that
 * sprite differs from defaultSprite. Use has to run before OnEnable, which reads the network check
 * to decide on the bank button. Answers arrive through a Ref to the widget, so one that comes
 * after the widget is gone does nothing.
 */
#include "src/ui/image_picker_widget.h"

#include "engine/core/game_object.h"
#include "src/core/ui_database.h"
#include "src/data/i_network_service.h"
#include "src/ui/image_picker_services.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/picture_picker.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"

void ImagePickerWidget::Use(const ImagePickerServices& services) {
    importer = services.importer;
    network = services.network;
}

void ImagePickerWidget::Awake() {
    if (selectedImage) defaultSprite = selectedImage->sprite();
}

void ImagePickerWidget::OnEnable() {
    engine::Ref<ImagePickerWidget> self(this);
    // OnEnable runs at every showing, but the listeners are added once; a second round would make
    // one tap open a source twice.
    if (!started_) {
        started_ = true;
        auto bind = [self](engine::Ref<engine::ui::Button>& button, void (ImagePickerWidget::*action)()) {
            if (!button) return;
            button->onClick.AddListener([self, action] {
                if (ImagePickerWidget* w = self.Get()) (w->*action)();
            });
        };
        bind(cameraButton, &ImagePickerWidget::OpenCameraPicker);
        bind(galleryButton, &ImagePickerWidget::OpenGalleryPicker);
        bind(graphicsBankButton, &ImagePickerWidget::OpenGalleryBank);
    }
    if (!graphicsBankButton) return;
    // Without a network check nothing here can tell whether the bank can be reached, so its button
    // is switched off.
    if (!network) {
        graphicsBankButton->SetInteractable(false);
        return;
    }
    // Until the answer comes the button keeps the state it already had.
    network->CheckInternet(
        [self] {
            if (self && self->graphicsBankButton) self->graphicsBankButton->SetInteractable(true);
        },
        [self] {
            if (self && self->graphicsBankButton) self->graphicsBankButton->SetInteractable(false);
        });
}

void ImagePickerWidget::OpenCameraPicker() {
    if (!importer) return;
    engine::Ref<ImagePickerWidget> self(this);
    importer->GetImageFromCamera([self](std::shared_ptr<engine::media::Sprite> sprite) {
        if (self) self->SelectImageCallback(std::move(sprite));
    });
}

void ImagePickerWidget::OpenGalleryPicker() {
    if (!importer) return;
    engine::Ref<ImagePickerWidget> self(this);
    importer->GetImageFromGallery([self](std::shared_ptr<engine::media::Sprite> sprite) {
        if (self) self->SelectImageCallback(std::move(sprite));
    });
}

void ImagePickerWidget::OpenGalleryBank() {
    engine::Ref<ImagePickerWidget> widget(this);
    auto pickedHere = [widget](std::shared_ptr<engine::media::Sprite> sprite) {
        if (widget) widget->SelectImageCallback(std::move(sprite));
    };
    // A bankPicker without a PicturePicker on it falls through to the window database's bank.
    if (bankPicker) {
        if (auto* own = bankPicker->GetComponent<ZeltorKorvo::UI::PicturePicker>()) {
            own->Pick(pickedHere, nullptr);
            return;
        }
    }
    if (uiDatabase == nullptr || !uiDatabase->GraphicsBank) return;
    auto* picker = uiDatabase->GraphicsBank->GetComponent<ZeltorKorvo::UI::PicturePicker>();
    if (picker == nullptr) return;
    engine::GameObject* current = ZeltorKorvo::ZeltorLibUI::WindowManager != nullptr
                                      ? ZeltorKorvo::ZeltorLibUI::WindowManager->currentWindow.Get()
                                      : nullptr;
    engine::Ref<ImagePickerWidget> self(this);
    picker->Pick(
        [self](std::shared_ptr<engine::media::Sprite> sprite) {
            if (self) self->SelectImageCallback(std::move(sprite));
        },
        current);
}

void ImagePickerWidget::SelectImageCallback(std::shared_ptr<engine::media::Sprite> newAvatar) {
    // A null sprite is ignored, so the picture already in the frame stays.
    if (selectedImage && newAvatar) selectedImage->SetSprite(std::move(newAvatar));
}

bool ImagePickerWidget::isImageSelected() const {
    // Sprites are compared by pointer: a new sprite with the same pixels as the default still
    // counts as a choice.
    return selectedImage && selectedImage->sprite() && selectedImage->sprite() != defaultSprite;
}

std::shared_ptr<const engine::media::Texture2D> ImagePickerWidget::GetSelectedImage() const {
    if (!isImageSelected()) return nullptr;
    return selectedImage->sprite()->texture();
}

std::optional<std::string> ImagePickerWidget::GetBase64Texture() const {
    std::shared_ptr<const engine::media::Texture2D> texture = GetSelectedImage();
    if (!texture) return std::nullopt;
    return ZeltorKorvo::Base64Encoder::EncodeTexture(texture.get());
}

void ImagePickerWidget::ResetImage() {
    // Putting the very same default sprite back makes isImageSelected false again.
    if (selectedImage) selectedImage->SetSprite(defaultSprite);
}

void ImagePickerWidget::EnableDisableButtons(bool active) {
    if (imageButtonsGroup) imageButtonsGroup->SetActive(active);
}
