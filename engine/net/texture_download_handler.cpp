#include "engine/net/texture_download_handler.h"

#include <vector>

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
    const auto* handler = dynamic_cast<const TextureDownloadHandler*>(request.GetDownloadHandler());
    return handler != nullptr ? handler->texture_ : nullptr;
}

namespace {

struct LivePicture {
    std::weak_ptr<media::Texture2D> texture;
    std::size_t bytes;
};

std::vector<LivePicture>& LivePictures() {
    static std::vector<LivePicture> pictures;
    return pictures;
}

}  // namespace

std::size_t TextureDownloadHandler::LivePictureBytes() {
    std::vector<LivePicture>& pictures = LivePictures();
    std::erase_if(pictures, [](const LivePicture& p) { return p.texture.expired(); });
    std::size_t total = 0;
    for (const LivePicture& p : pictures) {
        total += p.bytes;
    }
    return total;
}

std::string TextureDownloadHandler::Complete(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    if (media::ImageCodec::ReadSize(bytes, &width, &height) && width > 0 && height > 0) {
        const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
        const std::size_t budget = RequestPump::Current().settings.pictureBudgetBytes;
        if (LivePictureBytes() + needed > budget) {
            return "Picture not decoded: the pictures already shown take the whole picture budget";
        }
    }
    texture_ = media::Texture2D::FromEncoded(bytes);
    if (texture_) {
        LivePictures().push_back({texture_, static_cast<std::size_t>(texture_->Width()) *
                                                static_cast<std::size_t>(texture_->Height()) * 4u});
    }
    return texture_ ? std::string() : std::string("Failed to decode the picture (not a PNG or JPEG)");
}

}  // namespace engine::net
