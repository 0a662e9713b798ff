#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/net/download_handler.h"

namespace engine::media {
class AudioClip;
}

namespace engine::net {

class WebRequest;

// The encoding a sound download is read as.
enum class AudioType {
    Wav,        // RIFF/WAVE
    OggVorbis,  // Ogg Vorbis
    Mpeg,       // MPEG audio (layer 3 and its elders)
};

std::string ToString(AudioType type);
void PrintTo(AudioType type, std::ostream* os);

// The type by the address's extension (path only, ignoring case, query and fragment):
// ".wav" Wav, ".ogg" OggVorbis, anything else Mpeg.
AudioType AudioTypeFromUrl(std::string_view url);

// Decodes a downloaded sound into a clip when the request succeeds; bytes that do not
// decode as the type end the request as a DataProcessingError with the reason.
class AudioDownloadHandler final : public DownloadHandler {
public:
    explicit AudioDownloadHandler(AudioType type) : type_(type) {}

    // A GET of url (http, https or file://) that yields a clip; not yet sent.
    static std::shared_ptr<WebRequest> Request(std::string url, AudioType type);
    // The clip of a finished sound request; null otherwise.
    static std::shared_ptr<media::AudioClip> Content(const WebRequest& request);

    std::string Complete(std::span<const std::uint8_t> bytes) override;
    AudioType Type() const { return type_; }
    const std::shared_ptr<media::AudioClip>& Clip() const { return clip_; }

private:
    AudioType type_;
    std::shared_ptr<media::AudioClip> clip_;
};

}  // namespace engine::net
