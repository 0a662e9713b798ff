#pragma once

#include <vector>

#include "src/games/kartlane/segment.h"

namespace ZeltorKorvo::Kartlane {

// The track planned once before the race: one leg per question (three-lane segments then a
// tunnel) and one closing tunnel, and the arithmetic of the tile pool that shows it.
class TrackPlan {
public:
    static constexpr float kTileLength = 48.0f;
    static constexpr int kTunnelLength = 4;
    static constexpr int kMaxTilesOnScreen = 3;

    int totalLegs = 0;
    int numSegs = 17;
    int tunnelLength = kTunnelLength;
    std::vector<Segment> segs;

    // Three-lane segments per leg for a question count.
    static int LegLength(int questions);
    // Builds the plan with the global random generator; the first leg is grass and no two
    // legs in a row share a biome.
    void GenerateRace();
    // Scene units from the start to the end of the last leg.
    float Length() const;
    // z / Length(); 0 when the track is empty.
    float RacePercent(float z) const;
    // The pool slot to hide before showing the next tile.
    static int SlotToHide(int poolIndex, int poolSize);
    // Where the tile for segment `index` goes.
    static float TileZ(int index);
    // Whether the kart at `z` calls for the next tile after `lastTileNum` were shown.
    bool WantsTile(float z, int lastTileNum) const;
    // Index of the segment the kart is on, given how many tiles were shown.
    int SegmentIndexUnderPlayer(int lastTileNum) const;
    // Seconds until the current leg's tunnel at `speed`.
    float TimeUntilTunnel(int lastTileNum, float speed) const;
};

}  // namespace ZeltorKorvo::Kartlane
