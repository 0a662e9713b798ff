/*
 * Passes camera and gallery requests on to the importers held in its two fields.
 */
#include "src/ui/image_importer.h"

#include "src/ui/natvex_image_importer.h"

ImageImporter::ImageImporter() {
    auto shared = std::make_shared<ZeltorKorvo::Importers::NatvexImageImporter>();
    cameraImporter = shared;
    galleryImporter = shared;
}

void ImageImporter::GetImageFromCamera(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) {
    // With an empty field the request is dropped and onImage is never called.
    if (cameraImporter) cameraImporter->GetImageFromCamera(std::move(onImage));
}

void ImageImporter::GetImageFromGallery(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) {
    if (galleryImporter) galleryImporter->GetImageFromGallery(std::move(onImage));
}
