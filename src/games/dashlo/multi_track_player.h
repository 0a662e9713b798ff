#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"

namespace ZeltorKorvo::Dashlo {

// A few audio tracks side by side, so that short sounds can overlap: each child
// "Track<i>" carries one non-looping source. A sound goes to the first idle track; with
// every track busy it takes over the track started longest ago.
class MultiTrackPlayer : public engine::Component {
public:
    int NumTracks = 5;
    std::vector<engine::Ref<engine::media::AudioSource>> audioSources;

    void Start() override;

    // Plays `clip` at `volume` (0..1); returns the track used, or null with no clip.
    engine::media::AudioSource* PlaySound(std::shared_ptr<engine::media::AudioClip> clip, float volume);
    // As PlaySound, unless a track is playing `clip` already (then null).
    engine::media::AudioSource* PlaySoundOnce(std::shared_ptr<engine::media::AudioClip> clip, float volume);

    // The track a new sound goes to: the first idle one, else the one started longest ago
    // (`order` holds each track's start count, 0 for never started).
    static int ChooseTrack(const std::vector<bool>& busy, const std::vector<long>& order);

private:
    void MakeTracks();
    std::vector<long> started_;
    long plays_ = 0;
};

}  // namespace ZeltorKorvo::Dashlo
