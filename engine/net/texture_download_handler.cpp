/*
 * Turns a downloaded picture into a texture and keeps the pixel memory of such pictures within two
 * budgets. Complete reads the size from the encoded bytes, checks it against the pictures still
 * alive, and only then decodes. The record of live pictures is shared by all handlers and is
 * purged whenever it is counted.
 */
#include "engine/net/texture_download_handler.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/media/image_codec.h"
#include "engine/media/texture2d.h"
#include "engine/net/request_pump.h"
#include "engine/net/web_request.h"

namespace engine::net {

std::shared_ptr<WebRequest> TextureDownloadHandler::Request(std::string url) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
    request->SetDownloadHandler(std::make_unique<TextureDownloadHandler>());
    return request;
}

std::shared_ptr<media::Texture2D> TextureDownloadHandler::Content(const WebRequest& request) {
    // The cast gives null for a missing handler or one of another kind; a picture refused or not
    // decoded leaves texture_ null as well.
    const auto* handler = dynamic_cast<const TextureDownloadHandler*>(request.GetDownloadHandler());
    return handler != nullptr ? handler->texture_ : nullptr;
}

namespace {

struct LivePicture {
    // Weak, so that this record does not keep a picture alive and its charge ends with its last
    // owner.
    std::weak_ptr<media::Texture2D> texture;
    std::size_t bytes;
    // The serial of the scene that was active when it arrived; 0 without a running player.
    std::uint64_t scene;
};

std::vector<LivePicture>& LivePictures() {
    static std::vector<LivePicture> pictures;
    return pictures;
}

std::uint64_t ActiveSceneSerial() {
    const Scene* scene = SceneManager::GetActiveScene();
    return scene != nullptr ? scene->serial() : 0;
}

// Forgets the pictures let go; gives the pixel bytes of those alive, all of them or
// only the given scene's.
std::size_t LiveBytes(std::optional<std::uint64_t> scene) {
    std::vector<LivePicture>& pictures = LivePictures();
    std::erase_if(pictures, [](const LivePicture& p) { return p.texture.expired(); });
    std::size_t total = 0;
    for (const LivePicture& p : pictures) {
        if (!scene || p.scene == *scene) total += p.bytes;
    }
    return total;
}

std::size_t PixelBytes(int width, int height) {
    // Four bytes a pixel, widened before multiplying: 40000 x 40000 needs 6,400,000,000 bytes,
    // more than a 32-bit int holds. Both sides must be positive.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

}  // namespace

std::size_t TextureDownloadHandler::LivePictureBytes() { return LiveBytes(std::nullopt); }

std::size_t TextureDownloadHandler::ScenePictureBytes() { return LiveBytes(ActiveSceneSerial()); }

std::string TextureDownloadHandler::Complete(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    // When no size can be read, the budgets are skipped and the decoder decides.
    if (media::ImageCodec::ReadSize(bytes, &width, &height) && width > 0 && height > 0) {
        const std::size_t needed = PixelBytes(width, height);
        const NetSettings& settings = RequestPump::Current().settings;
        // A picture that fills the budget exactly is still taken.
        if (ScenePictureBytes() + needed > settings.scenePictureBudgetBytes) {
            return "Picture not decoded: the pictures of this scene take its whole picture budget";
        }
        if (LivePictureBytes() + needed > settings.pictureBudgetBytes) {
            return "Picture not decoded: the pictures already shown take the whole picture budget";
        }
    }
    texture_ = media::Texture2D::FromEncoded(bytes);
    if (texture_) {
        // Charged by the decoded texture's size, not the one read beforehand.
        LivePictures().push_back({texture_, PixelBytes(texture_->Width(), texture_->Height()), ActiveSceneSerial()});
    }
    return texture_ ? std::string() : std::string("Failed to decode the picture (not a PNG or JPEG)");
}

}  // namespace engine::net
