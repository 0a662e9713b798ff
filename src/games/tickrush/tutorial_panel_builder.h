#pragma once

#include "engine/core/game_object.h"
#include "src/games/tickrush/scene_sprites.h"
#include "src/games/tickrush/tickrush_parts.h"

namespace ZeltorKorvo::Tickrush {

// The tutorial "TutorialPanel": a field of its own with the ship, four prepared germs
// ("Pink1", "Green", "Freeze", "Explode") each with a sum of its own, the keypad, the
// dimmer and help panel, the next, play and skip buttons and the skip's confirmation.
// Hidden until the tutorial prompt shows it.
class TutorialPanelBuilder {
public:
    static void Build(engine::Transform* stage, TickrushParts& b, const SceneSprites& art);
};

}  // namespace ZeltorKorvo::Tickrush
