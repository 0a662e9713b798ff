#pragma once

namespace ZeltorKorvo::Kartlane {

enum class TrackType { ONE_LANE = 0, THREE_LANES = 1, FIVE_LANES = 2, SPLIT_LANES = 3, TUNNEL = 4 };
enum class Biome { SNOW = 0, SAND = 1, GRASS = 2 };

// One entry of the track plan: what a tile shows and whether the kart has been on it.
struct Segment {
    TrackType trackType = TrackType::THREE_LANES;
    Biome biome = Biome::GRASS;
    bool underPlayer = false;
};

}  // namespace ZeltorKorvo::Kartlane
