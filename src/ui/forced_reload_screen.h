#pragma once

namespace ZeltorKorvo::UI {

// A screen that shows a cached list and can be told to fetch it again the next time it
// opens; the screens that change what it lists (or may have) tell it so before returning.
class ForcedReloadScreen {
public:
    virtual ~ForcedReloadScreen() = default;
    virtual void ForceReload(bool willReload) = 0;

protected:
    ForcedReloadScreen() = default;
    ForcedReloadScreen(const ForcedReloadScreen&) = default;
    ForcedReloadScreen& operator=(const ForcedReloadScreen&) = default;
};

}  // namespace ZeltorKorvo::UI
