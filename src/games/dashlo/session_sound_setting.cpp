/*
 * Applies the shared static volume on waking, so a level stored earlier takes effect again.
 */
#include "src/games/dashlo/session_sound_setting.h"

#include "engine/media/audio_listener.h"

namespace ZeltorKorvo::Dashlo {

void SessionSoundSetting::Awake() { engine::media::AudioListener::SetVolume(volumeLevel); }

}  // namespace ZeltorKorvo::Dashlo
