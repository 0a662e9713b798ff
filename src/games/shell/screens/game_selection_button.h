#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "src/data/game_id.h"

namespace ZeltorKorvo {
class User;
namespace Web {
class WebAPI;
}
}  // namespace ZeltorKorvo

namespace ZeltorKorvoGames::UI::Screens {

// One game of the screen UI's picker, with the student's open-assignment count.
class GameSelectionButton : public engine::Component {
public:
    GameID id = GameID::noGame;
    engine::Ref<engine::ui::Text> assignmentBadge;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> badge;
    engine::Signal<GameID> onClickEvent;
    // Set by the builder; without them nothing is asked.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    ZeltorKorvo::User* user = nullptr;

    // Asks once, on the first frame, for the count (Tickrush has none).
    void Start() override;
    // Shows the loader's count, loading it when a reload is due; nothing offline or for a guest.
    void Refresh();
    void OnComplete();
    void CleanBadged();
    void OnGameClicked() { onClickEvent.Invoke(id); }

private:
    void ShowCount();
};

}  // namespace ZeltorKorvoGames::UI::Screens
