#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Wobbler {

// Loads a scene in the background on request, counting the time it takes. On the title
// screen it is the way back: with the app's exit step set, the request leaves through it
// (the menu scene, on the list the game was chosen from) behind the loading widget.
class LoadScene : public engine::Component {
public:
    std::string sceneNameToLoad = "Menu";
    float timeTaken = 0.0f;
    // The app's way out of the game. Empty: `sceneNameToLoad` is loaded.
    std::function<void()> exitGame;
    // Shown opaque while the way back loads.
    engine::Ref<UI::LoadingWidget> loadingWidget;

    // Once: a second request while the first is under way does nothing.
    void LoadMenuRequest();
    bool requested() const { return requested_; }

private:
    engine::Routine Load();
    engine::Routine CountUntilGone();

    bool requested_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
