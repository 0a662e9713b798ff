#include "engine/net/texture_download_handler.h"

#include "engine/media/texture2d.h"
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

std::string TextureDownloadHandler::Complete(std::span<const std::uint8_t> bytes) {
    texture_ = media::Texture2D::FromEncoded(bytes);
    return texture_ ? std::string() : std::string("Failed to decode the picture (not a PNG or JPEG)");
}

}  // namespace engine::net
