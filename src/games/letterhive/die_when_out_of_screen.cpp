/*
 * Binds the OnBecameInvisible message to its handler as the object wakes; the handler writes one
 * log line.
 */
#include "src/games/letterhive/die_when_out_of_screen.h"

#include "engine/core/log.h"

namespace ZeltorKorvo::Letterhive {

void DieWhenOutOfScreen::Awake() { RegisterMessage("OnBecameInvisible", &DieWhenOutOfScreen::OnBecameInvisible); }

void DieWhenOutOfScreen::OnBecameInvisible() { engine::Log::Info("OUT OF BOUNDS!"); }

}  // namespace ZeltorKorvo::Letterhive
