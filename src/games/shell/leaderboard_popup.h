#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/data/score_records.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {

// The end-of-game leaderboard. The hub fills the score and the two actions; the popup's
// own buttons run RestartGame (replay) and EndGame (exit).
class LeaderboardPopup : public Popup {
public:
    engine::Ref<engine::ui::Text> finalScoreText;
    std::function<void()> RestartGame;
    std::function<void()> EndGame;

    // Posts the score for the played resource; guests post nothing. The score list
    // itself is filled by the end-of-game code.
    virtual void PostScore(const Models::GeneralScore& generalScore);
    int postedScores() const { return posted_; }

private:
    int posted_ = 0;
};

}  // namespace ZeltorKorvo
