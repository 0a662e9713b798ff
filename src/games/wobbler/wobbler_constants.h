/*
 * Gives the game its shared compile-time strings and numbers, plus two enums whose values convert
 * to text. WobblerRules builds boss health and the coin penalty from these numbers, so changing
 * one here changes those results.
 */
#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo::Wobbler {

// The game's preference keys, sound names and score values.
struct Constants {
    static constexpr const char* COIN = "Coin";
    static constexpr const char* CHARACTER_SELECT = "CharacterSelect";
    static constexpr const char* BEST_SCORE = "BestScore";
    static constexpr const char* SOUND_STATE = "SoundState";
    static constexpr const char* CLICK_SOUND = "ClickSound";
    static constexpr const char* GAME_MUSIC_SOUND = "GameMusicSound";
    static constexpr const char* SPAWN_IN = "SpawnInSound";
    static constexpr const char* SPAWN_OUT = "SpawnOutSound";
    static constexpr const char* COIN_SOUND = "CoinSound";
    static constexpr const char* PLAYER_SHOOT_SOUND = "PlayerShootSound";
    static constexpr const char* ENEMY_SHOOT_SOUND = "EnemyShootSound";
    static constexpr const char* EXPLOSION_SOUND = "ExplosionSound";
    static constexpr const char* CUBE_ENEMY = "CubeEnemySound";
    static constexpr const char* CUBE_FALL = "CubeFallSound";
    static constexpr const char* WRONG_SOUND = "WrongSound";
    static constexpr const char* LANGUAGE_PICKED = "LanguagePicked";
    // Opened by the title screen's feedback button.
    static constexpr const char* FEEDBACK_URL = "https://feedback.zeltor.example/wobbler";

    static constexpr int CORRECT_ANSWER_VALUE = 100;
    // Negative because it is added to the coins; WobblerRules stops the sum at 0, so 300 coins
    // become 0 and 800 become 300.
    static constexpr int INCORRECT_ANSWER_VALUE = -500;
    static constexpr int BOSS_HIT_VALUE = 50;
    static constexpr int BOSS_KILL_VALUE = 500;
    // BossHealth gives this base to Vexaroo, the next to Ploddoc and the third to Gruffwick; the
    // suffixes do not follow the enum's order.
    static constexpr int BOSS_HEALTH_01 = 500;
    static constexpr int BOSS_HEALTH_02 = 750;
    static constexpr int BOSS_HEALTH_03 = 1000;
    // Multiplied by the level: Ploddoc at level 2 enters with 750 + 2 * 125 = 1000.
    static constexpr int BOSS_LEVELUP_HEALTH = 125;
};

// The state of the power-up event chain.
enum class PowerupState { kNormal = 0, kPowerup = 1, kInvalid = 2 };

// The three bosses.
enum class BossType { Ploddoc = 0, Gruffwick = 1, Vexaroo = 2 };

std::string ToString(PowerupState state);
void PrintTo(PowerupState state, std::ostream* os);
std::string ToString(BossType type);
void PrintTo(BossType type, std::ostream* os);

}  // namespace ZeltorKorvo::Wobbler
