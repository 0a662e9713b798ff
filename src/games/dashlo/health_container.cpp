/*
 * Lights the icons from the first up to the lives left and counts the lit ones; a value of 2
 * leaves icons 0 and 1 on.
 */
#include "src/games/dashlo/health_container.h"

namespace ZeltorKorvo::Dashlo {

void HealthContainer::SetHealth(int val) {
    if (val < 0 || val > 3) return;
    for (std::size_t i = 0; i < healthIcons.size(); ++i) {
        if (healthIcons[i]) healthIcons[i]->SetActive(static_cast<int>(i) < val);
    }
}

int HealthContainer::Lit() const {
    int n = 0;
    for (const auto& icon : healthIcons) n += icon && icon->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace ZeltorKorvo::Dashlo
