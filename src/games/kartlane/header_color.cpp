/*
 * Holds one colour for the whole run in a static, which UpdatePlayerColor writes and each header
 * paints onto its own image in Start and OnEnable.
 */
#include "src/games/kartlane/header_color.h"

#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Kartlane {

namespace {

engine::Color& Stored() {
    static engine::Color colour = HeaderColor::kDefaultColor;
    return colour;
}

void ClearAtEndOfRun() {
    // The static's address is the key, so Awake and UpdatePlayerColor share a single hook.
    static int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) {
        hooks.AddShutdownHook([] { Stored() = HeaderColor::kDefaultColor; });
    });
}

}  // namespace

const engine::Color HeaderColor::kDefaultColor{0.0f, 0.46f, 0.647f, 1.0f};

void HeaderColor::Awake() {
    ClearAtEndOfRun();
    thisImg_ = gameObject()->GetComponent<engine::ui::Image>();
}

void HeaderColor::Start() { UpdateColor(); }

void HeaderColor::OnEnable() { UpdateColor(); }

void HeaderColor::UpdatePlayerColor(const engine::Color& color) {
    ClearAtEndOfRun();
    Stored() = color;
}

engine::Color HeaderColor::PlayerColor() { return Stored(); }

void HeaderColor::UpdateColor() {
    // Without an Image on the object there is nothing to paint.
    if (thisImg_) thisImg_->SetColor(Stored());
}

}  // namespace ZeltorKorvo::Kartlane
