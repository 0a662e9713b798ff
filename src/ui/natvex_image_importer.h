#pragma once

#include <functional>
#include <memory>

#include "engine/media/texture2d.h"
#include "engine/platform/image_picker.h"
#include "src/data/i_image_from_camera.h"
#include "src/data/i_image_from_gallery.h"
#include "src/data/i_image_importer.h"

namespace ZeltorKorvo::Importers {

// Takes a picture from the camera (the platform's picker) or the gallery (the in-app
// picture browser over the user's pictures folder) and hands it over as a sprite over the
// whole picture, pivot at the centre, 100 pixels per unit, on a later frame. Only the
// latest request is answered: a request made before the previous one reported replaces it.
// A failed pick shows "error_image_download_fail", a machine without a camera
// "error_no_camera"; neither calls back. Every picture handed over stays valid for as
// long as its receiver holds the sprite: the importer only keeps a share of the last one.
class NatvexImageImporter : public IImageImporter, public IImageFromCamera, public IImageFromGallery {
public:
    using OnImage = std::function<void(std::shared_ptr<engine::media::Sprite>)>;

    // The picture of the last successful pick.
    std::shared_ptr<engine::media::Texture2D> texture2D;
    // The callback of the latest request.
    OnImage onImagePickedBridge;

    void GetImageFromGallery(OnImage onImage) override;
    void GetImageFromCamera(OnImage onImage) override;
    // A pick's report: the picture to the latest request's callback, or the failure notice.
    void OnImagePicked(const engine::platform::ImagePickResult& result);

private:
    // The report of request `request`; dropped when a later request replaced it.
    void Answer(int request, const engine::platform::ImagePickResult& result);
    int request_ = 0;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace ZeltorKorvo::Importers
