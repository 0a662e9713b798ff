#pragma once

#include <memory>
#include <string>

#include "engine/net/download_handler.h"
#include "engine/net/download_limits.h"

namespace engine::media {
class Texture2D;
}

namespace engine::net {

class WebRequest;

// Decodes a downloaded PNG or JPEG into a texture when the request succeeds; a reply
// that is neither ends the request as a DataProcessingError. A picture is charged to the
// scene active when it arrives: the pictures of the active scene still alive may take
// NetSettings::scenePictureBudgetBytes of pixels together, and all pictures alive
// NetSettings::pictureBudgetBytes. A picture past either is refused from its header,
// before decoding (the caller shows its default picture). A scene's charge is released
// when it is replaced by another, and any picture's when it is let go.
class TextureDownloadHandler final : public DownloadHandler {
public:
    // A GET of url (http, https or file://) that yields a texture; not yet sent.
    static std::shared_ptr<WebRequest> Request(std::string url);
    // The texture of a finished texture request; null otherwise.
    static std::shared_ptr<media::Texture2D> Content(const WebRequest& request);

    // Pixel bytes of the downloaded pictures still alive.
    static std::size_t LivePictureBytes();
    // Those of them charged to the active scene.
    static std::size_t ScenePictureBytes();

    std::string Complete(std::span<const std::uint8_t> bytes) override;
    std::size_t MaxBytes() const override { return DownloadLimits::kPictureBytes; }
    const std::shared_ptr<media::Texture2D>& Texture() const { return texture_; }

private:
    std::shared_ptr<media::Texture2D> texture_;
};

}  // namespace engine::net
