#pragma once

#include <memory>
#include <string>

#include "engine/media/sprite.h"

namespace ZeltorKorvo::Letterhive {

// The pictures of the game, drawn in code: the bees, the wasp, the sparkles, the lives'
// hearts, the letter slots, the speaker of the replay button, and the letter sprites.
// Bee and wasp face right; 100 pixels per world unit.
class LetterhiveArt {
public:
    // A yellow bee with black stripes, a black head, white wings and a sting (128x96).
    static std::shared_ptr<engine::media::Sprite> Bee();
    // A slim orange wasp with many thin stripes, red eyes and a long sting (128x80).
    static std::shared_ptr<engine::media::Sprite> WaspBody();
    // A white disc with a dark ring, behind a bee's letter (64x64).
    static std::shared_ptr<engine::media::Sprite> LetterDisc();
    // A bright green ring with a dark rim around the player's own bee (128x128).
    static std::shared_ptr<engine::media::Sprite> Ring();
    // A yellow four-pointed sparkle (32x32).
    static std::shared_ptr<engine::media::Sprite> Sparkle();
    // A red heart (64x64).
    static std::shared_ptr<engine::media::Sprite> Heart();
    // An empty honey-coloured cell with a dark rim, where a letter parks (80x80).
    static std::shared_ptr<engine::media::Sprite> Slot();
    // A white loudspeaker with two sound waves (64x64).
    static std::shared_ptr<engine::media::Sprite> Speaker();
    // A flower: five petals of `petal` colour around a yellow heart (64x64).
    static std::shared_ptr<engine::media::Sprite> Flower(float r, float g, float b);

    // Draws the letters a to z, ñ, á, é, í, ó, ú, ü and the question mark
    // ("interrogation_sign") dark on transparent into the asset folder of the letter
    // sprites. Needs a running player (its renderer's fonts); false without one.
    static bool RegisterLetterSprites();
};

}  // namespace ZeltorKorvo::Letterhive
