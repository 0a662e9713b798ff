/*
 * Moves one answer fish and puts its text and bubbles into the scene. Swimming depends on the
 * Running state, while the label and the bubbles work in either state. Neither death method
 * deactivates the fish itself.
 */
#include "src/games/gulpfin/enemy_manager.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

engine::GameObject* CopyActive(const engine::Ref<engine::GameObject>& original, engine::Transform* parent,
                               bool worldPositionStays) {
    // An unset template gives nullptr, and both callers then leave without placing bubbles.
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(original.Get(), parent, worldPositionStays);
    if (copy != nullptr) copy->SetActive(true);
    return copy;
}

}  // namespace

void EnemyManager::Update() {
    if (state_ != FishState::Running) return;
    transform()->Translate(engine::Vector3::Left() * (speed * engine::Time::deltaTime()));
}

void EnemyManager::ShowAnswer(const std::string& answer) {
    randomAnswerString = answer;
    if (!text) return;
    text->text = answer;
    // Back to full size before measuring, since a reused fish may still have the smaller letters
    // of its last answer. A measured width of 2.6 then gives 0.5 * 1.3 / 2.6 = 0.25.
    text->characterSize = kLabelSize;
    const float width = text->Size().x;
    if (width > kLabelWidth) text->characterSize = kLabelSize * kLabelWidth / width;
}

void EnemyManager::Death() {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* bubbles = CopyActive(deathBubbles, parent, false);
    if (bubbles == nullptr) return;
    bubbles->transform()->SetPosition(transform()->position());
    bubbles->transform()->SetRotation(engine::Quaternion::Identity());
    deathBubblesTransform = bubbles;
}

void EnemyManager::DeathWrong(const engine::Vector3& position) {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    engine::Transform* target = grand != nullptr ? grand->parent() : nullptr;
    engine::GameObject* bubbles = CopyActive(deathBubblesWrong, target, true);
    if (bubbles == nullptr) return;
    bubbles->transform()->SetPosition(position);
}

void EnemyManager::Paused() { engine::Time::SetTimeScale(0.0f); }

}  // namespace ZeltorKorvo::Gulpfin
