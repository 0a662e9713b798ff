#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/scene_sprites.h"

namespace ZeltorKorvo::Tickrush {

// The look shared by the round's germs and the tutorial's: starburst, halo, the four
// creatures, the crosshair, the problem plate and the answer field, on a trigger box
// tagged as an enemy.
class GermBody {
public:
    engine::GameObject* root = nullptr;
    engine::ui::Image* halo = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* solution = nullptr;
    engine::ui::Image* crosshair = nullptr;
    engine::ui::Image* sign = nullptr;
    engine::GameObject* models[4] = {};  // bacteria, virus, pandemia, multiply
    engine::ui::Text* one = nullptr;
    engine::ui::Text* two = nullptr;
    engine::ui::Text* result = nullptr;
    engine::GameObject* starburst = nullptr;

    static GermBody Build(const std::string& name, engine::Transform* parent, const SceneSprites& art);
    // Hands the parts to a germ (the round's or the tutorial's).
    template <class G>
    void Wire(G* germ) const;
};

template <class G>
void GermBody::Wire(G* germ) const {
    germ->germSprite = engine::Ref<engine::ui::Image>(halo);
    germ->OverlayContainer = engine::Ref<engine::GameObject>(overlay);
    germ->SolutionContainer = engine::Ref<engine::GameObject>(solution);
    germ->crosshairSprite = engine::Ref<engine::ui::Image>(crosshair);
    germ->operationSprite = engine::Ref<engine::ui::Image>(sign);
    germ->germModelBacteria = engine::Ref<engine::GameObject>(models[0]);
    germ->germModelVirus = engine::Ref<engine::GameObject>(models[1]);
    germ->germModelPandemia = engine::Ref<engine::GameObject>(models[2]);
    germ->germModelMultiply = engine::Ref<engine::GameObject>(models[3]);
    germ->operandOneText = engine::Ref<engine::ui::Text>(one);
    germ->operandTwoText = engine::Ref<engine::ui::Text>(two);
    germ->resultText = engine::Ref<engine::ui::Text>(result);
    germ->starburst = engine::Ref<engine::GameObject>(starburst);
}

}  // namespace ZeltorKorvo::Tickrush
