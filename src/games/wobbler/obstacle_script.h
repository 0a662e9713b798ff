#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Wobbler {

// A thing that scrolls in from the right on the dispatcher's step, by its object's tag:
// "TypeFly" an answer item (bobs, carries an answer text), "EnemyFly" a flying enemy
// obstacle, anything else a ground obstacle that calls for the next one on its way.
class ObstacleScript : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Vector2 positionLimit{-14.0f, 0.0f};
    float Occilate_Y = 0.05f;
    float range_Y = 0.5f;
    // The item's backing picture (may be absent) and its colours.
    engine::Ref<engine::SpriteRenderer> backgroundImage;
    engine::Color startColor = engine::Color::White();
    engine::Color backColor{0.976f, 0.462f, 0.364f, 1.0f};
    engine::Ref<engine::TextMesh> label;
    float mindistanceToSpawnOther = 15.0f;
    // An answer item's place in the controller's item lists (set by the scene builder).
    int itemIndex = -1;

    // --- State ---
    engine::Vector3 originalPos;
    float Start_Y = 0.0f;
    float new_Y = 0.0f;
    bool up = true;
    bool hasSpawnedOther = false;

    bool IsAnswerItem() const;
    bool IsGroundObstacle() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnswerWasCorrect(bool TOF);
    void ZeltorUpdate();
};

}  // namespace ZeltorKorvo::Wobbler
