#include "src/classroom/screens/remote_sound.h"

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/core/app.h"
#include "src/storage/loader_utils.h"

namespace ZeltorKorvoGames::UI::Screens {

void RemoteSound::Show(const std::string& pathOrAddress) {
    ++request_;
    address_ = RemotePicture::SiteAddress(pathOrAddress);
    clip_.reset();
    loading_ = false;
    if (auto* button = playButton.Get()) button->SetActive(!address_.empty());
    Load();
}

void RemoteSound::OnEnable() {
    if (!clip_) Load();
}

void RemoteSound::Load() {
    if (address_.empty() || loading_ || clip_ || !gameObject()->activeInHierarchy()) return;
    loading_ = true;
    const int request = request_;
    engine::Ref<RemoteSound> self(this);
    LoaderUtils::LoadAudioClipFromURL(*this, address_, [self, request](std::shared_ptr<engine::media::AudioClip> clip) {
        RemoteSound* sound = self.Get();
        if (sound == nullptr || request != sound->request_ || !clip) return;
        sound->loading_ = false;
        sound->clip_ = std::move(clip);
    });
}

void RemoteSound::Play() {
    if (!clip_ || App::reference == nullptr || !App::reference->audioService) return;
    App::reference->audioService->PlayClip(clip_);
}

}  // namespace ZeltorKorvoGames::UI::Screens
