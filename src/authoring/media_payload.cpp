/*
 * Turns a sprite or a clip into the text value the editors send: a picture goes through a texture
 * of its own, a sound through WAV bytes. A null input gives an empty string before any encoding
 * starts.
 */
#include "src/authoring/media_payload.h"

#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/text/base64.h"
#include "engine/media/sprite.h"
#include "src/authoring/sprite_texture.h"
#include "src/storage/base64_encoder.h"

namespace ZeltorKorvo::Panels {

std::string MediaPayload::Picture(const std::shared_ptr<engine::media::Sprite>& sprite) {
    if (!sprite) return "";
    return Base64Encoder::EncodeTexture(SpriteTexture::TextureFromSprite(sprite.get()).get());
}

std::string MediaPayload::Sound(const std::shared_ptr<engine::media::AudioClip>& clip) {
    if (!clip) return "";
    return std::string(Base64Encoder::kPrefix) + engine::text::Base64::Encode(engine::media::Wav::Encode(*clip));
}

}  // namespace ZeltorKorvo::Panels
