#pragma once

#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/player_controller.h"

namespace ZeltorKorvo::Wobbler {

// Builds the game's world objects and hands them to the controller and the player.
class WobblerWorldBuilder {
public:
    // Layers of the world's objects.
    static constexpr int kWalkable = 8;
    static constexpr int kPlayer = 9;
    static constexpr int kEnemy = 10;
    static constexpr int kPlayerBullet = 11;
    static constexpr int kEnemyBullet = 12;
    static constexpr int kItem = 13;
    static constexpr int kBoundary = 14;

    static void SetUpLayers();
    static void BuildCamera();
    static void BuildLayers();
    static void BuildBoundaries();
    // The player (inactive until the resource is loaded) with its bullets.
    static PlayerController* BuildPlayer(GameController& game);
    static void BuildEnemies(GameController& game);
    static void BuildBosses(GameController& game);
    static void BuildObstacles(GameController& game);
    static void BuildItems(GameController& game);
    static void BuildBanner(GameController& game);
    static void BuildEffects(GameController& game);
};

}  // namespace ZeltorKorvo::Wobbler
