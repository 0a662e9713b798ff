#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Kartlane {

class GameManager;
struct Segment;

// What the race looks like around the player's kart: the kart gliding to its lane, the
// pool of road tiles laid ahead of it, the camera dipping through the tunnels, the places
// on the minimap, and the oil spills left by wrong tokens.
class RaceScenery {
public:
    // The kart glides to its lane, turns round while it spins out, and pulses towards
    // white while it boosts.
    void PoseKart(GameManager& m, float dt) const;
    // Lays the next planned segment once the kart is near enough to the last tile.
    void StepTiles(GameManager& m) const;
    // Dips the camera in a tunnel and lifts it after; leaving a tunnel opens the next
    // question, and the end of the track ends the race.
    void StepTunnelCamera(GameManager& m, float dt) const;
    void UpdateMinimap(GameManager& m);
    // A spill where a wrong token was; it goes after five seconds of game time.
    void AddSpill(GameManager& m, const engine::Vector3& at);
    void StepSpills();
    // The finish: the camera circles the kart, looking at it.
    void VictoryShot(GameManager& m) const;

private:
    static void RecycleTile(GameManager& m, const Segment& segment, float z);

    std::vector<engine::Ref<engine::GameObject>> spills_;
    std::vector<float> spillTimes_;
    // The place last written on the HUD, and its text.
    int shownPlace_ = -1;
    std::string shownPlaceText_;
};

}  // namespace ZeltorKorvo::Kartlane
