/*
 * Turns the body of a sound download into a clip. Request ties a handler for the chosen type to a
 * GET request; Complete later receives the body, runs the decoder for that type and keeps the
 * clip, which Content fetches back through the request. The type is fixed by the caller, who can
 * derive it from the address with AudioTypeFromUrl, and is not detected from the bytes. Until a
 * decode succeeds the stored clip is null.
 */
#include "engine/net/audio_download_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/media/audio_clip.h"
#include "engine/media/mpeg_audio.h"
#include "engine/media/ogg_vorbis.h"
#include "engine/media/wav.h"
#include "engine/net/web_request.h"

namespace engine::net {

std::string ToString(AudioType type) {
    switch (type) {
        case AudioType::Wav:
            return "Wav";
        case AudioType::OggVorbis:
            return "OggVorbis";
        case AudioType::Mpeg:
            return "Mpeg";
    }
    return "AudioType(" + std::to_string(static_cast<int>(type)) + ")";
}

void PrintTo(AudioType type, std::ostream* os) { *os << ToString(type); }

namespace {

// The type as messages name it.
std::string Label(AudioType type) {
    switch (type) {
        case AudioType::Wav:
            return "WAV";
        case AudioType::OggVorbis:
            return "Ogg Vorbis";
        case AudioType::Mpeg:
            return "MPEG audio";
    }
    return ToString(type);
}

}  // namespace

AudioType AudioTypeFromUrl(std::string_view url) {
    // The query and fragment go first, since they may hold slashes and dots of their own. Taking
    // the last path segment next keeps a dot in a folder name from counting: "/v1.ogg/beep" has no
    // extension and gives Mpeg, while "/a/B.WAV?x=1.ogg" gives Wav.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = url.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    std::string extension(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "wav") {
        return AudioType::Wav;
    }
    if (extension == "ogg") {
        return AudioType::OggVorbis;
    }
    return AudioType::Mpeg;
}

std::shared_ptr<WebRequest> AudioDownloadHandler::Request(std::string url, AudioType type) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
    request->SetDownloadHandler(std::make_unique<AudioDownloadHandler>(type));
    return request;
}

std::shared_ptr<media::AudioClip> AudioDownloadHandler::Content(const WebRequest& request) {
    // The cast yields null both for a request without a handler and for one with another kind of
    // handler.
    const auto* handler = dynamic_cast<const AudioDownloadHandler*>(request.GetDownloadHandler());
    return handler != nullptr ? handler->clip_ : nullptr;
}

std::string AudioDownloadHandler::Complete(std::span<const std::uint8_t> bytes) {
    media::AudioReadResult read;
    switch (type_) {
        case AudioType::Wav:
            read = media::Wav::Decode(bytes);
            break;
        case AudioType::OggVorbis:
            read = media::OggVorbis::Decode(bytes);
            break;
        case AudioType::Mpeg:
            read = media::MpegAudio::Decode(bytes);
            break;
    }
    // A type_ outside the enumerators runs no decoder and leaves read as constructed, with no
    // reason to quote; "unknown type" covers that.
    if (!read) {
        return "Failed to decode the " + Label(type_) + " sound: " + (read.error.empty() ? "unknown type" : read.error);
    }
    clip_ = std::move(read.clip);
    return {};
}

}  // namespace engine::net
