/*
 * Assembles the object tree of one germ from centred rectangles, images and texts, and returns
 * pointers to the parts needed later. The halo, the enemy tag and the trigger box sit on the root
 * itself and the other parts hang below it, so moving the root moves the whole creature. Wire in
 * the header then passes the collected pointers on to a germ component.
 */
#include "src/games/tickrush/germ_body.h"

#include "engine/physics/box_collider2d.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/tickrush_widgets.h"

namespace ZeltorKorvo::Tickrush {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using W = TickrushWidgets;

GermBody GermBody::Build(const std::string& name, engine::Transform* parent, const SceneSprites& art) {
    GermBody p;
    auto* rt = W::Centered(name, parent, 0, 0, 110, 110);
    p.root = rt->gameObject();
    p.root->tag = GameController::TAG_ENEMY;
    p.starburst = W::Centered("Starburst", rt, 0, 0, 170, 170)->gameObject();
    W::AddImage(RectTransform::Cast(p.starburst->transform()), art.star);
    p.halo = W::AddImage(rt, art.halo, Color::White(), true);
    // The order must match art.bodies and the indexes used by Wire, which hands models[0] to
    // germModelBacteria and models[3] to germModelMultiply.
    static const char* const kModels[4] = {"Bacteria", "Virus", "Pandemia", "Multiply"};
    for (int i = 0; i < 4; ++i) {
        auto* model = W::Centered(kModels[i], rt, 0, 0, 100, 100);
        W::AddImage(model, art.bodies[static_cast<std::size_t>(i)]);
        p.models[i] = model->gameObject();
    }
    // Alpha 0 keeps the crosshair invisible at first.
    p.crosshair = W::AddImage(W::Centered("Crosshair", rt, 0, 0, 132, 132), art.cross, Color(1, 1, 1, 0));
    auto* overlay = W::Centered("Overlay", rt, 0, -62, 170, 46);
    // Opaque, so that a germ drifting over another hides the sum beneath instead of
    // mixing the two.
    W::AddImage(overlay, nullptr, Color(0.06f, 0.06f, 0.14f, 1.0f));
    p.one = W::AddText(W::Centered("OperandOne", overlay, -52, 0, 60, 44), "0", 32);
    p.sign = W::AddImage(W::Centered("Operation", overlay, 0, 0, 28, 28), art.plus);
    p.two = W::AddText(W::Centered("OperandTwo", overlay, 52, 0, 60, 44), "0", 32);
    p.overlay = overlay->gameObject();
    // Centred at -110 and 44 high, the answer field reaches up to -88, three units below the
    // plate's lower edge at -85.
    auto* solution = W::Centered("Solution", rt, 0, -110, 110, 44);
    W::AddImage(solution, nullptr, Color(1.0f, 0.95f, 0.6f, 1.0f));
    p.result = W::AddText(W::Centered("Result", solution, 0, 0, 80, 42), "", 32, Color(0.1f, 0.1f, 0.2f, 1.0f));
    p.solution = solution->gameObject();
    auto* box = p.root->AddComponent<engine::physics::BoxCollider2D>();
    box->size = Vector2(110.0f, 110.0f);
    box->isTrigger = true;
    return p;
}

}  // namespace ZeltorKorvo::Tickrush
