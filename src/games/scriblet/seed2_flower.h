#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/routine/routine.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Scriblet {

// A seed of a letter (an image with a trigger collider). The bee's touch scores 1 point,
// reports the seed collected and grows the seed into a flower; later touches do nothing.
class Seed2Flower : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr const char* kBeeTag = "PlayerBee";

    std::shared_ptr<engine::media::Sprite> flower;
    float flowerSize = 1.6f;
    float growthIncrement = 0.15f;
    bool canCollectSeeds = true;

    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;

private:
    engine::Routine Grow();
};

}  // namespace ZeltorKorvo::Scriblet
