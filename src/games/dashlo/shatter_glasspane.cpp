#include "src/games/dashlo/shatter_glasspane.h"

#include <cmath>

#include "engine/core/time.h"

namespace ZeltorKorvo::Dashlo {

void ShatterGlasspane::BeginShatterAnimation() {
    if (wholePane) wholePane->SetActive(false);
    if (shatteredPane) shatteredPane->SetActive(true);
    doShatter = true;
    shatterTime = 0.0f;
    if (pieceStart.empty() && shatteredPane) {
        for (auto* piece : shatteredPane->transform()->children()) pieceStart.push_back(piece->localPosition());
    }
}

void ShatterGlasspane::Restore() {
    doShatter = false;
    shatterTime = 0.0f;
    if (wholePane) wholePane->SetActive(true);
    if (shatteredPane) {
        shatteredPane->SetActive(false);
        const auto pieces = shatteredPane->transform()->children();
        for (std::size_t i = 0; i < pieces.size() && i < pieceStart.size(); ++i) pieces[i]->SetLocalPosition(pieceStart[i]);
    }
}

void ShatterGlasspane::Update() {
    if (!doShatter || !shatteredPane) return;
    const float dt = engine::Time::deltaTime();
    shatterTime += dt;
    // The pieces fly outwards and forwards, then are gone.
    for (auto* piece : shatteredPane->transform()->children()) {
        const auto p = piece->localPosition();
        piece->SetLocalPosition({p.x * (1.0f + dt * 1.5f), p.y * (1.0f + dt * 1.5f), p.z + dt * 6.0f});
    }
    if (shatterTime > 1.2f) {
        shatteredPane->SetActive(false);
        doShatter = false;
    }
}

}  // namespace ZeltorKorvo::Dashlo
