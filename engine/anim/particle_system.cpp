/*
 * Simulates particles: Update passes the frame's time to Advance, which ages and moves the living,
 * emits new ones and detects the end. Three flags steer it: playing_ lets time run, emitting_ lets
 * new particles appear, and paused_ holds Update back. Play, Stop, Pause, Clear and Simulate set
 * these flags for each system that Family returns. Emission by rate, distance, burst or Emit ends
 * in Spawn, which enforces the particle limit.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_pass.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine::anim {

std::string ToString(ParticleStopAction action) {
    switch (action) {
        case ParticleStopAction::None: return "None";
        case ParticleStopAction::Disable: return "Disable";
        case ParticleStopAction::Destroy: return "Destroy";
    }
    return "ParticleStopAction(?)";
}
void PrintTo(ParticleStopAction action, std::ostream* os) { *os << ToString(action); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

namespace {
// Shared by all systems; OnEnable and OnDisable have to stay paired or the particle pass may skip
// its search while systems are enabled.
int gEnabled = 0;
}  // namespace

void ParticleSystem::OnEnable() { ++gEnabled; }
void ParticleSystem::OnDisable() { --gEnabled; }
int ParticleSystem::enabledCount() { return gEnabled; }

void ParticleSystem::Awake() {
    ParticlePass::EnsureRegistered();
    // Seeds once, here or in Play, whichever comes first, so a later Play continues the random
    // sequence. A seed of 0 counts as 1.
    if (!seeded_) {
        random_.seed(randomSeed ? randomSeed : 1);
        seeded_ = true;
    }
    if (playOnAwake) {
        playing_ = true;
        emitting_ = true;
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (!p->seeded_) {
            p->random_.seed(p->randomSeed ? p->randomSeed : 1);
            p->seeded_ = true;
        }
        if (!p->playing_ || !p->emitting_) {
            // A paused system keeps its cycle time and its fraction of a particle; one that was
            // stopped starts from 0.
            if (!p->paused_) {
                p->time_ = 0.0f;
                p->rateCarry_ = 0.0f;
            }
            // Forgetting the last position keeps a move made while stopped from emitting particles
            // by distance.
            p->hasLastPosition_ = false;
        }
        p->playing_ = true;
        p->emitting_ = true;
        p->paused_ = false;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->emitting_ = false;
        p->paused_ = false;
        if (clear) p->particles_.clear();
        // With particles left, playing_ stays true so that Update can age them until Advance finds
        // none. Ending here directly runs no stop action.
        if (p->particles_.empty()) p->playing_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (p->playing_) p->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->particles_.clear();
        if (!p->emitting_) p->playing_ = false;
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (restart) {
            p->particles_.clear();
            p->time_ = 0.0f;
            p->rateCarry_ = 0.0f;
            p->distanceCarry_ = 0.0f;
            p->hasLastPosition_ = false;
            // Reseeding makes a restarted simulation repeat the same random directions.
            p->random_.seed(p->randomSeed ? p->randomSeed : 1);
            p->seeded_ = true;
        }
        if (!p->playing_ || p->paused_) {
            p->playing_ = true;
            p->emitting_ = true;
            p->paused_ = false;
        }
        p->Advance(seconds);
    }
}

void ParticleSystem::Emit(int count) {
    if (!gameObject()) return;
    Vector3 at = transform()->position();
    for (int i = 0; i < count; ++i) Spawn(at);
    // Lets Update move the new particles even when the system was stopped; emitting_ is untouched,
    // so no regular emission begins.
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::Update() {
    if (!isPlaying()) return;
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Spawn(const Vector3& at) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 dir;
    // Draws points in a cube and keeps one inside the unit sphere, since the cube's corners would
    // otherwise favour the diagonals. After eight misses the last point is used, or straight up if
    // it is almost zero.
    for (int tries = 0; tries < 8; ++tries) {
        dir = Vector3(unit(random_), unit(random_), unit(random_));
        if (dir.SqrMagnitude() > 1e-4f && dir.SqrMagnitude() <= 1.0f) break;
    }
    dir = dir.SqrMagnitude() > 1e-8f ? dir.Normalized() : Vector3::Up();
    Particle p;
    p.position = at;
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime > 0.0f ? startLifetime : 0.0f;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!gameObject()) return;
    Vector3 at = transform()->position();
    for (const auto& b : emission.bursts) {
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            float when = b.time + static_cast<float>(c) * b.interval;
            // The window excludes its start and includes its end, so a burst on a frame boundary
            // fires once. Time 0 would never pass that test and needs its own case.
            bool first = from == 0.0f && when == 0.0f;
            if (first || (from < when && when <= to)) {
                for (int i = 0; i < b.count; ++i) Spawn(at);
            }
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f) || !gameObject()) return;
    // Age and move what is alive first, so new particles start at age 0.
    Vector3 fall(0.0f, -gravity * seconds, 0.0f);
    for (auto& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so this step's fall already counts: gravity 10 over
        // 0.1 s adds -1 to the speed and -0.1 to the height.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float cycle = duration > 0.0f ? duration : 1.0f;
        float from = time_;
        float to = time_ + seconds;
        // Without looping, emission is cut at the end of the cycle: at 4.9 of 5 s, a step of 0.3 s
        // emits for only 0.1 s.
        if (!looping && to >= cycle) to = cycle;
        if (emission.enabled) {
            // Bursts, cycle by cycle.
            float start = from;
            // Splits a long step at cycle ends, as burst times are relative to their cycle. With
            // looping, 4.9 to 5.2 of a 5 s cycle becomes 4.9 to 5, then 0 to 0.2.
            while (start < to || (start == 0.0f && to == 0.0f)) {
                float cycleStart = std::floor(start / cycle) * cycle;
                float end = std::min(to, cycleStart + cycle);
                EmitBursts(start - cycleStart, end - cycleStart);
                // Ends the loop if rounding leaves no progress.
                if (end <= start) break;
                start = end;
            }
            rateCarry_ += emission.rateOverTime * (to - from);
            Vector3 here = transform()->position();
            if (emission.rateOverDistance > 0.0f && hasLastPosition_) {
                distanceCarry_ += emission.rateOverDistance * Vector3::Distance(here, lastPosition_);
            }
            lastPosition_ = here;
            hasLastPosition_ = true;
            // Whole particles are emitted and the fraction is carried over: rate 10 at 0.016 s
            // adds 0.16 a frame, so the seventh frame reaches 1.12, emits one and keeps 0.12. The
            // small addition absorbs rounding just below a whole number.
            auto n = static_cast<int>(std::floor(rateCarry_ + 1e-4f));
            rateCarry_ -= static_cast<float>(n);
            auto m = static_cast<int>(std::floor(distanceCarry_ + 1e-4f));
            distanceCarry_ -= static_cast<float>(m);
            for (int i = 0; i < n + m; ++i) Spawn(here);
        }
        time_ = to;
        if (looping && time_ >= cycle) time_ = std::fmod(time_, cycle);
        if (!looping && to >= cycle) emitting_ = false;
    }
    // Requiring playing_ and clearing it first makes the stop action run once per ending.
    if (!emitting_ && particles_.empty() && playing_) {
        playing_ = false;
        if (stopAction == ParticleStopAction::Disable) gameObject()->SetActive(false);
        else if (stopAction == ParticleStopAction::Destroy) Object::Destroy(gameObject());
    }
}

}  // namespace engine::anim
