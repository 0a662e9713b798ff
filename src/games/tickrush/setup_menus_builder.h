#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/games/tickrush/scene_sprites.h"
#include "src/games/tickrush/tickrush_parts.h"

namespace ZeltorKorvo::Tickrush {

class SelectorButton;

// The set-up menus before a round, in the order they come: "StartPanel" (the title),
// "OperationPanel", "DifficultySelectPanel", "CustomSelectPanel" (the player's own
// numbers) and "TutorialPrompt"; each with its way back.
class SetupMenusBuilder {
public:
    static void Build(engine::Transform* stage, TickrushParts& b, const SceneSprites& art);

private:
    static void BuildStartPanel(engine::Transform* stage, TickrushParts& b, const SceneSprites& art);
    static void BuildOperationPanel(engine::Transform* stage, TickrushParts& b, const SceneSprites& art);
    static void BuildDifficultyPanel(engine::Transform* stage, TickrushParts& b);
    // One operand's number panel: 0..20, All, Clear and Close.
    static engine::GameObject* BuildNumberPanel(const std::string& name, engine::Transform* parent, int operand,
                                                TickrushParts& b, std::vector<engine::Ref<SelectorButton>>& list,
                                                engine::Ref<engine::GameObject>& all, engine::Ref<engine::GameObject>& clear);
    static void BuildCustomPanel(engine::Transform* stage, TickrushParts& b);
    static void BuildTutorialPrompt(engine::Transform* stage, TickrushParts& b);
};

}  // namespace ZeltorKorvo::Tickrush
