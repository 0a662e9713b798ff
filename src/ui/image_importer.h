#pragma once

#include <memory>

#include "src/data/i_image_from_camera.h"
#include "src/data/i_image_from_gallery.h"
#include "src/data/i_image_importer.h"

// The registry's picture import: camera and gallery requests reach one shared importer,
// so they share one pending callback.
class ImageImporter : public IImageImporter, public IImageFromCamera, public IImageFromGallery {
public:
    std::shared_ptr<IImageFromCamera> cameraImporter;
    std::shared_ptr<IImageFromGallery> galleryImporter;

    // One NatvexImageImporter in both fields.
    ImageImporter();

    void GetImageFromCamera(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) override;
    void GetImageFromGallery(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) override;
};
