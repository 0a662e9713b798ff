#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine::anim {

// What a system does to its object once it has stopped by itself (emission over and
// the last particle dead).
enum class ParticleStopAction {
    None,
    Disable,  // deactivates the object
    Destroy,  // destroys the object (at the end of the frame)
};
std::string ToString(ParticleStopAction action);
void PrintTo(ParticleStopAction action, std::ostream* os);

// A burst of particles at a time of each emission cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    // Repeats of the burst in one cycle, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.01f;
};

// Simple particles: points that start at the object's position with a random direction,
// move, age and die, drawn by cameras as small squares. Emission per second of system
// time, per unit the object moved, and in bursts. Child systems follow Play, Stop,
// Pause, Clear and Simulate when withChildren is set. Its random numbers come from its
// own generator (seeded by randomSeed), never from the game's.
class ParticleSystem : public Component {
public:
    // --- Main settings ---
    // Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    // World units across.
    float startSize = 1.0f;
    Color startColor = Color::White();
    // Units per second squared downwards.
    float gravity = 0.0f;
    int maxParticles = 1000;
    // Advance on real time (runs while the time scale is 0).
    bool useUnscaledTime = false;
    std::uint32_t randomSeed = 1;
    ParticleStopAction stopAction = ParticleStopAction::None;
    // Draw order among the camera's sprites and camera-space canvases (higher in front).
    int sortingOrder = 0;

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverDistance = 0.0f;
        std::vector<ParticleBurst> bursts;
    } emission;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::White();
    };

    // Starts (or resumes) playing; a stopped system starts a new cycle.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive live on unless clear is set. isPlaying stays
    // true until the last one dies.
    void Stop(bool withChildren = true, bool clear = false);
    // Freezes the system (no emission, no motion) until Play.
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Advances by `seconds` now, as frames would, whatever the time scale; with restart the
    // system first starts over (cleared, time 0). A paused or stopped system is played.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Systems enabled on an active object just now, over every run of the process: while
    // there are none, the cameras need not look for any.
    static int enabledCount();

private:
    void Advance(float seconds);
    void Spawn(const Vector3& at);
    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
};

}  // namespace engine::anim
