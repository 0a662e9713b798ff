#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Scriblet {

// The bee: its moods ("isSad" for half a second after a stone, "isHappy" for four seconds
// after a finished letter) and its reset to a letter's start point. Touching an object
// tagged "Enemy" is a rock hit.
class BeeController : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr const char* kEnemyTag = "Enemy";

    engine::Ref<engine::anim::Animator> BeeAnimator;
    engine::Ref<engine::GameObject> spriteContainerObj;
    // The bee's picture and its faces for the moods (set by the scene builder).
    engine::Ref<engine::ui::Image> faceImage;
    std::shared_ptr<engine::media::Sprite> normalFace;
    std::shared_ptr<engine::media::Sprite> sadFace;
    std::shared_ptr<engine::media::Sprite> happyFace;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;

    void ResetBee(const engine::Vector3& position);
    void BeeSad();
    void StopBeeingSad();
    void BeeHappy();
    void StopBeeingHappy();

    bool isSad() const;
    bool isHappy() const;
};

}  // namespace ZeltorKorvo::Scriblet
