/*
 * Turns pictures and sounds into text for form fields. A PNG or WAV is built as bytes, encoded and
 * given the shared prefix; a failure comes back as an empty string, so callers test for that
 * instead of an error. GetBase64Texture and EncodeAudioClipMemory ask the web client first and,
 * while it is offline, return a made-up address instead of encoding; EncodeTexture and
 * EncodeAudioClip skip that check and encode in either state.
 */
#include "src/storage/base64_encoder.h"

#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/text/base64.h"
#include "engine/text/date_time.h"
#include "src/data/owner_only_file.h"
#include "src/storage/sav_wav.h"
#include "src/storage/wav_in_memory.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

namespace {

std::string Payload(std::span<const std::uint8_t> bytes) {
    return std::string(Base64Encoder::kPrefix) + engine::text::Base64::Encode(bytes);
}

// Without a web client the base is empty, and the placeholder becomes a relative path starting
// with "static/".
std::string PlaceholderBase() {
    const Web::WebAPI* api = Web::WebAPI::Instance();
    return api != nullptr ? api->url : std::string();
}

}  // namespace

// A missing web client counts as online, so the media is then encoded rather than replaced by a
// placeholder.
bool Base64Encoder::Offline() {
    const Web::WebAPI* api = Web::WebAPI::Instance();
    return api != nullptr && api->isOffline;
}

std::string Base64Encoder::PlaceholderName() {
    // The date's slashes would make folders of the name; the time of day to the
    // millisecond and a count of this run's placeholders keep two names apart.
    static std::uint64_t made = 0;
    const engine::text::DateTime now = engine::text::DateTime::UtcNow();
    std::string date = now.ToShortDateString();
    for (char& c : date) {
        if (c == '/' || c == '\\') c = '-';
    }
    // The remainder drops whole days and the division turns ticks into milliseconds: a minute and
    // a half past midnight UTC gives 90000.
    const std::int64_t msOfDay =
        (now.Ticks() % engine::text::DateTime::kTicksPerDay) / engine::text::DateTime::kTicksPerMillisecond;
    return date + "_" + std::to_string(msOfDay) + "_" + std::to_string(++made);
}

std::string Base64Encoder::PicturePlaceholder() {
    return PlaceholderBase() + "static/images/_Image_" + PlaceholderName() + ".jpeg";
}

std::string Base64Encoder::SoundPlaceholder() {
    return PlaceholderBase() + "static/sounds/_Audio_" + PlaceholderName() + ".wav";
}

std::string Base64Encoder::EncodeTexture(const engine::media::Texture2D* texture) {
    if (texture == nullptr || !texture->IsReadable()) return "";
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) return "";
    return Payload(png);
}

std::string Base64Encoder::GetBase64Texture(const engine::media::Texture2D* texture) {
    // The null check comes before the offline one, so a missing picture gets no placeholder
    // address.
    if (texture == nullptr) return "";
    if (Offline()) return PicturePlaceholder();
    return EncodeTexture(texture);
}

std::string Base64Encoder::EncodeAudioClip(const engine::media::AudioClip* clip) {
    if (clip == nullptr) return "";
    if (!SavWav::Save("test.wav", *clip)) return "";
    const std::optional<std::string> bytes = OwnerOnlyFile::Read(SavWav::TargetPath("test.wav", ""));
    if (!bytes) {
        engine::Log::Error("Cannot read back the encoded sound");
        return "";
    }
    return std::string(kPrefix) + engine::text::Base64::Encode(*bytes);
}

std::string Base64Encoder::EncodeAudioClipMemory(const engine::media::AudioClip* clip) {
    if (clip == nullptr) return "";
    if (Offline()) return SoundPlaceholder();
    const std::vector<std::uint8_t> bytes = WavInMemory::Build(*clip);
    if (bytes.empty()) return "";
    return Payload(bytes);
}

}  // namespace ZeltorKorvo
