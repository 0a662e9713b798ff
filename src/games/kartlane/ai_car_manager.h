#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/games/kartlane/ai_controller.h"

namespace ZeltorKorvo::Kartlane {

// Runs the computer karts' behaviour routines and keeps the modes they share: berserk
// mode (the karts chase a player who leads by far) and the restoration phase after it.
// One per scene, published as `instance` from its wake until it is destroyed; a second
// copy destroys itself. The race manager fills the views of the race below.
class AICarManager : public engine::Component {
public:
    static AICarManager* instance;
    static constexpr float AI_DEFAULT_SPEED = 25.0f;
    static constexpr float REDUCED_FACTOR = 2.5f;
    static constexpr float LOOKAHEAD_DISTANCE = 18.0f;
    static constexpr float CHECKBEHIND_DISTANCE = 28.0f;

    // --- Set by the race manager ---
    // The world z of the player's rig.
    std::function<float()> rigZ;
    // The player's place, 1 to 8.
    std::function<int()> playerPlace;
    // The lane x the player's kart heads for.
    std::function<float()> playerLaneX;
    float playerDefaultSpeed = 35.0f;
    // The tag ("Player", "AICar", "Answers") of the nearest thing in the kart's lane within
    // `distance` ahead of it (or behind it), "" when there is none.
    std::function<std::string(const AIController&, float distance, bool ahead)> firstInLane;

    // --- State shared by the routines ---
    bool BerserkModeOn = false;
    bool RestorationPhaseOn = false;

    void Awake() override;
    void OnDestroy() override;

    // Starts routine 1 to 7 on the kart; the kart keeps it until the scene ends.
    void ChangeBehavior(AIController& kart, int routine);
    // The rig's z minus the kart's: positive when the player is ahead.
    float Gap(const AIController& kart) const;
    // Something tagged `tag` or "AICar" right ahead: one dodge to a random side per cycle.
    void AvoidGameObjectWithTag(AIController& kart, const std::string& tag);
    // The player is within 28 behind the kart in its lane.
    bool CheckIsPlayerBehind(const AIController& kart) const;
    // Something other than the player within 18 behind: a random lane request.
    void BlockPlayer(AIController& kart);

private:
    using KartRef = engine::Ref<AIController>;
    using ManagerRef = engine::Ref<AICarManager>;
    static engine::Routine SlowStarter(KartRef kart, ManagerRef m, float wait, int highest);
    static engine::Routine Change5th(KartRef kart, ManagerRef m);
    static engine::Routine Change4th(KartRef kart, ManagerRef m);
    static engine::Routine Change3rd(KartRef kart, ManagerRef m);
    static engine::Routine Change2nd(KartRef kart, ManagerRef m);
    static engine::Routine Change1st(KartRef kart, ManagerRef m);
    // A draw of -1, 0 or +1.
    static int AnyLane();
    // A draw of r in [38, 40].
    static float R();
};

}  // namespace ZeltorKorvo::Kartlane
