#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/games/tickrush/scene_sprites.h"
#include "src/games/tickrush/tickrush_parts.h"

namespace ZeltorKorvo::Tickrush {

class GameUI;

// The round's play field "GamePanel": the starry field with its visible area, the splat,
// germ and laser containers, the ship, the frozen overlay, the clock and score, the keypad,
// the fireworks and the pause button with its panel; then the germ pool with the spawner
// on "GermGenerator", and the laser and splat generators with their templates.
class PlayFieldBuilder {
public:
    static void Build(engine::Transform* stage, TickrushParts& b, const SceneSprites& art);
    // The ship with its two guns; tagged "ship".
    static engine::GameObject* BuildShip(engine::Transform* parent, const SceneSprites& art);
    // The keypad: 7 8 9 / 4 5 6 / 1 2 3 / x 0, each key raising its value; the keys'
    // pictures go to `images` when it is given.
    static engine::GameObject* BuildKeypad(engine::Transform* parent, float x, float y,
                                           std::vector<engine::Ref<engine::ui::Image>>* images);

private:
    // Templates live under an inactive holder, so they never run themselves.
    static engine::Transform* TemplateHolder();
    static engine::GameObject* BuildGermTemplate(engine::Transform* holder, const SceneSprites& art);
    static engine::GameObject* BuildRadarTemplate(engine::Transform* holder, const SceneSprites& art);
    static engine::GameObject* BuildLaserTemplate(engine::Transform* holder, const SceneSprites& art);
    static engine::GameObject* BuildSplatTemplate(engine::Transform* holder);
    // The clock (face, hand, seconds) and the score, on the left of the field.
    static void BuildHud(engine::Transform* game, GameUI* ui, const SceneSprites& art);
    static engine::GameObject* BuildFireworks(engine::Transform* game, GameUI* ui, const SceneSprites& art);
    // The round's pause button in the top right corner and the panel it opens over the field.
    static void BuildPause(engine::Transform* game, TickrushParts& b);
};

}  // namespace ZeltorKorvo::Tickrush
