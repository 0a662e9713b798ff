#include "src/games/shell/widgets/game_icon_widget.h"

namespace ZeltorKorvoGames::UI::Widgets {

using Screens::GameID;

void GameIconWidget::SetIcon(GameID game) {
    engine::ui::Image* shown = image.Get();
    if (shown == nullptr) return;
    auto sprite = icons ? icons->GetSprite(game) : nullptr;
    shown->SetEnabled(sprite != nullptr);
    shown->SetSprite(std::move(sprite));
}

}  // namespace ZeltorKorvoGames::UI::Widgets
