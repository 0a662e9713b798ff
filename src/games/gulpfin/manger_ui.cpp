/*
 * Shows one of five screens at a time by hiding all of them first.
 */
#include "src/games/gulpfin/manger_ui.h"

namespace ZeltorKorvo::Gulpfin {

void MangerUI::ResetUI() {
    // Unset screens are skipped, so a scene may fill only some of the fields.
    for (const auto* screen : {&introObject, &tutsObject, &instrucObject, &gameUIObject, &scoreObject}) {
        if (*screen && (*screen)->activeSelf()) (*screen)->SetActive(false);
    }
}

void MangerUI::Activate(const engine::Ref<engine::GameObject>& screen) {
    ResetUI();
    // An unset screen leaves all five hidden.
    if (screen) screen->SetActive(true);
}

void MangerUI::ActivateTuts() { Activate(tutsObject); }
void MangerUI::ActivateInstruct() { Activate(instrucObject); }
void MangerUI::ActivateGameUI() { Activate(gameUIObject); }
void MangerUI::ActivateScore() { Activate(scoreObject); }

}  // namespace ZeltorKorvo::Gulpfin
