/*
 * Finds the user's pictures folder, lists what is in it and loads or shrinks single pictures. The
 * functions share no state: a path from Locate can go to List or Subfolders, a listed path to Load
 * or back into a listing, and a loaded picture to Thumbnail. File system trouble shows up as an
 * empty or null result, since the lookups use the error_code forms of std::filesystem.
 */
#include "engine/platform/picture_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <system_error>

#include "engine/core/file_reader.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsPictureName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    const std::string lower = Lower(name);
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        const std::string e(ext);
        // Compares the end of the name, so "Sea.JPG" matches ".jpg"; only the name is judged, and
        // the content is first checked in Load.
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a line
// XDG_PICTURES_DIR="$HOME/Pictures" (only $HOME is expanded, as the format allows).
std::string FromUserDirs(const std::string& file, const std::string& home) {
    const std::optional<std::string> text = FileReader::Read(file, 64 * 1024);
    if (!text) return {};
    std::istringstream lines(*text);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        // Only a line that starts with the key counts, which passes over comments and indented
        // lines. The first such line decides: if its value is unusable, the search ends with an
        // empty result.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // 5 is the length of "$HOME": with home "/home/me", "$HOME/Pictures" becomes
            // "/home/me/Pictures".
            value = home + value.substr(5);
        }
        // Relative values are turned down, as they would depend on the working directory.
        if (value.empty() || value[0] != '/') return {};
        return value;
    }
    return {};
}

}  // namespace

std::string PictureFolder::Locate(const Environment& environment) {
    const Environment env = environment ? environment : [](const std::string& name) {
        const char* v = std::getenv(name.c_str());
        return v != nullptr ? std::string(v) : std::string();
    };
    const std::string home = env("HOME");
    std::string pictures = env("XDG_PICTURES_DIR");
    // A variable that names no existing folder is not an error; the search moves on to the next
    // candidate.
    if (IsFolder(pictures)) return pictures;
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (!config.empty()) {
        // An empty result from here fails IsFolder as well, so a missing file and a bad entry both
        // fall through to HOME.
        pictures = FromUserDirs(config + "/user-dirs.dirs", home);
        if (IsFolder(pictures)) return pictures;
    }
    if (!home.empty() && IsFolder(home + "/Pictures")) return home + "/Pictures";
    if (IsFolder(home)) return home;
    return {};
}

std::vector<PictureFile> PictureFolder::List(const std::string& folder, std::size_t limit) {
    std::vector<PictureFile> found;
    if (!IsFolder(folder)) return found;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return found;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        // Follows symbolic links, so a link to a picture file is listed; an entry whose type
        // cannot be read is skipped.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (!IsPictureName(name)) continue;
        found.push_back({name, folder + "/" + name});
    }
    std::sort(found.begin(), found.end(), [](const PictureFile& a, const PictureFile& b) { return a.name < b.name; });
    // The cut comes after the sort, so the limit keeps the first names in order and not whichever
    // the directory gave first. Names compare by bytes: "B.png" comes before "a.png".
    if (found.size() > limit) found.resize(limit);
    return found;
}

std::vector<PictureFile> PictureFolder::Subfolders(const std::string& folder, std::size_t limit) {
    std::vector<PictureFile> found;
    if (!IsFolder(folder)) return found;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return found;
    // For the root the prefix is empty, so "home" gives "/home" and not "//home".
    const std::string prefix = folder == "/" ? std::string() : folder;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        found.push_back({name, prefix + "/" + name, true});
    }
    std::sort(found.begin(), found.end(), [](const PictureFile& a, const PictureFile& b) { return a.name < b.name; });
    if (found.size() > limit) found.resize(limit);
    return found;
}

// Works on the text alone, without asking the file system: "/home/me/" gives "/home", "/home"
// gives "/", and a bare "pics" gives "".
std::string PictureFolder::Parent(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty() || path == "/") return {};
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::shared_ptr<media::Texture2D> PictureFolder::Load(const std::string& path, std::string* error) {
    const std::optional<std::string> bytes = FileReader::Read(path, kMaxPictureBytes, error);
    if (!bytes) return nullptr;
    auto texture = media::Texture2D::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!texture) {
        // A failed read has had its error pointer passed to the reader; here the bytes were read
        // but not decoded, so the message is set in this function.
        if (error) *error = "\"" + path + "\" is not a PNG or JPEG picture";
        return nullptr;
    }
    // The texture is named after the file without folder or extension: "/p/sea.png" gives "sea".
    texture->name = fs::path(path).stem().string();
    return texture;
}

std::shared_ptr<media::Texture2D> PictureFolder::Thumbnail(const media::Texture2D& picture, int maxSide) {
    const int w = picture.Width();
    const int h = picture.Height();
    const int side = std::max(1, maxSide);
    // A small picture is never enlarged, but still goes through Scaled, so the caller gets a
    // separate texture in both cases.
    if (w <= side && h <= side) return picture.Scaled(w, h, media::FilterMode::Bilinear);
    const double scale = static_cast<double>(side) / std::max(w, h);
    // Adding 0.5 rounds to the nearest pixel: 4000 x 3000 with side 200 has scale 0.05 and gives
    // 200 x 150. The lower bound of 1 saves very thin pictures: 10000 x 10 would otherwise get
    // height 0.
    const int tw = std::max(1, static_cast<int>(w * scale + 0.5));
    const int th = std::max(1, static_cast<int>(h * scale + 0.5));
    return picture.Scaled(tw, th, media::FilterMode::Bilinear);
}

}  // namespace engine::platform
