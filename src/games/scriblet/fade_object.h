#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Scriblet {

// Fades the canvas group on its object in or out. `duration` is a rate, in alpha per
// second (1 fades fully in one second, 1.5 in two thirds of one). A new fade does not stop
// one already running.
class FadeObject : public engine::Component {
public:
    float duration = 1.0f;

    void SetAlpha(float alpha);
    float alpha() const;
    // Activates the object, then raises the alpha from 0 to 1 at `length` per second.
    void FadeIn(float length);
    // Lowers the alpha from 1 to 0 at `length` per second; the object stays active.
    void FadeOut(float length);

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
};

}  // namespace ZeltorKorvo::Scriblet
