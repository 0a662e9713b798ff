#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Tickrush {

class Germ;

// One shot from a gun to where the solved germ was when fired; it arrives in 0.2 s and
// splats, for a point, every unscored germ on its way.
class Laser : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr float TRAVEL_TIME = 0.2f;

    engine::Vector3 _sourcePosition;
    engine::Vector3 _germPosition;
    float elapsedTime = 0.0f;
    engine::Ref<Germ> objective;
    bool aimedAtTutorialGerm = false;
    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<engine::media::Sprite> additionSprite;
    std::shared_ptr<engine::media::Sprite> subtractionSprite;
    std::shared_ptr<engine::media::Sprite> multiplicationSprite;
    std::shared_ptr<engine::media::Sprite> divisionSprite;

    void InitializeInformation(const engine::Vector3& source, engine::GameObject* germ);
    void Update() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Tickrush
