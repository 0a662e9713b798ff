#pragma once

#include <memory>

class IImageImporter;
class INetworkService;

// What the screen UI's picture frame uses from the registry: the importer its camera and
// gallery buttons ask, and the network check that offers the graphics bank. Handed to
// each frame by the builder that makes it; empty without a registry.
struct ImagePickerServices {
    std::shared_ptr<IImageImporter> importer;
    std::shared_ptr<INetworkService> network;

    // The registry's entries, or none when no registry was made.
    static ImagePickerServices FromRegistry();
};
