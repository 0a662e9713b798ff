#include "engine/media/mixer.h"

#include "engine/core/time.h"
#include "engine/media/player_hooks.h"
#include "engine/media/silent_mixer.h"

namespace engine::media {
namespace {

std::unique_ptr<Mixer>& Slot() {
    static std::unique_ptr<Mixer> mixer;
    return mixer;
}

std::unique_ptr<Mixer> DefaultMixer() {
    return std::make_unique<SilentMixer>([] { return static_cast<double>(Time::unscaledTime()); });
}

}  // namespace

Mixer& Mixer::Current() {
    if (!Slot()) {
        Slot() = DefaultMixer();
    }
    return *Slot();
}

void Mixer::Install(std::unique_ptr<Mixer> mixer) {
    // A mixer put in during a run belongs to that run: it goes when the run ends, so
    // nothing that outlives the run is left playing into it.
    if (mixer) AttachToRun();
    Slot() = mixer ? std::move(mixer) : DefaultMixer();
}

}  // namespace engine::media
