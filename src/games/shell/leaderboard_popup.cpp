#include "src/games/shell/leaderboard_popup.h"

#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

void LeaderboardPopup::PostScore(const Models::GeneralScore& generalScore) {
    if (ZeltorLib::User != nullptr && ZeltorLib::User->isGuest()) return;
    if (ZeltorLib::Service == nullptr) return;
    ++posted_;
    ZeltorLib::Service->PostScore(generalScore, {});
}

}  // namespace ZeltorKorvo
