#pragma once

namespace ZeltorKorvo::UI {

// What the authoring windows ask of the window UI's home list, which sits beside them on
// the same floor: once a resource is saved, the list opens afresh on the user's own
// resources the next time it shows (the list reads and clears the request).
struct HomeListRequest {
    static inline bool openOnMyGames = false;
};

}  // namespace ZeltorKorvo::UI
