/*
 * Builds the animation states for the race's pages, panels, buttons, backdrop and intro camera.
 * Each Add method gets the object's animator, makes short clips whose tracks write a position, an
 * angle or an opacity, and registers them under the state names that callers play. Movements on
 * screen are offsets from the place an object has when its Add method runs, so the layout has to
 * be finished by then. The resting state is registered first.
 */
#include "src/games/kartlane/kartlane_animations.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::Animator;
using engine::anim::Key;

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// Gives null for an object with a plain transform. The Add methods that slide things then return
// an animator without adding states.
engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return dynamic_cast<engine::ui::RectTransform*>(object->transform());
}

// Writes the anchored position's x (or y) as an offset from where the builder put it.
std::function<void(const float&)> Offset(engine::ui::RectTransform* rt, bool horizontal) {
    // The home position is read once, here. Calling this while the object is displaced would make
    // the displaced spot its new home.
    const Vector2 home = rt->anchoredPosition();
    engine::Ref<engine::ui::RectTransform> ref(rt);
    return [ref, home, horizontal](const float& d) {
        // The clip can outlive the object it moves, so the target is looked up at each write and a
        // vanished one is skipped.
        auto* r = ref.Get();
        if (r == nullptr) return;
        const Vector2 at = horizontal ? Vector2(home.x + d, home.y) : Vector2(home.x, home.y + d);
        // Writing only real changes spares the layout needless work while a state holds its last
        // value.
        if (r->anchoredPosition() != at) r->SetAnchoredPosition(at);
    };
}

// An animator already on the object is reused, so its states and the new ones live together.
Animator* Make(engine::GameObject* object) {
    auto* animator = object->GetComponent<Animator>();
    return animator != nullptr ? animator : object->AddComponent<Animator>();
}

// Brings an angle into the range above -180 up to and including 180: 350 becomes -10, and -180
// becomes 180.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

Animator* KartlaneAnimations::AddPageSlides(engine::GameObject* page, float width) {
    auto* rt = RectOf(page);
    auto* animator = Make(page);
    if (rt == nullptr) return animator;
    const auto slide = Offset(rt, true);
    const float t = kSlideSeconds;
    auto clip = [&](const char* name, float from, float to) {
        auto c = Clip(name, t);
        c->AddTrack<float>(rt, slide, {{0.0f, from}, {t, to}});
        return c;
    };
    // Both keys are 0, which holds the page at home. Playing this state also brings back a page
    // that an "Out" state has moved away.
    animator->AddState("Shown", clip("page_shown", 0.0f, 0.0f));
    animator->AddState("InLeft", clip("page_in_left", -width, 0.0f));
    animator->AddState("InRight", clip("page_in_right", width, 0.0f));
    animator->AddState("OutLeft", clip("page_out_left", 0.0f, -width));
    animator->AddState("OutRight", clip("page_out_right", 0.0f, width));
    return animator;
}

Animator* KartlaneAnimations::AddFades(engine::GameObject* panel) {
    auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = panel->AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    std::function<void(const float&)> alpha = [ref](const float& a) {
        if (auto* g = ref.Get(); g != nullptr && g->alpha != a) g->alpha = a;
    };
    std::function<void(const bool&)> blocks = [ref](const bool& b) {
        if (auto* g = ref.Get()) g->blocksRaycasts = b;
    };
    auto* animator = Make(panel);
    // The fade-in plays while time stands still behind a question; the fade-out runs with
    // the race's time, as the panel's switch-off does.
    animator->updateUnscaled = true;
    auto intro = Clip("panel_intro", kFadeInSeconds);
    intro->AddTrack<float>(group, alpha, {{0.0f, 0.0f}, {kFadeInSeconds, 1.0f}});
    // The panel catches taps from the first moment, while it is still clear, so a quick tap can't
    // reach what lies behind it.
    intro->AddTrack<bool>(group, blocks, {{0.0f, true}});
    auto outro = Clip("panel_outro", kOutroSeconds);
    outro->AddTrack<float>(group, alpha, {{0.0f, 1.0f}, {kOutroSeconds, 0.0f}});
    outro->AddTrack<bool>(group, blocks, {{0.0f, false}});
    animator->AddState("Intro", intro);
    animator->AddState("Outro", outro);
    return animator;
}

