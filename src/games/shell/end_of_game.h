#pragma once

#include <functional>

namespace ZeltorKorvo::Models {
struct GeneralScore;
}

namespace ZeltorKorvo {

class ZeltorLib;

// The end of every game: the leaderboard, and for an assigned resource with a positive
// score the completion popup, whose reflection and completion go to the service.
class EndOfGame {
public:
    // `ShowStartScene` replays, `ShowGameList` leaves for the list; either may be empty.
    static void ShowLeaderboard(ZeltorLib& hub, const Models::GeneralScore& generalScore,
                                std::function<void()> ShowStartScene, std::function<void()> ShowGameList);
};

}  // namespace ZeltorKorvo
