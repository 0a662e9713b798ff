/*
 * Fetches a picture from the device camera or the picture browser and hands it to the caller as a
 * sprite. Both routes store the caller's callback, take a new request number and pass their result
 * to Answer, which lets only the newest request through to OnImagePicked. A failed pick ends in a
 * message, not in a call of the callback.
 */
#include "src/ui/natvex_image_importer.h"

#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/media/sprite.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/picture_browser_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Importers {

namespace {

void Notify(const std::string& key) {
    const std::string text = LocalizationManger::Localize(key);
    if (ZeltorLibUI::Popups != nullptr) {
        ZeltorLibUI::Popups->ShowNotificationMessage(text);
    } else {
        engine::Log::Warning("Image import: " + text);
    }
}

}  // namespace

void NatvexImageImporter::GetImageFromCamera(OnImage onImage) {
    onImagePickedBridge = std::move(onImage);
    // The number keeps late answers apart: if request 4 is still open when 5 starts, the answer to
    // 4 no longer matches request_ and is dropped, so it cannot reach the callback of 5.
    const int request = ++request_;
    std::weak_ptr<char> alive = life_;
    engine::platform::Services::imagePicker().TakePicture(
        [this, alive, request](const engine::platform::ImagePickResult& result) {
            // The lambda holds a bare this, which it touches only while the object behind life_
            // still exists.
            if (!alive.expired()) Answer(request, result);
        });
}

void NatvexImageImporter::GetImageFromGallery(OnImage onImage) {
    auto& permissions = engine::platform::Services::permissions();
    // Without read access the call ends here and onImage is dropped; a missing write permission is
    // asked for below but does not hold the pick up.
    if (!permissions.HasUserAuthorizedPermission(engine::platform::Permission::kExternalStorageRead)) {
        // The user taps again once it is granted.
        permissions.RequestUserPermission(engine::platform::Permission::kExternalStorageRead);
        return;
    }
    if (!permissions.HasUserAuthorizedPermission(engine::platform::Permission::kExternalStorageWrite)) {
        permissions.RequestUserPermission(engine::platform::Permission::kExternalStorageWrite);
    }
    onImagePickedBridge = std::move(onImage);
    const int request = ++request_;
    UI::PictureBrowserPopup* browser = UI::PictureBrowserPopup::Get();
    if (browser == nullptr) {
        engine::Log::Error("Image import: there is no scene to show the pictures in");
        return;
    }
    std::weak_ptr<char> alive = life_;
    browser->Open([this, alive, request](const engine::platform::ImagePickResult& result) {
        if (!alive.expired()) Answer(request, result);
    });
}

void NatvexImageImporter::Answer(int request, const engine::platform::ImagePickResult& result) {
    if (request != request_) return;
    OnImagePicked(result);
}

void NatvexImageImporter::OnImagePicked(const engine::platform::ImagePickResult& result) {
    if (result.success && result.texture) {
        // The previous picture is only let go of here: a receiver that shows it keeps it
        // through its own sprite.
        texture2D = result.texture;
        auto sprite = engine::media::Sprite::FromTexture(texture2D);
        sprite->name = texture2D->name;
        if (onImagePickedBridge) onImagePickedBridge(std::move(sprite));
        return;
    }
    // A result marked as a success but without a texture comes here too.
    Notify(result.deviceMissing ? "error_no_camera" : "error_image_download_fail");
}

}  // namespace ZeltorKorvo::Importers
