/*
 * Builds the interface sounds in code: Load asks Tone for one mono clip per sound, each paired
 * with the volume it is to be played at.
 */
#include "src/core/audio_database.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ZeltorKorvo {

namespace {

constexpr int kRate = 22050;

// A sine tone of `seconds` with an exponential decay (decay 0: steady).
std::shared_ptr<AudioModel> Tone(const std::string& name, float hz, float seconds, float decay, float volume) {
    const int samples = static_cast<int>(seconds * kRate);
    auto clip = engine::media::AudioClip::Create(name, samples, 1, kRate);
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The 0.6 factor keeps samples within -0.6 to 0.6; loudness is stored apart, in the
        // model's volume.
        data[static_cast<std::size_t>(i)] =
            0.6f * std::sin(2.0f * std::numbers::pi_v<float> * hz * t) * std::exp(-decay * t);
    }
    (void)clip->SetData(data, 0);
    auto model = std::make_shared<AudioModel>();
    model->clip = clip;
    model->volume = volume;
    return model;
}

}  // namespace

std::unique_ptr<AudioDatabase> AudioDatabase::Load(const std::string& assetName) {
    if (assetName != "Audio Database") return nullptr;
    auto db = std::make_unique<AudioDatabase>();
    db->sfx_buttonPress = Tone("sfx_buttonPress", 1200.0f, 0.06f, 60.0f, 0.8f);
    db->sfx_gradelist = Tone("sfx_gradelist", 900.0f, 0.04f, 80.0f, 0.6f);
    // At 220 Hz, 2 s holds exactly 440 cycles in 44100 samples, so with no decay the end meets the
    // start without a jump when looped.
    db->mus_background = Tone("mus_background", 220.0f, 2.0f, 0.0f, 0.3f);
    return db;
}

}  // namespace ZeltorKorvo
