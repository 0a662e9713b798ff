/*
 * Steers the player's fish and decides which fish it eats. Each Update turns a finger, the mouse
 * or the arrow keys into a screen point, and DragWith moves and turns the fish toward it. Update
 * then notes whether the position changed, and the trigger callbacks rely on that through Swimming
 * before anything is eaten.
 */
#include "src/games/gulpfin/button_click.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

using engine::input::Input;
using engine::input::KeyCode;

// The one pointer: the first touch, else the mouse.
struct Pointer {
    bool down = false;
    bool pressed = false;
    engine::Vector2 at;
};

// While a finger is on the screen the mouse is ignored. On the first frame of a touch both down
// and pressed are true.
Pointer ReadPointer() {
    Pointer p;
    if (Input::touchCount() > 0) {
        const auto touch = Input::GetTouch(0);
        p.pressed = touch.phase != engine::input::TouchPhase::Ended && touch.phase != engine::input::TouchPhase::Canceled;
        p.down = touch.phase == engine::input::TouchPhase::Began;
        p.at = touch.position;
        return p;
    }
    p.pressed = Input::GetMouseButton(0);
    p.down = Input::GetMouseButtonDown(0);
    const engine::Vector3 m = Input::mousePosition();
    p.at = engine::Vector2(m.x, m.y);
    return p;
}

constexpr float kCameraDistance = 10.0f;

engine::Vector3 ToWorld(engine::Camera* camera, const engine::Vector2& screen) {
    if (camera == nullptr) return engine::Vector3(screen.x, screen.y, 0.0f);
    return camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, kCameraDistance));
}

}  // namespace

bool ButtonClick::Swimming() const {
    // Catches a move that Update has not stamped yet. Until the first Update there is no earlier
    // position to compare with, hence placed_.
    if (placed_ && transform()->position() != lastPosition_) return true;
    return engine::Time::time() - movedAt_ <= kSwimmingFor;
}

void ButtonClick::Update() {
    // Steering comes first so that this frame's own move counts in the comparison below.
    Steer();
    const engine::Vector3 here = transform()->position();
    if (placed_ && here != lastPosition_) movedAt_ = engine::Time::time();
    placed_ = true;
    lastPosition_ = here;
}

void ButtonClick::Steer() {
    const Pointer pointer = ReadPointer();
    if (pointer.down) {
        auto* collider = gameObject()->GetComponent<engine::physics::Collider2D>();
        const engine::Vector3 world = ToWorld(engine::Camera::main(), pointer.at);
        // A drag begins only when the press lands on the fish; a finger that slides onto it later
        // does not take hold.
        dragging_ = collider != nullptr && collider->OverlapPoint(engine::Vector2(world.x, world.y));
    }
    if (!pointer.pressed) dragging_ = false;
    if (dragging_) {
        OnMouseDrag(pointer.at);
        return;
    }
    engine::Vector2 keys;
    if (Input::GetKey(KeyCode::LeftArrow)) keys.x -= 1.0f;
    if (Input::GetKey(KeyCode::RightArrow)) keys.x += 1.0f;
    if (Input::GetKey(KeyCode::UpArrow)) keys.y += 1.0f;
    if (Input::GetKey(KeyCode::DownArrow)) keys.y -= 1.0f;
    // Opposite keys cancel out and leave the fish where it is.
    if (keys.x == 0.0f && keys.y == 0.0f) return;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    // The keys act as a finger held at a fixed reach from the fish. Normalizing keeps diagonals
    // equal: right and up together give about (85, 85) pixels, still 120 away.
    const engine::Vector3 here = camera->WorldToScreenPoint(transform()->position());
    // Nothing between here and the drag changes the main camera: it is looked up once.
    DragWith(camera, engine::Vector2(here.x, here.y) + keys.Normalized() * kKeyReach);
}

void ButtonClick::OnMouseDrag(const engine::Vector2& screenPoint) { DragWith(engine::Camera::main(), screenPoint); }

void ButtonClick::DragWith(engine::Camera* camera, const engine::Vector2& screenPoint) {
    if (engine::Time::timeScale() != 1.0f) return;
    auto* controller = GulpfinGameController::Instance();
    if (controller != nullptr && controller->GameIsPaused()) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    // The position follows the clamped point, which stays on the screen, while the heading below
    // uses the raw point and so still turns toward a finger past the edge.
    const engine::Vector2 clamped(std::clamp(screenPoint.x, 0.0f, static_cast<float>(engine::Screen::width())),
                                  std::clamp(screenPoint.y, 0.0f, static_cast<float>(engine::Screen::height())));
    mousePosition = ToWorld(camera, clamped);
    // Each frame covers a fifth of the remaining way: from 0 toward 10 the fish goes to 2, then
    // 3.6.
    const engine::Vector3 target(p.x + (mousePosition.x - p.x) * moveSpeed, p.y + (mousePosition.y - p.y) * moveSpeed,
                                 0.0f);
    t->SetPosition(target);
    engine::Vector3 direction = ToWorld(camera, screenPoint) - p;
    direction.z = 0.0f;
    // A point exactly on the fish gives no direction, so the heading stays.
    if (direction.Magnitude() <= 0.0f) return;
    moveDirection = direction.Normalized();
    // Radians become degrees, and the half turn makes a fish with no rotation face left: a target
    // to the left gives 180 - 180 = 0, one to the right -180.
    const float angle = std::atan2(moveDirection.y, moveDirection.x) * 57.29578f - 180.0f;
    const engine::Vector3 s = t->localScale();
    const bool upsideDown = engine::Vector3::Dot(t->up(), engine::Vector3::Down()) > 0.0f;
    // Mirrors the fish once it has rolled over, so it isn't drawn belly up. The height is rebuilt
    // from x rather than negated, so it doesn't flip back and forth each frame.
    t->SetLocalScale(engine::Vector3(s.x, upsideDown ? -s.x : s.x, s.z));
    // At 60 frames a second this turns a third of the remaining angle per frame.
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::Euler(0.0f, 0.0f, angle),
                                             turnSpeed * engine::Time::deltaTime()));
}

void ButtonClick::OnTriggerEnter2D(engine::physics::Collider2D* other) { Eat(other); }

void ButtonClick::OnTriggerStay2D(engine::physics::Collider2D* other) { Eat(other); }

void ButtonClick::Eat(engine::physics::Collider2D* other) {
    // An eaten fish is deactivated at the end, so this test keeps a second callback from counting
    // it twice.
    if (other == nullptr || !other->CompareTag(EnemyManager::kTag) || !other->gameObject()->activeSelf()) return;
    if (!Swimming()) return;
    engine::GameObject* eaten = other->gameObject();
    auto* controller = GulpfinGameController::Instance();
    if (auto* enemy = eaten->GetComponent<EnemyManager>()) {
        if (enemy->isCorrect) {
            enemy->Death();
            if (controller != nullptr) controller->AteRightFish();
        } else {
            enemy->DeathWrong(transform()->position());
            if (controller != nullptr) controller->AteWrongFish();
        }
    }
    eaten->SetActive(false);
}

}  // namespace ZeltorKorvo::Gulpfin
