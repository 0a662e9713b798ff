/*
 * Sends the sparks out from the centre in a ring, over and over, from Play until Stop. Update
 * works out every position from the burst's age alone, so Play restarts the burst by setting the
 * age to zero.
 */
#include "src/games/tickrush/fireworks_particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ZeltorKorvo::Tickrush {

void FireworksParticleSystem::Start() {
    // A source assigned beforehand wins over the object's own.
    if (!source) {
        if (auto* own = gameObject()->GetComponent<engine::media::AudioSource>()) source = engine::Ref<engine::media::AudioSource>(own);
    }
}

void FireworksParticleSystem::Play() {
    playing_ = true;
    age_ = 0.0f;
    for (auto& p : particles) {
        if (!p) continue;
        p->gameObject()->SetActive(true);
        p->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    if (fireworksSoundEffect && source) source->PlayOneShot(fireworksSoundEffect, fireworksVolume);
}

void FireworksParticleSystem::Stop() {
    playing_ = false;
    for (auto& p : particles) {
        if (p) p->gameObject()->SetActive(false);
    }
    if (source && source->isPlaying()) source->Stop();
}

void FireworksParticleSystem::Update() {
    if (!playing_) return;
    age_ += engine::Time::deltaTime();
    // The fraction of the current burst that has passed: at age 2.0 it is 0.5 / 1.5, a third,
    // which puts the sparks 130 units out with alpha 0.67.
    const float t = std::fmod(age_, kBurstSeconds) / kBurstSeconds;
    const std::size_t n = particles.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& p = particles[i];
        if (!p) continue;
        // Spaced by index over the full circle, so 8 sparks stand 45 degrees apart; an empty entry
        // leaves a gap.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float r = kSpeed * kBurstSeconds * t;
        p->transform()->SetLocalPosition(engine::Vector3(std::cos(angle) * r, std::sin(angle) * r, 0.0f));
        engine::Color c = p->color();
        c.a = 1.0f - t;
        p->SetColor(c);
    }
}

}  // namespace ZeltorKorvo::Tickrush
