#pragma once

#include <array>
#include <memory>

#include "engine/media/sprite.h"

namespace ZeltorKorvo::Kartlane {

// The race's pictures, painted in code: the four trophies of the finish (a gold, a silver
// and a bronze cup for 1st to 3rd, a ribbon medal for any other place) and the ten eye
// types of the customisation (two eyes each, told apart by their lids, brows and lashes),
// the pause button's faces and the checkered flag.
class KartlanePictures {
public:
    static constexpr int kEyeTypes = 10;

    // The trophy for a place: index 0 for 1st, 1 for 2nd, 2 for 3rd, 3 for any other place.
    static int TrophyIndex(int place);
    static std::array<std::shared_ptr<engine::media::Sprite>, 4> Trophies();
    // Eye type 0 ALERT, 1 ANGRY, 2 BROW, 3 CONFIDENT, 4 INTENSE, 5 INTERESTED, 6 PLAIN,
    // 7 SIDELASHES, 8 TOPLASHES, 9 WORRIED.
    static std::array<std::shared_ptr<engine::media::Sprite>, kEyeTypes> Eyes();
    // One eye type's picture (0 to 9; others give the first type's).
    static std::shared_ptr<engine::media::Sprite> EyePicture(int type);
    // The pause button's faces: two white bars on a round grey button, on a lighter one
    // while the pointer is over it, and yellow bars on a dark one when pressed.
    static std::array<std::shared_ptr<engine::media::Sprite>, 3> PauseFaces();
    // A band of black and white squares, the racing flag behind the customisation's title.
    static std::shared_ptr<engine::media::Sprite> CheckeredFlag();
};

}  // namespace ZeltorKorvo::Kartlane