Animator* KartlaneAnimations::AddExit(engine::GameObject* control, const char* exitState, float dy) {
    auto* rt = RectOf(control);
    auto* animator = Make(control);
    if (rt == nullptr) return animator;
    // Anchored y grows upwards: a move down the screen lowers it.
    const auto move = Offset(rt, false);
    auto shown = Clip("control_shown", kSlideSeconds);
    shown->AddTrack<float>(rt, move, {{0.0f, 0.0f}});
    auto exit = Clip(std::string("control_") + exitState, kSlideSeconds);
    // With dy = 120 the control ends 120 below its home; with dy = -120 it ends 120 above.
    exit->AddTrack<float>(rt, move, {{0.0f, 0.0f}, {kSlideSeconds, -dy}});
    animator->AddState("Shown", shown);
    animator->AddState(exitState, exit);
    return animator;
}

Animator* KartlaneAnimations::AddRise(engine::GameObject* backdrop, float dy) {
    auto* rt = RectOf(backdrop);
    auto* animator = Make(backdrop);
    if (rt == nullptr) return animator;
    const auto move = Offset(rt, false);
    auto hidden = Clip("backdrop_hidden", kSlideSeconds);
    // A single key holds the backdrop dy below its place. The rise starts from the same offset, so
    // going from one state to the other shows no jump.
    hidden->AddTrack<float>(rt, move, {{0.0f, -dy}});
    auto rise = Clip("backdrop_pos1", 0.6f);
    rise->AddTrack<float>(rt, move, {{0.0f, -dy}, {0.6f, 0.0f}});
    animator->AddState("Hidden", hidden);
    animator->AddState("Pos1", rise);
    return animator;
}

// The points are written as local positions, so all four must be given in the space of the
// camera's parent.
Animator* KartlaneAnimations::AddIntroCamera(engine::GameObject* camera, const Vector3& titleAt, const Vector3& titleLook,
                                             const Vector3& closeAt, const Vector3& closeLook) {
    auto* animator = Make(camera);
    engine::Transform* t = camera->transform();
    const Vector3 title = LookAngles(titleAt, titleLook);
    const Vector3 close = LookAngles(closeAt, closeLook);
    // A slow look from side to side over the grid, back where it began every 8 s.
    auto idle = Clip("camera_idle", 8.0f, true);
    idle->AddLocalPositionTrack(t, {{0.0f, titleAt}});
    // The yaw swings 4 degrees to each side. It covers 4 degrees in 2 s, 8 in 4 s and 4 in 2 s, an
    // even pace, and ends on the angles it began with so that the loop has no visible seam.
    idle->AddLocalEulerTrack(t, {{0.0f, title},
                                 {2.0f, title + Vector3(0, 4.0f, 0)},
                                 {6.0f, title - Vector3(0, 4.0f, 0)},
                                 {8.0f, title}});
    auto pos1 = Clip("camera_pos1", kCameraMoveSeconds);
    pos1->AddLocalPositionTrack(t, {{0.0f, titleAt}, {kCameraMoveSeconds, closeAt}});
    pos1->AddLocalEulerTrack(t, {{0.0f, title}, {kCameraMoveSeconds, close}});
    animator->AddState("Idle", idle);
    animator->AddState("Pos1", pos1);
    return animator;
}

Vector3 KartlaneAnimations::LookAngles(const Vector3& from, const Vector3& to) {
    const Vector3 e = engine::Quaternion::LookRotation(to - from).EulerAngles();
    // Wrapping lets the keys blend the short way for shots that look roughly ahead: a pitch of 350
    // next to one of 10 becomes -10 to 10, a turn of 20 degrees instead of 340. The two points
    // must differ, since equal ones give no direction.
    return {Wrap(e.x), Wrap(e.y), Wrap(e.z)};
}

}  // namespace ZeltorKorvo::Kartlane
