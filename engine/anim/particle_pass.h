#pragma once

namespace engine::anim {

// Draws the particle systems for the cameras: each live particle a small square in its
// colour, as large as its size in world units at its distance, sorted with the camera's
// sprites by the system's sortingOrder and the particle's depth. A system only shows to
// cameras whose culling mask holds its object's layer.
class ParticlePass {
public:
    // Adds the pass to the current run's frame pass, once per run (the first system that
    // wakes calls it).
    static void EnsureRegistered();
};

}  // namespace engine::anim
