/*
 * Builds a square image object and switches its picture by game, drawing it only while the icon
 * set has a sprite for that game.
 */
#include "src/games/shell/widgets/game_icon_widget.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Widgets {

using Screens::GameID;

GameIconWidget* GameIconWidget::Create(const std::string& name, engine::Transform* parent, float x, float y,
                                       float side, std::shared_ptr<const GamesIconsAsset> icons) {
    engine::GameObject* go = ZeltorKorvo::UI::UiLayout::Place(name, parent, x, y, side, side)->gameObject();
    auto* widget = go->AddComponent<GameIconWidget>();
    widget->image = go->AddComponent<engine::ui::Image>();
    // The icon takes no taps, leaving them to whatever it lies on.
    widget->image->raycastTarget = false;
    widget->icons = std::move(icons);
    // This id has no sprite, so the image starts disabled.
    widget->SetIcon(GameID::noGame);
    return widget;
}

void GameIconWidget::SetIcon(GameID game) {
    engine::ui::Image* shown = image.Get();
    if (shown == nullptr) return;
    auto sprite = icons ? icons->GetSprite(game) : nullptr;
    // Has to come before SetSprite: the move empties `sprite`, and the test would then always
    // disable the image.
    shown->SetEnabled(sprite != nullptr);
    shown->SetSprite(std::move(sprite));
}

}  // namespace ZeltorKorvoGames::UI::Widgets
