#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/data/api_game_ids.h"

class AssignmentLoader;
namespace ZeltorKorvo {
class User;
namespace Web {
class WebAPI;
}
}  // namespace ZeltorKorvo

// The open-assignment badge on one game's toggle of the window UI's game picker: the
// number of the signed-in student's open assignments of that game, or a spinner while
// none has arrived. The counts live in the assignment request manager; a refresh asks
// the service only once per reload window.
class GameSelectionButton : public engine::Component {
public:
    // --- Set in the scene ---
    // The badge object, shown while the count is above 0.
    engine::Ref<engine::GameObject> assignmentIndicator;
    engine::Ref<engine::ui::Text> assignmentBadge;
    engine::Ref<engine::GameObject> spinner;
    // Set by the game picker.
    APIGameIDs id = static_cast<APIGameIDs>(0);
    // Set by the builder; without them nothing is asked.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    ZeltorKorvo::User* user = nullptr;
    // The loader of `id`, taken on every refresh.
    std::shared_ptr<AssignmentLoader> assignmentLoader;

    // Hides the spinner and the badge.
    void Awake() override;
    // Shows the count held for `id` and reloads it when due. Sends nothing while offline
    // or without a signed-in student; for the guest the badge is hidden.
    void Refresh();
    // The completion of a load (a later frame): shows the count received.
    void OnComplete();

private:
    void ShowCount();
};
