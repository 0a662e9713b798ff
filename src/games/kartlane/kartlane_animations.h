#pragma once

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Kartlane {

// The animator states of the race's panels, buttons and intro camera, made in code. Each
// animator gets a default state that puts its object where the scene builder placed it,
// so switching an object on shows it in place.
class KartlaneAnimations {
public:
    // Seconds a page or a button takes to slide.
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kFadeInSeconds = 0.25f;
    // Seconds a panel's "Outro" takes; the panel is switched off when it ends.
    static constexpr float kOutroSeconds = 0.5f;
    static constexpr float kCameraMoveSeconds = 1.5f;

    // A customisation page: "Shown", "InLeft" and "InRight" (from that side of the screen,
    // `width` away, into place), "OutLeft" and "OutRight" (from its place to that side).
    static engine::anim::Animator* AddPageSlides(engine::GameObject* page, float width);
    // A panel that fades: "Intro" (the default: from clear to opaque, in real time so it
    // plays while the race stands still) and "Outro" (to clear, letting taps through at
    // once). Adds the panel's canvas group.
    static engine::anim::Animator* AddFades(engine::GameObject* panel);
    // A control leaving the screen `dy` pixels down (up when negative) as state `exitState`,
    // back in place as "Shown".
    static engine::anim::Animator* AddExit(engine::GameObject* control, const char* exitState, float dy);
    // The white backdrop: "Hidden" `dy` pixels below its place, "Pos1" rising into it.
    static engine::anim::Animator* AddRise(engine::GameObject* backdrop, float dy);
    // The intro camera: "Idle" sways slowly around the title shot from `titleAt` towards
    // `titleLook`; "Pos1" flies from the title shot to the one from `closeAt` towards
    // `closeLook` and stays there.
    static engine::anim::Animator* AddIntroCamera(engine::GameObject* camera, const engine::Vector3& titleAt,
                                                  const engine::Vector3& titleLook, const engine::Vector3& closeAt,
                                                  const engine::Vector3& closeLook);
    // Euler angles (degrees, each in -180..180) that look from `from` at `to`.
    static engine::Vector3 LookAngles(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace ZeltorKorvo::Kartlane
