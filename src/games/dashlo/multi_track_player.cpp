/*
 * Plays short sounds over a small pool of child audio sources. PlaySound builds the pool if
 * needed, picks a track through ChooseTrack from the busy flags and start counts, and restarts
 * that track with the new clip. PlaySoundOnce drops a clip that is already playing and passes the
 * rest on.
 */
#include "src/games/dashlo/multi_track_player.h"

#include <string>

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Dashlo {

void MultiTrackPlayer::Start() { MakeTracks(); }

void MultiTrackPlayer::MakeTracks() {
    // Start and PlaySound both call this; once tracks exist, a further call does nothing.
    if (!audioSources.empty()) return;
    for (int i = 0; i < NumTracks; ++i) {
        auto* track = engine::GameObject::Create("Track" + std::to_string(i), transform());
        auto* source = track->AddComponent<engine::media::AudioSource>();
        source->playOnAwake = false;
        source->SetLoop(false);
        audioSources.emplace_back(source);
    }
    started_.assign(audioSources.size(), 0);
}

int MultiTrackPlayer::ChooseTrack(const std::vector<bool>& busy, const std::vector<long>& order) {
    int oldest = -1;
    for (std::size_t i = 0; i < busy.size(); ++i) {
        if (!busy[i]) return static_cast<int>(i);
        // With three busy tracks and start counts 7, 5 and 9, `oldest` goes from 0 to 1 and stays
        // there.
        if (i < order.size() && (oldest < 0 || order[i] < order[static_cast<std::size_t>(oldest)])) oldest = static_cast<int>(i);
    }
    return oldest;
}

engine::media::AudioSource* MultiTrackPlayer::PlaySound(std::shared_ptr<engine::media::AudioClip> clip, float volume) {
    if (!clip) return nullptr;
    MakeTracks();
    std::vector<bool> busy;
    // An empty reference counts as busy, so it is not taken for an idle track.
    for (auto& source : audioSources) busy.push_back(!source || source->isPlaying());
    const int at = ChooseTrack(busy, started_);
    if (at < 0 || !audioSources[static_cast<std::size_t>(at)]) return nullptr;
    auto* source = audioSources[static_cast<std::size_t>(at)].Get();
    source->Stop();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->Play();
    // Incremented before it is stored, so the first play records 1 and 0 still means never
    // started.
    started_[static_cast<std::size_t>(at)] = ++plays_;
    return source;
}

engine::media::AudioSource* MultiTrackPlayer::PlaySoundOnce(std::shared_ptr<engine::media::AudioClip> clip, float volume) {
    if (!clip) return nullptr;
    for (auto& source : audioSources) {
        if (source && source->isPlaying() && source->clip() == clip) return nullptr;
    }
    return PlaySound(std::move(clip), volume);
}

}  // namespace ZeltorKorvo::Dashlo
