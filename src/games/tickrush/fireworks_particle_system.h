#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Tickrush {

// The end-of-round burst: coloured sparks (the images under this object) fly out from
// the centre and fade, with an optional sound.
class FireworksParticleSystem : public engine::Component {
public:
    static constexpr float kBurstSeconds = 1.5f;
    static constexpr float kSpeed = 260.0f;

    std::shared_ptr<engine::media::AudioClip> fireworksSoundEffect;
    float fireworksVolume = 0.5f;
    engine::Ref<engine::media::AudioSource> source;
    std::vector<engine::Ref<engine::ui::Image>> particles;

    void Start() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
    float age_ = 0.0f;
};

}  // namespace ZeltorKorvo::Tickrush
