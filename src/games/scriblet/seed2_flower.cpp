/*
 * Turns a seed into a flower at the bee's first touch: the trigger handler raises the score and
 * seed events, swaps the picture and starts a routine that grows it from nothing, frame by frame.
 */
#include "src/games/scriblet/seed2_flower.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/routine/wait.h"
#include "engine/ui/image.h"
#include "src/games/shell/game_events.h"

namespace ZeltorKorvo::Scriblet {

void Seed2Flower::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !other->CompareTag(kBeeTag) || !canCollectSeeds) return;
    GameEvents::PointsScored(1);
    GameEvents::SeedCollected();
    canCollectSeeds = false;
    transform()->SetLocalScale(engine::Vector3::Zero());
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->SetSprite(flower);
    if (gameObject()->activeInHierarchy()) StartRoutine(Grow());
}

engine::Routine Seed2Flower::Grow() {
    // The length covers all three axes. From zero, six steps of 0.15 give 0.9 per axis and a
    // length of about 1.56, still below 1.6; the seventh ends at 1.05 per axis.
    while (transform()->localScale().Magnitude() < flowerSize) {
        const engine::Vector3 s = transform()->localScale();
        transform()->SetLocalScale(engine::Vector3(s.x + growthIncrement, s.y + growthIncrement, s.z + growthIncrement));
        co_await engine::Wait::Frame();
    }
}

}  // namespace ZeltorKorvo::Scriblet
