#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Scriblet {

class GameUI;

// The seed counter of one letter, on a direct child of the template's root with the
// letter's seeds below it. It counts the seeds once when it starts; when the last one is
// collected it celebrates (PlayCorrectSound, BeeHappy), fades the letter out after two
// seconds, raises NextLetter one second later and removes itself three seconds after that.
class SeedsCollected : public engine::Component {
public:
    // Running sum of the points raised since it started.
    int score = 0;
    // Seeds still to collect.
    int maxScore = 0;
    engine::Ref<GameUI> gameUI;
    float autoDestroyTimer = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SeedCollected();
    // A sum below zero is topped up through the bus, one point at a time.
    void PointsScored(int points);

private:
    engine::Routine LetterComplete();
};

}  // namespace ZeltorKorvo::Scriblet
