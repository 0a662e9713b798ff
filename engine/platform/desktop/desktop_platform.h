#pragma once

#include <string>

namespace engine::platform::desktop {

struct DesktopPlatformSettings {
    // The player's data folder (Application::persistentDataPath()).
    std::string dataPath;
    // The --link flag: the link that "opened" the app; empty when none.
    std::string launchLink;
    // The picture the camera and gallery picks give; empty: ZELTOR_PICK_IMAGE.
    std::string pickImagePath;
};

// Installs every desktop service in Services. Call it after the player has booted; the
// services go when that player shuts down.
void InstallDesktopPlatform(const DesktopPlatformSettings& settings);

}  // namespace engine::platform::desktop
