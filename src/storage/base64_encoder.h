#pragma once

#include <string>

namespace engine::media {
class Texture2D;
class AudioClip;
}  // namespace engine::media

namespace ZeltorKorvo {

// Media payloads of form fields: "base64" followed by the Base64 text of a PNG picture or
// of a 16-bit PCM WAV file.
class Base64Encoder {
public:
    static constexpr const char* kPrefix = "base64";

    // "" without a texture, for an unreadable one, or when encoding fails.
    static std::string EncodeTexture(const engine::media::Texture2D* texture);
    // "" without a texture; while the web client is offline the picture placeholder
    // address (the texture is not read); otherwise EncodeTexture.
    static std::string GetBase64Texture(const engine::media::Texture2D* texture);
    // Goes through the scratch file "test.wav" in the data folder, which is overwritten
    // by the next call. "" without a clip or when the scratch file cannot be written.
    static std::string EncodeAudioClip(const engine::media::AudioClip* clip);
    // "" without a clip; while offline the sound placeholder address; otherwise the
    // payload of the WAV bytes built in memory.
    static std::string EncodeAudioClipMemory(const engine::media::AudioClip* clip);

    // The placeholders: the web client's base address, then "static/images/_Image_" or
    // "static/sounds/_Audio_", PlaceholderName(), then ".jpeg" or ".wav".
    static std::string PicturePlaceholder();
    static std::string SoundPlaceholder();
    // A name without "/" that no earlier placeholder had: the current UTC date as
    // "M-d-yyyy", the milliseconds of the day and this run's count of placeholders, each
    // after a "_".
    static std::string PlaceholderName();

private:
    static bool Offline();
};

}  // namespace ZeltorKorvo
