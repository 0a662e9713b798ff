#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ZeltorKorvo::UI {

// Builds the window UI's game picker on the 540x960 portrait canvas: a three-column grid
// of the eleven games (each toggle with its name and open-assignment badge), the card of
// the highlighted game, the launch button and the close button. The window starts
// hidden; the window manager shows it.
struct GameSelectionWindowBuilder {
    static engine::GameObject* Build(engine::Transform* canvas);
};

}  // namespace ZeltorKorvo::UI
