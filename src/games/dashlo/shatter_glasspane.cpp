#include "src/games/dashlo/shatter_glasspane.h"

namespace ZeltorKorvo::Dashlo {

void ShatterGlasspane::BeginShatterAnimation() {
    if (wholePane) wholePane->SetActive(false);
    // The pieces fly off by themselves (their ShardFlight): the pane that carries this
    // component is hidden now, and does nothing more until the wall is laid again.
    if (shatteredPane) shatteredPane->SetActive(true);
    doShatter = true;
}

void ShatterGlasspane::Restore() {
    doShatter = false;
    if (wholePane) wholePane->SetActive(true);
    if (shatteredPane) shatteredPane->SetActive(false);
}

}  // namespace ZeltorKorvo::Dashlo
