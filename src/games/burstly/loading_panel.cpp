/*
 * Puts the caller's text on the panel, or does nothing when no label is set.
 */
#include "src/games/burstly/loading_panel.h"

namespace ZeltorKorvo::Burstly {

void LoadingPanel::Init(const std::string& text) {
    if (message) message->SetText(text);
}

}  // namespace ZeltorKorvo::Burstly
