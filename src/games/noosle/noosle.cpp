/*
 * Shows the figure's parts in order, with showingParts as both the count and the next index.
 */
#include "src/games/noosle/noosle.h"

namespace ZeltorKorvo::Noosle {

void Noosle::RestartNoosle() {
    for (const auto& part : bodyPartsInOrder) {
        if (part) part->SetActive(false);
    }
    showingParts = 0;
}

void Noosle::DrawNextPart() {
    if (showingParts > BODY_PARTS_COUNT - 1) return;
    const auto index = static_cast<std::size_t>(showingParts);
    if (index < bodyPartsInOrder.size() && bodyPartsInOrder[index]) bodyPartsInOrder[index]->SetActive(true);
    // Counts even when the part is missing, so the sixth wrong key still loses.
    ++showingParts;
}

}  // namespace ZeltorKorvo::Noosle
