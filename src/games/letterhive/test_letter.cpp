/*
 * Looks the sprite up once, at start; changing the letter later has no effect here.
 */
#include "src/games/letterhive/test_letter.h"

#include "src/games/letterhive/assets.h"

namespace ZeltorKorvo::Letterhive {

void TestLetter::Start() {
    if (spriteRenderer) spriteRenderer->sprite = Assets::Instance().GetSprite(letter);
}

}  // namespace ZeltorKorvo::Letterhive
