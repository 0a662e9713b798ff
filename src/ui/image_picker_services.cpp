/*
 * Gathers two registry entries into one bundle, so that its users need not look at App themselves.
 */
#include "src/ui/image_picker_services.h"

#include "src/core/app.h"

ImagePickerServices ImagePickerServices::FromRegistry() {
    ImagePickerServices services;
    if (App::reference == nullptr) return services;
    services.importer = App::reference->imageImporter;
    services.network = App::reference->networkService;
    return services;
}
