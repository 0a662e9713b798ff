#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo {

struct ResourceWindowServices;

// Builds the home window of the "Start" scene on the 540x960 portrait layout: the top
// bar (y 0..80: back to the game picker, title with the game's logo, create, side menu),
// the search bar's band (y 80..280) and the card list (y 280..960), with the resource
// card template (the UI database's Card) and the list's slot template. The window, its
// search bar and its list are given `services`; the list hands them to every card it makes.
class GameListWindowBuilder {
public:
    static constexpr float kTopBarHeight = 80.0f;
    static constexpr float kSearchBarTop = 80.0f;
    static constexpr float kListTop = 280.0f;
    static constexpr float kCardWidth = 440.0f;
    static constexpr float kCardHeight = 668.0f;

    // Sets db.Card and db.GameListWindow; both objects start inactive.
    static void Build(engine::Transform* canvas, UI::UIDatabase& db, const ResourceWindowServices& services);
    // The resource card template under `parent`, inactive.
    static engine::GameObject* BuildCardTemplate(engine::Transform* parent);
};

}  // namespace ZeltorKorvo
