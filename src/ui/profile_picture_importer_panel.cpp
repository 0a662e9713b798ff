/*
 * Lets the user replace a picture from the camera, the gallery or the graphics bank. Initialize
 * must run before the camera and gallery buttons work, since it creates the importer and attaches
 * the listeners. The three sources deliver asynchronously or at once into OnImageCallback, which
 * sizes the target image, shows the sprite and tells onPictureShown. The target image's sprite is
 * the panel's state: ShowsDefault and GetBase64Texture read it back rather than a separate record
 * of the choice.
 */
#include "src/ui/profile_picture_importer_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ui_database.h"
#include "engine/platform/services.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/natvex_image_importer.h"
#include "src/ui/picture_picker.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

void ProfilePictureImporterPanel::Initialize() {
    auto& permissions = engine::platform::Services::permissions();
    for (const char* p : {engine::platform::Permission::kExternalStorageRead,
                          engine::platform::Permission::kExternalStorageWrite}) {
        // Missing permissions are requested without waiting for an answer, so the rest of the
        // setup runs whatever the user decides.
        if (!permissions.HasUserAuthorizedPermission(p)) permissions.RequestUserPermission(p);
    }
    imageImporter = std::make_shared<Importers::NatvexImageImporter>();
    // Listeners and picture callbacks capture a Ref rather than this: a picture that arrives after
    // the panel is gone finds the reference empty and is dropped.
    engine::Ref<ProfilePictureImporterPanel> self(this);
    if (cameraButton) {
        cameraButton->onClick.RemoveAllListeners();
        cameraButton->onClick.AddListener([self] {
            if (self) self->OnCameraButtonClicked();
        });
    }
    if (galleryButton) {
        galleryButton->onClick.RemoveAllListeners();
        galleryButton->onClick.AddListener([self] {
            if (self) self->OnGalleryButtonClicked();
        });
    }
    maxImageSize = engine::Vector2(250.0f, 250.0f);
    // A sprite that the scene already gave the image is fitted too, not just pictures chosen
    // later.
    if (fitPicture && targetImage && targetImage->sprite()) SetImageSize(*targetImage->sprite());
    if (graphicsBankButton) {
        // The connection is read once here; the button keeps this setting until Initialize runs
        // again.
        const bool online = webAPI != nullptr && !webAPI->isOffline;
        graphicsBankButton->SetInteractable(online);
        graphicsBankButton->onClick.RemoveAllListeners();
        graphicsBankButton->onClick.AddListener([self] {
            if (self) self->OnGraphicsBankButtonClicked();
        });
    }
}

void ProfilePictureImporterPanel::OnCameraButtonClicked() {
    if (!imageImporter) return;
    engine::Ref<ProfilePictureImporterPanel> self(this);
    imageImporter->GetImageFromCamera([self](std::shared_ptr<engine::media::Sprite> sprite) {
        if (self) self->OnImageCallback(std::move(sprite));
    });
}

void ProfilePictureImporterPanel::OnGalleryButtonClicked() {
    if (!imageImporter) return;
    engine::Ref<ProfilePictureImporterPanel> self(this);
    imageImporter->GetImageFromGallery([self](std::shared_ptr<engine::media::Sprite> sprite) {
        if (self) self->OnImageCallback(std::move(sprite));
    });
}

void ProfilePictureImporterPanel::OnGraphicsBankButtonClicked() {
    if (uiDatabase == nullptr || !uiDatabase->GraphicsBank) return;
    auto* picker = uiDatabase->GraphicsBank->GetComponent<UI::PicturePicker>();
    if (picker == nullptr) return;
    // The window showing now is passed to the picker along with the callback; it is null when
    // there is no window manager or no current window.
    engine::GameObject* current =
        ZeltorLibUI::WindowManager != nullptr ? ZeltorLibUI::WindowManager->currentWindow.Get() : nullptr;
    engine::Ref<ProfilePictureImporterPanel> self(this);
    if (onBankOpened) onBankOpened();
    picker->Pick(
        [self](std::shared_ptr<engine::media::Sprite> sprite) {
            if (self) self->OnImageCallback(std::move(sprite));
        },
        current);
}

void ProfilePictureImporterPanel::OnImageCallback(std::shared_ptr<engine::media::Sprite> sprite) {
    engine::Log::Info("IMPORTED SPRITE NAME: " + (sprite ? sprite->name : std::string()));
    // A source that delivers no picture leaves the present one, its size and the listeners of
    // onPictureShown untouched.
    if (!sprite) return;
    if (!targetImage) {
        engine::Log::Error("The target image of the picture panel is not set");
        return;
    }
    if (fitPicture) SetImageSize(*sprite);
    targetImage->SetSprite(sprite);
    // Called last, when the image already has its new size and sprite, and the sprite is moved
    // because it is not needed here again.
    if (onPictureShown) onPictureShown(std::move(sprite));
}

void ProfilePictureImporterPanel::SetImageSize(const engine::media::Sprite& sprite) {
    if (!targetImage) return;
    const float w = sprite.rect().width;
    const float h = sprite.rect().height;
    // Dividing the sides by the diagonal keeps the picture's shape. A 300 by 400 sprite has a
    // diagonal of 500, so the factors are 0.6 and 0.8 and the size becomes 150 by 200, whose
    // diagonal is 250.
    const float length = std::sqrt(w * w + h * h);
    // A sprite of zero size would divide by zero; it gets factors of 0 and so a size of 0 by 0.
    const float nx = length > 0.0f ? w / length : 0.0f;
    const float ny = length > 0.0f ? h / length : 0.0f;
    if (auto* rt = engine::ui::RectTransform::Cast(targetImage->transform())) {
        rt->SetSizeDelta(engine::Vector2(maxImageSize.x * nx, maxImageSize.y * ny));
    }
}

void ProfilePictureImporterPanel::SetPicture(std::shared_ptr<engine::media::Sprite> sprite) {
    if (targetImage) targetImage->SetSprite(std::move(sprite));
}

bool ProfilePictureImporterPanel::ShowsDefault() const {
    // The sprites are compared as pointers, so an equal picture loaded as another sprite object
    // counts as chosen by the user.
    return !targetImage || !targetImage->sprite() || targetImage->sprite() == defaultSprite;
}

std::optional<std::string> ProfilePictureImporterPanel::GetBase64Texture() const {
    // ShowsDefault must be asked first: when it is false, the target image and its sprite are
    // known to exist, and the texture can be reached through them.
    if (ShowsDefault() || !targetImage->sprite()->texture()) return std::nullopt;
    return Base64Encoder::EncodeTexture(targetImage->sprite()->texture().get());
}

void ProfilePictureImporterPanel::EnableButtons(bool isActive) {
    if (imageButtonsGroup) imageButtonsGroup->SetActive(isActive);
}

void ProfilePictureImporterPanel::ResetImage() {
    if (!targetImage) return;
    targetImage->SetSprite(defaultSprite);
    // Without a default sprite the image is emptied and keeps its last size.
    if (fitPicture && defaultSprite) SetImageSize(*defaultSprite);
}

}  // namespace ZeltorKorvo::Panels
