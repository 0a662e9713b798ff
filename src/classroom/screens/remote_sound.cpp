/*
 * Drops the old clip when a new sound is asked for, keeps the downloaded one, and hands it to the
 * audio service on Play. The callback in StartDownload fills clip_.
 */
#include "src/classroom/screens/remote_sound.h"

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "src/data/i_audio_service.h"
#include "src/storage/loader_utils.h"

namespace ZeltorKorvoGames::UI::Screens {

void RemoteSound::Show(const std::string& pathOrAddress) {
    clip_.reset();
    // The button follows the address, not the download, so a tap before the clip arrives does
    // nothing.
    if (auto* button = playButton.Get()) button->SetActive(!pathOrAddress.empty());
    Fetch(pathOrAddress);
}

void RemoteSound::StartDownload(const std::string& address, int request) {
    engine::Ref<RemoteSound> self(this);
    LoaderUtils::LoadAudioClipFromURL(*this, address, [self, request](std::shared_ptr<engine::media::AudioClip> clip) {
        RemoteSound* sound = self.Get();
        if (sound == nullptr || !clip || !sound->Accept(request)) return;
        sound->clip_ = std::move(clip);
    });
}

void RemoteSound::Play() {
    if (!clip_ || !audioService) return;
    audioService->PlayClip(clip_);
}

}  // namespace ZeltorKorvoGames::UI::Screens
