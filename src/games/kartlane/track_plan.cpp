/*
 * Plans the whole race as a flat list of segments and answers questions about it by arithmetic on
 * tile counts. GenerateRace reads totalLegs, numSegs and tunnelLength, so they must be set before
 * it runs and left alone after, since Length and TimeUntilTunnel use them again.
 */
#include "src/games/kartlane/track_plan.h"

#include <algorithm>

#include "engine/core/random.h"

namespace ZeltorKorvo::Kartlane {

int TrackPlan::LegLength(int questions) {
    switch (questions) {
        case 1: return 42;
        case 2: return 35;
        case 3: return 30;
        case 4: return 25;
        default: return 17;
    }
}

void TrackPlan::GenerateRace() {
    segs.clear();
    int previous = static_cast<int>(Biome::GRASS);
    for (int leg = 0; leg < totalLegs; ++leg) {
        int biome = static_cast<int>(Biome::GRASS);
        if (leg > 0) {
            do {
                biome = engine::Random::Range(0, 3);
            } while (biome == previous);
        }
        previous = biome;
        for (int i = 0; i < numSegs; ++i) segs.push_back({TrackType::THREE_LANES, static_cast<Biome>(biome), false});
        for (int i = 0; i < tunnelLength; ++i) segs.push_back({TrackType::TUNNEL, static_cast<Biome>(biome), false});
    }
    segs.push_back({TrackType::TUNNEL, Biome::GRASS, false});
}

float TrackPlan::Length() const {
    // The closing tunnel is left out: 3 legs of 30 + 4 tiles give 102 * 48 = 4896 units.
    return static_cast<float>(totalLegs * (numSegs + tunnelLength)) * kTileLength;
}

float TrackPlan::RacePercent(float z) const {
    const float length = Length();
    return length > 0.0f ? z / length : 0.0f;
}

int TrackPlan::SlotToHide(int poolIndex, int poolSize) {
    // Three slots back, wrapping round the pool: in a pool of 10, index 5 hides slot 2 and index 1
    // hides slot 8.
    return poolIndex >= kMaxTilesOnScreen ? poolIndex - kMaxTilesOnScreen : poolSize + poolIndex - kMaxTilesOnScreen;
}

float TrackPlan::TileZ(int index) { return static_cast<float>(index + kMaxTilesOnScreen / 2 + 1) * kTileLength; }

bool TrackPlan::WantsTile(float z, int lastTileNum) const {
    // With 5 tiles shown, the next is wanted once z + 3 passes 5 * 48 = 240.
    return lastTileNum < static_cast<int>(segs.size()) &&
           z + static_cast<float>(kMaxTilesOnScreen) > static_cast<float>(lastTileNum) * kTileLength;
}

int TrackPlan::SegmentIndexUnderPlayer(int lastTileNum) const {
    // After 10 tiles, a is 10 - 1 = 9 and the kart is on segment 7.
    const int a = lastTileNum - kMaxTilesOnScreen / 2;
    if (a < 0 || segs.empty()) return 0;
    return std::min(std::max(a - 2, 0), static_cast<int>(segs.size()) - 1);
}

float TrackPlan::TimeUntilTunnel(int lastTileNum, float speed) const {
    const int n = numSegs + tunnelLength;
    // Counts from the last tile shown: with 17 + 4 tiles a leg, tile 25 gives m = 4, so 13 tiles
    // remain.
    const int m = n == 0 ? lastTileNum : lastTileNum % n;
    if (m > numSegs || speed <= 0.0f) return 0.0f;
    return static_cast<float>(numSegs - m) * kTileLength / speed;
}

}  // namespace ZeltorKorvo::Kartlane
