#pragma once

namespace ZeltorKorvo::Tickrush {

// The fixed resource ids under which a round's score goes to the leaderboard.
struct AppDetails {
    static constexpr int APPID_ADDITION = 22170;
    static constexpr int APPID_SUBTRACTION = 22171;
    static constexpr int APPID_MULTIPLICATION = 22169;
    static constexpr int APPID_DIVISION = 22172;
    static constexpr int APPID_CUSTOM = 44563;
};

}  // namespace ZeltorKorvo::Tickrush
