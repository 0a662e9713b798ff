#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Wobbler {

// The game's pictures, painted from flat shapes. World sprites are sized in world units
// (the camera shows 10 units from top to bottom); UI sprites are plain pictures.
class WobblerArt {
public:
    using SpritePtr = std::shared_ptr<engine::media::Sprite>;

    // The jet-pack kid (1 x 1.2), the gun, the thrust and hover flames, the power-up stars.
    static SpritePtr Player();
    // The tint of shop character 1 to 8 (1 is untinted).
    static engine::Color SuitColour(int character);
    static SpritePtr Gun();
    static SpritePtr Flame(float length);
    static SpritePtr Stars();
    // Runners: a little horned imp, red or purple (1.1 x 1.2).
    static SpritePtr Imp(const engine::Color& skin);
    // Flyers: a saucer with a dome (1.4 x 0.9).
    static SpritePtr Ship(const engine::Color& hull);
    // The bosses (3 x 3): a one-eyed slime, a horned brute and a bat-winged beast.
    static SpritePtr BossSlime();
    static SpritePtr BossBrute();
    static SpritePtr BossBat();
    static SpritePtr PlayerBullet();
    static SpritePtr EnemyBullet();
    static SpritePtr Coin();
    static SpritePtr Explosion(const engine::Color& outer);
    static SpritePtr IceCube();
    // The answer bubble (2.2 x 1) and the question sign (6.6 x 1).
    static SpritePtr Bubble();
    static SpritePtr Banner();
    // A spiky rock (1.2 x 1.5) and a cactus (0.9 x 1.6).
    static SpritePtr Rock();
    static SpritePtr Cactus();
    // Scrolling layers, each 20 units wide: the ground strip (3 tall), hills (4 tall),
    // clouds (3 tall).
    static SpritePtr Ground();
    static SpritePtr Hills();
    static SpritePtr Clouds();
    // HUD pictures.
    static SpritePtr Heart();
    static SpritePtr CoinIcon();
    static SpritePtr SpeakerOn();
    static SpritePtr SpeakerOff();
    static SpritePtr PauseIcon();
};

}  // namespace ZeltorKorvo::Wobbler
