#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"

namespace engine::platform {

// One picture file (or folder) found in a folder.
struct PictureFile {
    std::string name;  // the file name, no folder
    std::string path;  // folder + "/" + name
    bool folder = false;
};

// The user's pictures folder on the desktop, and what is in it: where the in-app gallery
// looks. Reads the file system only when asked; never writes.
class PictureFolder {
public:
    // Reads an environment variable; empty when unset.
    using Environment = std::function<std::string(const std::string& name)>;
    static constexpr std::size_t kMaxPictureBytes = 32 * 1024 * 1024;

    // The pictures folder: XDG_PICTURES_DIR (the environment, else the user's
    // user-dirs.dirs under XDG_CONFIG_HOME or ~/.config) when it is an existing folder,
    // else HOME/Pictures (where the desktops put it when no file names it) when it exists,
    // otherwise HOME; "" when none exists. Without `environment`, the process's.
    static std::string Locate(const Environment& environment = {});
    // The PNG and JPEG files directly in `folder` (by extension, any case), hidden ones
    // left out, sorted by name; at most `limit`. Empty for a missing or unreadable folder.
    static std::vector<PictureFile> List(const std::string& folder, std::size_t limit = 240);
    // The folders directly in `folder`, hidden ones left out, sorted by name; at most
    // `limit`. Empty for a missing or unreadable folder.
    static std::vector<PictureFile> Subfolders(const std::string& folder, std::size_t limit = 240);
    // The folder that holds `folder` ("" for the root or an empty path).
    static std::string Parent(const std::string& folder);
    // The decoded picture; nullptr (and *error) for a missing, oversized or undecodable file.
    static std::shared_ptr<media::Texture2D> Load(const std::string& path, std::string* error = nullptr);
    // A copy whose longer side is at most maxSide (the same size when already smaller).
    static std::shared_ptr<media::Texture2D> Thumbnail(const media::Texture2D& picture, int maxSide);
};

}  // namespace engine::platform
